#pragma once
// How long each beat of the match lasts at the normal pace. An animated beat is played as
// steps of equal length, a picture each (the sweep of the fifth card, a fold gathered); the
// others are one step. The one table of the game's pace: the speed factor scales it all.

#include "game/Eventi.h"

struct DurataBattito {
    int PassoMs; // each step
    int Passi;   // steps
    constexpr int Totale() const { return PassoMs * Passi; }
};

constexpr DurataBattito Durata(Battito b) {
    switch (b) {
    case Battito::CartaDistribuita:
        return {150, 1};
    case Battito::CartaGirata:
        return {50, 1};
    case Battito::PrimaDelCambio:
        return {200, 1};
    case Battito::CartaCambiata:
        return {150, 1};
    case Battito::PrimaDellaScoperta:
        return {200, 1};
    case Battito::Scoperta:
        return {20, 100}; // one pixel a step over four cards' spacing of 25
    case Battito::DopoLaScoperta:
        return {700, 1};
    case Battito::Annuncio:
        return {1500, 1};
    case Battito::Replica:
        return {1000, 1};
    case Battito::SceltaDelCambio:
        return {800, 1};
    case Battito::AnnuncioDelCambio:
        return {700, 1};
    case Battito::Raccolta:
        return {15, 25}; // one card's spacing of 25 pixels
    case Battito::CartaMostrata:
        return {200, 1};
    case Battito::ManoGiudicata:
        return {700, 1};
    }
    return {0, 0};
}
