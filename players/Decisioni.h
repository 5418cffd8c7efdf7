#pragma once
// A computer seat's betting decisions.

#include "game/Tavolo.h"

// Decides for the seat in Turno and carries the action out (EseguiAzione).
void DecidiAzione(Tavolo& t);
// The decision alone: returns the action code and leaves its amount in PuntataScelta
// (updating the seat's NonHaPassato and Bluff); DecidiAzione then carries it out.
int32_t ScegliAzione(Tavolo& t);
// The largest amount, below the seat's means, derived from the wished amount.
int32_t CalibraPuntata(Tavolo& t, int32_t desiderio);
