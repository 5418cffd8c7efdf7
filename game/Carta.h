#pragma once
// One card of the 32-card deck: its rank and suit, whose hand it is in and how it shows.

#include <cstdint>

struct Carta {
    int16_t Valore = 0;     // 1 = ace, 7..13 (11 jack, 12 queen, 13 king)
    int16_t Seme = 0;       // 1 hearts, 2 diamonds, 3 clubs, 4 spades
    int16_t Possessore = 0; // 0 in the deck, 1..4 in that seat's hand, -1 discarded
    int16_t ScartataDa = 0; // seat that last discarded it since the shuffle, 0 none
    int32_t Stato = 0;      // see StatoCarta
    bool DaTenere = false;  // part of the combination / kept in the draw
};

enum StatoCarta : int32_t {
    StatoNonDisegnata = 0,
    StatoDorso = 1,
    StatoFaccia = 2,
    StatoDorsoSelezionato = 3,
    StatoFacciaSelezionata = 4,
};
