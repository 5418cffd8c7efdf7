#include "table/Posizionamento.h"

namespace {
// The table's corner lies this far up and left of the bank's.
constexpr int ScostamentoX = 1672;
constexpr int ScostamentoY = 922;

// Negative goes to the near edge; beyond the far edge the window lies flush with it.
int Trattieni(int posizione, int finestra, int schermo) {
    if (schermo - finestra >= posizione)
        return posizione < 0 ? 0 : posizione;
    return schermo - finestra;
}

// Twips to whole pixels, rounding down also left of the primary screen.
int Pixel(int twip) {
    return twip >= 0 ? twip / TwipPerPixel : -((-twip + TwipPerPixel - 1) / TwipPerPixel);
}
} // namespace

QPoint PosizioneTavolo(int bancaLeft, int bancaTop, QSize finestra, const QRect& schermo) {
    const int left = Pixel(bancaLeft - ScostamentoX) - schermo.left();
    const int top = Pixel(bancaTop - ScostamentoY) - schermo.top();
    return {schermo.left() + Trattieni(left, finestra.width(), schermo.width()),
            schermo.top() + Trattieni(top, finestra.height(), schermo.height())};
}
