#pragma once
// Where the cards lie on the table, in the table's own pixels: each seat's hand, a card's
// size and the spacing of a hand's five cards.

#include <array>

struct Punto {
    int X;
    int Y;
};

constexpr int LarghezzaCarta = 78;
constexpr int AltezzaCarta = 122;
constexpr int PassoCarte = 25;     // each card of a hand lies 25 px right of the one before
constexpr int LarghezzaMano = 178; // 4 * 25 + 78

// The top-left corner of each seat's hand (seat 1..4; element 0 unused).
constexpr std::array<Punto, 5> PosizioneCarte{
    {{0, 0}, {423, 535}, {55, 290}, {423, 55}, {792, 290}}};

// The left edge of the card at position 1..5 of a seat's hand at rest.
constexpr int XCarta(int posto, int posizione) {
    return PosizioneCarte[posto].X + (posizione - 1) * PassoCarte;
}

// The position 0..5 whose left edge lies left of x in the human's hand.
constexpr int PosizioneSotto(int x) {
    for (int n = 4; n >= 0; --n) {
        if (x > PosizioneCarte[1].X + PassoCarte * n)
            return n + 1;
    }
    return 0;
}
