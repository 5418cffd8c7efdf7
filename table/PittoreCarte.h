#pragma once
// Draws cards and hands onto the table window's image.

#include "game/Tavolo.h"
#include "table/Artwork.h"
#include "table/Disposizione.h"
#include "table/Trasferimento.h"

#include <array>

class PittoreCarte {
  public:
    PittoreCarte(const Artwork& disegni, Superficie& finestra);

    // One card, 78 x 122, at (0, 0) of a surface: face or back, darkened when selected.
    void DisegnaCarta(const Carta& c, QImage& superficie) const;
    // A seat's whole hand composed in its CardSpace and copied to the window in one transfer.
    void DisegnaMano(const Tavolo& t, int posto);
    // The seat's place on the table back to bare felt.
    void CancellaMano(int posto);
    // Where the card at position 1..5 of a seat's hand is drawn now.
    int XCarta(int posto, int posizione) const;
    // Back to every card at its place and in the look the rules give it.
    void Riposa(int posto);

    // What an animation changes while it plays: each card's shift from its place, and a
    // look that overrides the rules' (StatoNonDisegnata hides the card; -1 none).
    std::array<std::array<int, 6>, 5> Scarto{};
    std::array<std::array<int32_t, 6>, 5> StatoForzato{};

    // The table shown at a size that wants another scale of pictures: every work surface is
    // made again at that scale (the window's image is the caller's).
    void CambiaDisegni(const Artwork& disegni);

    const Artwork* Disegni;
    Superficie& Finestra;
    QImage C;                        // one card composed for a hand
    QImage D;                        // the dragged card
    std::array<QImage, 2> OldC;      // the table under a moving card
    std::array<QImage, 4> CardSpace; // per seat, the hand's work surface
    std::array<QImage, 4> Feltro;    // per seat, the felt under the hand, cut from the table
};
