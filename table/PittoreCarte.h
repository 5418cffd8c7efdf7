#pragma once
// Draws cards and hands onto the table window's image.

#include "game/Tavolo.h"
#include "table/Artwork.h"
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

    const Artwork& Disegni;
    Superficie& Finestra;
    QImage C;                        // one card composed for a hand
    QImage D;                        // the dragged card
    std::array<QImage, 2> OldC;      // the table under a moving card
    std::array<QImage, 4> CardSpace; // per seat, the hand's work surface
    std::array<QImage, 4> Feltro;    // per seat, the felt under the hand, cut from the table
};
