#pragma once
// The score of a seat's five-card hand.

#include "game/Tavolo.h"

// Scores seat s's hand (higher is better), keeps its category in Esito, sets the DaTenere marks
// and, for a computer seat (2..4), sorts its cards on the table in ascending rank.
int32_t ValutaMano(Tavolo& t, int posto);
