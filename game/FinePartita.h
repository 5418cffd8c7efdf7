#pragma once
// Closing a match for the human: play time, date, balance, save, report.

#include "game/Tavolo.h"

void FinePartita(Tavolo& t);
