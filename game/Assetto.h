#pragma once
// The set-up of a match, chosen at the bank and handed to the table: who sits where, with
// which character, how much money each seat brings and the largest bet.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// A computer player's character: the chance of each of its bolder moves.
struct Indole {
    float Buio = 0;     // posting a blind or a counter-blind
    float Forte = 0;    // opening or betting big with a strong hand
    float Rilancio = 0; // raising
    float Bluff = 0;    // bluffing, and keeping a kicker beside a pair
    float Parola = 0;   // checking with a middling hand after the draw
};

struct ProfiloGiocatore {
    QString NomeGiocatore;
    Indole Carattere;
};

struct AssettoPartita {
    std::array<ProfiloGiocatore, 5> Giocatori{}; // seats 1..4; the human at 1
    int32_t Prelievo = 0;                        // what each seat brings to the table
    int32_t PuntataMassima = 0;
};

// The computer players a match draws its three opponents from, in seating order.
const std::vector<ProfiloGiocatore>& Avversari();
