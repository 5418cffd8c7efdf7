#pragma once
// Where the table window opens: beside the bank window's last position, held on screen.

#include <QPoint>
#include <QRect>
#include <QSize>

constexpr int TwipPerPixel = 15;

// Left and top of the window in pixels. bancaLeft and bancaTop are the bank window's last
// position in twips; schermo is the screen's usable area in pixels.
QPoint PosizioneTavolo(int bancaLeft, int bancaTop, QSize finestra, const QRect& schermo);
