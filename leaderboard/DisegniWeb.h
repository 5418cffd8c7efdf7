#pragma once
// The pictures of the leaderboard and information windows, painted by code, and the font
// their texts use.

#include <QFont>
#include <QImage>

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

} // namespace DisegniWeb
