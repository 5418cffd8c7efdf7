#pragma once
// The human asking to end the match ("Termina partita", Escape, closing the window).

#include "game/Tavolo.h"

void RichiestaAbbandono(Tavolo& t);
