#pragma once
// The pictures of the table window, painted by our own code once at start-up.

#include "core/Densita.h"

#include <QImage>
#include <array>

// Sizes are in the game's pixels; each picture holds Scala x Scala pixels for each of them
// (its devicePixelRatio), painted at that resolution rather than enlarged.
struct Artwork {
    int Scala = 1;
    QImage Tavolo;  // 1024 x 724, the card table with the four seats
    QImage P;       // 624 x 488, faces: columns A 7 8 9 10 J Q K, rows hearts..spades
    QImage picBack; // 78 x 122, red check back, white border, black corners
    QImage picMask; // 78 x 122, black card shape, white corners
    QImage picSel;  // 78 x 122, grey 127 card shape, black corners
    QImage Mazzo;   // 84 x 64, the deck beside the dealer
    std::array<QImage, 4> ToolBotPic; // 1..3: 212 x 96 speech bubbles of seats 2, 3, 4
    QImage labUltimaMano;             // 136 x 22, "last hand" banner
    QImage pictEsci;                  // 21 x 21, highlight under "Termina partita"
    QImage pictAbout;                 // 21 x 21, highlight under "Informazioni"
    QImage pictImpostazioni;          // 21 x 21, highlight under "Impostazioni"
    QImage SfondoTool;                // 218 x 90, command-bar background
    QImage SfondoMessaggio;           // 300 x 230, message-panel background
};

// Built on first use and kept for the life of the program, at the scale of the densest
// screen. Needs a QGuiApplication (fonts, screens).
const Artwork& Disegni();
// The same at a given scale (1 to 4).
const Artwork& Disegni(int scala);
