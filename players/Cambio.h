#pragma once
// A computer seat's draw decisions.

#include "game/Tavolo.h"

// Looks for four cards to a straight or a flush; overwrites the seat's DaTenere marks.
bool ValutaProgetto(Tavolo& t, int posto);
// Chooses the cards the seat in Turno gives up, announces how many, shows them selected.
void ScegliCambio(Tavolo& t);
