#pragma once
// The score and the Italian words of a five-card hand.

#include "game/Tavolo.h"

// Scores seat s's hand (higher is better), writes DescrizioneMano, sets the DaTenere marks
// and, for a computer seat (2..4), sorts its cards on the table in ascending rank.
int32_t ValutaMano(Tavolo& t, int posto);
