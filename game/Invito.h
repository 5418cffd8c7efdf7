#pragma once
// The ante ("puntata d'invito") fixed by the dealer.

#include "game/Tavolo.h"

int32_t PuntataInvito(Tavolo& t);
