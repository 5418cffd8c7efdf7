#pragma once
// The table's sounds, made from sine waves, noise and envelopes by plain arithmetic: the
// same bytes on every build and every machine (no library sine, exponential or random
// source enters them). The build runs tools/sintetizza_suoni to write them as WAV files.

#include "table/Suoni.h"

#include <cstdint>
#include <vector>

inline constexpr int FrequenzaCampioni = 44100;

// A whole WAV file: 16-bit stereo PCM at FrequenzaCampioni.
std::vector<uint8_t> SintetizzaSuono(Suono s, Lato l);
