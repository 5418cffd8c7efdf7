#include "bank/ArtworkBanca.h"

#include "bank/DisegniBanca.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace DisegnoBanca {

QFont Carattere(qreal pixel, bool grassetto, bool graziato) {
    QFont f(graziato ? QStringLiteral("Liberation Serif") : QStringLiteral("Liberation Sans"));
    f.setStyleHint(graziato ? QFont::Serif : QFont::SansSerif);
    f.setPixelSize(static_cast<int>(std::lround(pixel)));
    f.setBold(grassetto);
    return f;
}

// A box blur run three times over the shape's alpha, close to a gaussian.
QImage Ombra(QSize dimensione, const QPainterPath& forma, int raggio, int opacita) {
    const int w = dimensione.width();
    const int h = dimensione.height();
    std::vector<int> a(static_cast<size_t>(w) * h), t(a.size());
    {
        QImage maschera(dimensione, QImage::Format_Alpha8);
        maschera.fill(0);
        QPainter p(&maschera);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(forma, QColor(0, 0, 0, 255));
        p.end();
        for (int y = 0; y < h; ++y) {
            const uchar* riga = maschera.constScanLine(y);
            for (int x = 0; x < w; ++x)
                a[static_cast<size_t>(y) * w + x] = riga[x];
        }
    }
    const int r = std::max(1, raggio / 2);
    auto passata = [&](std::vector<int>& da, std::vector<int>& verso, bool orizzontale) {
        const int n = orizzontale ? w : h;
        const int m = orizzontale ? h : w;
        for (int j = 0; j < m; ++j) {
            auto at = [&](int i) -> int& {
                const int x = orizzontale ? i : j;
                const int y = orizzontale ? j : i;
                return da[static_cast<size_t>(y) * w + x];
            };
            int somma = 0;
            for (int i = -r; i <= r; ++i)
                somma += at(std::clamp(i, 0, n - 1));
            for (int i = 0; i < n; ++i) {
                const int x = orizzontale ? i : j;
                const int y = orizzontale ? j : i;
                verso[static_cast<size_t>(y) * w + x] = somma / (2 * r + 1);
                somma += at(std::min(i + r + 1, n - 1)) - at(std::max(i - r, 0));
            }
        }
    };
    for (int k = 0; k < 3; ++k) {
        passata(a, t, true);
        passata(t, a, false);
    }
    QImage ombra(dimensione, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        auto* riga = reinterpret_cast<QRgb*>(ombra.scanLine(y));
        for (int x = 0; x < w; ++x)
            riga[x] = qRgba(0, 0, 0, a[static_cast<size_t>(y) * w + x] * opacita / 255);
    }
    return ombra;
}

} // namespace DisegnoBanca

namespace {

ArtworkBanca Dipingi() {
    using namespace DisegnoBanca;
    ArtworkBanca a;
    a.Sfondo = DisegnaBancone();
    a.SfondoCodice = DisegnaPannelloCodice(a.Sfondo);
    a.SfondoPrelievo = DisegnaPannelloPrelievo(a.Sfondo);
    for (int k = 0; k < 8; ++k) {
        a.pButtonOff[k] = DisegnaPulsante(k, 0);
        a.pButtonOn[k] = DisegnaPulsante(k, 1);
        a.Disabilitato[k] = DisegnaPulsante(k, 2);
    }
    a.pNuovoDisabled = a.Disabilitato[1];
    a.pSalvaDisabled = a.Disabilitato[7];
    a.pictAbout = DisegnaEvidenziaAbout();
    return a;
}

} // namespace

const ArtworkBanca& DisegniBanca() {
    static const ArtworkBanca disegni = Dipingi();
    return disegni;
}
