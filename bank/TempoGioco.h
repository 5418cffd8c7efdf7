#pragma once
// An account's play time as the bank shows it.

#include <QString>
#include <cstdint>

// The play time in minutes of hours and minutes as stored. A negative total (an old fault
// that subtracted a day) gains 1440 minutes, and ore and minuti are set from the corrected
// total. Summed in 32 bits: an account past 32767 minutes keeps its time.
int32_t MinutiDiGioco(int16_t& ore, int16_t& minuti);
// "1 ora", "2 ore e 5 min.", "45 min.", or "" for no time.
QString TempoInParole(int16_t ore, int16_t minuti);
