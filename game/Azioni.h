#pragma once
// The eighteen actions, whoever chooses them.

#include "game/Tavolo.h"

// Carries out action 1..18 for the seat in Turno. A refused human action shows a notice
// and leaves the turn open; an action that takes effect ends with NascondiComandi.
void EseguiAzione(Tavolo& t, int32_t codice);
// The seat in Turno folds: its cards gather and leave the table.
void EsceDallaMano(Tavolo& t);
// Between 1 and 4 of the human's cards are marked for change.
bool SelezioneValida(const Tavolo& t);
