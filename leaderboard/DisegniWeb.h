#pragma once
// The pictures of the leaderboard and information windows, painted by code, and the font
// their texts use.

#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRegion>

namespace DisegniWeb {

// Arial at a size in points, as pixels at 96 dpi: Liberation Sans has Arial's metrics, and
// the texts must fit the same rectangles on every screen.
QFont Arial(int punti, bool grassetto = false);

// Each picture in the game's pixels, painted at the scale (see core/Densita.h).
// 800 x 600: the board with its title, column heads and ten row bands.
QImage SfondoClassifica(int scala = 1);
// 85 x 30: the close button at rest and under the mouse.
QImage PulsanteClassifica(bool acceso, int scala = 1);
// 500 x 500: the information window's picture.
QImage SfondoInfo(int scala = 1);

// Both pictures are framed in gold to their rounded edge. The window's shape: the frame's
// outline, and the same as a mask for the window (no compositor needed).
QPainterPath FormaFinestra(QSize dimensione);
QRegion MascheraFinestra(QSize dimensione);
// The area the frame's inner gold line covers, which no control may overlap.
QPainterPath FiloInterno(QSize dimensione);

} // namespace DisegniWeb
