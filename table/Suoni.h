#pragma once
// The table's sounds: what each one is for, and the side of the table it comes from. The
// pictures of each sound are synthesized by our own code (SintesiSuoni) when the game is
// built, one file per sound and side.

#include <array>
#include <cstdint>
#include <string>

enum class Suono : int8_t {
    Carta,     // a card dealt
    Cambio,    // cards discarded and new ones drawn
    Fiche,     // chips on the felt: ante, blind, opening, bet, raise, call
    Bussata,   // a knock on the felt: a pass, a check
    Rinuncia,  // a hand folded
    Piatto,    // the pot gathered to its winner
    Turno,     // the human is to act
    Vittoria,  // a match won
    Sconfitta, // a match lost
};
inline constexpr int NumeroSuoni = static_cast<int>(Suono::Sconfitta) + 1;

// Where a sound comes from: the human sits at the bottom, in the middle of the stereo
// picture; the computer seats lean left, stay in the middle but further away, lean right.
enum class Lato : int8_t { Centro, Sinistra, Alto, Destra };
inline constexpr int NumeroLati = static_cast<int>(Lato::Destra) + 1;

// The side of a seat 1..4; anything else is the middle.
constexpr Lato LatoDelPosto(int posto) {
    switch (posto) {
    case 2:
        return Lato::Sinistra;
    case 3:
        return Lato::Alto;
    case 4:
        return Lato::Destra;
    default:
        return Lato::Centro;
    }
}

// Only the sounds of a seat's own doing have sides; the others play from the middle.
constexpr bool HaLati(Suono s) {
    return s != Suono::Turno && s != Suono::Vittoria && s != Suono::Sconfitta;
}

// The file of a sound from a side: "carta-sinistra.wav", "turno.wav".
std::string NomeFileSuono(Suono s, Lato l);
