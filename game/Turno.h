#pragma once
// Giving the turn, and the commands offered to the human.

#include "game/Tavolo.h"

// The turn of the seat in Turno; returns when that seat has acted.
void GiocaTurno(Tavolo& t);
// The command bar for seat 1, or the speech bubble beside a computer seat.
void MostraTurno(Tavolo& t, int posto);
// The three command lines for the human, from the phase and the table state.
void PreparaComandi(Tavolo& t);
// Hides the command bar and the speech bubble; ends the human's turn.
void NascondiComandi(Tavolo& t);
