#pragma once
// The score of any five cards by rank and suit alone: no table, no window, no allocation,
// so it can run over every hand of the deck. ValutaMano builds on it.

#include <cstdint>

// From the weakest up; the score ranges follow the same order.
enum CategoriaMano : int8_t {
    CategoriaNessunaCoppia,
    CategoriaCoppia,
    CategoriaDoppiaCoppia,
    CategoriaTris,
    CategoriaScala,
    CategoriaFull,
    CategoriaColore,
    CategoriaPoker,
    CategoriaScalaReale,
};

// Which straight, for the word after "una scala".
enum FormaScala : int8_t {
    ScalaNessuna,
    ScalaMinima,  // ace, seven, eight, nine, ten
    ScalaMedia,   // topped by jack, queen or king
    ScalaMassima, // ten to ace
};

struct EsitoMano {
    int32_t Punteggio = 0;
    CategoriaMano Categoria = CategoriaNessunaCoppia;
    FormaScala Scala = ScalaNessuna;
    // Rank value (1 seven .. 8 ace) the description names: the pair, the higher pair, the
    // three of a kind (also of a full house), the four of a kind; 0 for the others.
    int8_t Rango = 0;
    // Ordine[i] is the input index (0..4) of the i-th card in ascending rank; equal ranks
    // keep their input order.
    uint8_t Ordine[5]{};
    // Bit i set: the i-th card in ascending order belongs to the combination (for no pair,
    // the highest card).
    uint8_t Combinazione = 0;
};

// valori and semi as in Carta: Valore 1 (ace), 7..13; Seme 1 hearts .. 4 spades.
EsitoMano PunteggioCinque(const int16_t valori[5], const int16_t semi[5]);
