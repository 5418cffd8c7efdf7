#pragma once
// The five computer players and their characters.

#include "core/Globale.h"

#include <array>

// Parameter indices of ProfiloGiocatore::Parametri.
enum ParametroCarattere : int {
    ProbBuio = 1,
    ProbForte = 2,
    ProbRilancio = 3,
    ProbBluff = 4,
    ProbParola = 5,
};

// Roster 1..5 (element 0 unused): Ruggero, Ornella, Fulvio, Tarcisio, Nives.
const std::array<ProfiloGiocatore, 6>& Avversari();
