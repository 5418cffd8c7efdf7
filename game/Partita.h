#pragma once
// The match loop: hand after hand until the match is over, then the match end.

#include "game/Tavolo.h"

void GiocaPartita(Tavolo& t);
