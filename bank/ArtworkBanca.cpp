/*
 * Paints and caches the bank window's pictures: the fonts and text baselines, a soft shadow from
 * any path, and the full set of counter and plaque images for a scale, built once by Dipingi
 * through UnoPerScala. The default scale is fixed at the first call. The two panel backgrounds are
 * painted lazily from the counter picture and cached by painting function and locale name, so a
 * change of language gets new pictures while the earlier ones stay in memory.
 */
#include "bank/ArtworkBanca.h"

#include "bank/DisegniBanca.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace DisegnoBanca {

QFont Carattere(qreal pixel, bool grassetto, bool graziato) {
    // The style hint lets Qt choose a serif or sans family when the named one is absent.
    QFont f(graziato ? QStringLiteral("Liberation Serif") : QStringLiteral("Liberation Sans"));
    f.setStyleHint(graziato ? QFont::Serif : QFont::SansSerif);
    // The size is rounded to whole pixels, so 15.5 becomes 16.
    f.setPixelSize(static_cast<int>(std::lround(pixel)));
    f.setBold(grassetto);
    return f;
}

QFont CarattereNomi() {
    return Carattere(16, true);
}

QFont CarattereDate() {
    return Carattere(15, true);
}

QFont CarattereSaldo() {
    return Carattere(28, true, true);
}

int LineaDiBase(const QRect& campo, const QFont& font, bool casella) {
    const QFontMetrics m(font);
    // Text inside a framed field: one pixel is taken off above and below before centring, and the
    // +1 rounds the halving up. Height 24, font height 17, ascent 13 give top+1+3+13 = top+17;
    // outside a field the same numbers give top+3+13 = top+16.
    if (casella) {
        const int margine = 1;
        return campo.top() + margine + (campo.height() - 2 * margine - m.height() + 1) / 2 +
               m.ascent();
    }
    return campo.top() + (campo.height() - m.height()) / 2 + m.ascent();
}

namespace {

// A box blur run three times over an alpha mask, close to a gaussian.
void Sfoca(std::vector<int>& a, int w, int h, int r) {
    // Scratch buffer: each pass reads one buffer and writes the other.
    std::vector<int> t(a.size());
    auto passata = [&](const std::vector<int>& da, std::vector<int>& verso, bool orizzontale) {
        const int n = orizzontale ? w : h;
        const int m = orizzontale ? h : w;
        const size_t passo = orizzontale ? 1 : static_cast<size_t>(w);
        for (int j = 0; j < m; ++j) {
            const size_t base = orizzontale ? static_cast<size_t>(j) * w : static_cast<size_t>(j);
            auto at = [&](int i) { return da[base + static_cast<size_t>(i) * passo]; };
            int somma = 0;
            // The first window is centred on index 0; clamping repeats the edge value beyond the
            // border.
            for (int i = -r; i <= r; ++i)
                somma += at(std::clamp(i, 0, n - 1));
            for (int i = 0; i < n; ++i) {
                // Integer division truncates, so each pass can lose a little alpha.
                verso[base + static_cast<size_t>(i) * passo] = somma / (2 * r + 1);
                // Slides the window one step by adding the value that enters and removing the one
                // that leaves, both clamped to the line.
                somma += at(std::min(i + r + 1, n - 1)) - at(std::max(i - r, 0));
            }
        }
    };
    // Three horizontal and vertical pairs; the result ends up back in a.
    for (int k = 0; k < 3; ++k) {
        passata(a, t, true);
        passata(t, a, false);
    }
}

} // namespace

// Being soft all over, a shadow is blurred at a fraction of its size and stretched back,
// which keeps the bank's start-up quick.
QImage Ombra(QSize dimensione, const QPainterPath& forma, int raggio, int opacita, int scala) {
    dimensione *= scala;
    raggio *= scala;
    // The shadow is worked at one quarter of its radius. Radius 20 at scale 2 becomes 40, ridotta
    // 10, and an 800 x 600 size becomes 1600 x 1200, then a 160 x 120 mask.
    const int ridotta = std::max(1, raggio / 4);
    // Rounded up, so the mask covers the whole size.
    const int w = (dimensione.width() + ridotta - 1) / ridotta;
    const int h = (dimensione.height() + ridotta - 1) / ridotta;
    std::vector<int> a(static_cast<size_t>(w) * h);
    {
        QImage maschera(w, h, QImage::Format_Alpha8);
        maschera.fill(0);
        QPainter p(&maschera);
        p.setRenderHint(QPainter::Antialiasing);
        // Maps the path's game coordinates onto the reduced mask in one step.
        p.scale(double(scala) / ridotta, double(scala) / ridotta);
        p.fillPath(forma, QColor(0, 0, 0, 255));
        p.end();
        for (int y = 0; y < h; ++y) {
            const uchar* riga = maschera.constScanLine(y);
            for (int x = 0; x < w; ++x)
                a[static_cast<size_t>(y) * w + x] = riga[x];
        }
    }
    // The blur radius in reduced pixels, at least 1: the radius-40, ridotta-10 case blurs with
    // radius 2.
    Sfoca(a, w, h, std::max(1, raggio / (2 * ridotta)));
    QImage piccola(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        auto* riga = reinterpret_cast<QRgb*>(piccola.scanLine(y));
        for (int x = 0; x < w; ++x)
            riga[x] = qRgba(0, 0, 0, a[static_cast<size_t>(y) * w + x] * opacita / 255);
    }
    // Stretched back by ridotta and cropped to the exact size, since rounding the mask up can
    // overshoot it.
    QImage ombra = ridotta == 1 ? piccola
                                : piccola
                                      .scaled(w * ridotta, h * ridotta, Qt::IgnoreAspectRatio,
                                              Qt::SmoothTransformation)
                                      .copy(QRect(QPoint(0, 0), dimensione));
    // The device pixel ratio makes the picture draw at its size in game pixels.
    ombra.setDevicePixelRatio(scala);
    return ombra;
}

} // namespace DisegnoBanca

namespace {

ArtworkBanca Dipingi(int scala) {
    using namespace DisegnoBanca;
    ArtworkBanca a;
    a.Scala = scala;
    a.Sfondo = DisegnaBancone(scala);
    // Eight plaques in three states each: off, on and greyed.
    for (int k = 0; k < 8; ++k) {
        a.pButtonOff[k] = DisegnaPulsante(k, 0, scala);
        a.pButtonOn[k] = DisegnaPulsante(k, 1, scala);
        a.Disabilitato[k] = DisegnaPulsante(k, 2, scala);
    }
    a.pNuovoDisabled = a.Disabilitato[1];
    a.pSalvaDisabled = a.Disabilitato[7];
    a.pictAbout = DisegnaEvidenziaAbout(scala);
    a.pictImpostazioni = DisegnaEvidenziaImpostazioni(scala);
    a.pictStatistiche = DisegnaEvidenziaStatistiche(scala);
    return a;
}

} // namespace

const ArtworkBanca& DisegniBanca(int scala) {
    return UnoPerScala(scala, Dipingi);
}

const ArtworkBanca& DisegniBanca() {
    // Read once, at the first call; the scale stays the same for the rest of the run.
    static const int scala = ScalaSchermo();
    return DisegniBanca(scala);
}

namespace {
// The panels' words follow the language as the bank's own pictures do.
const QImage& PerLingua(QImage (*dipingi)(const QImage&)) {
    static std::map<std::pair<QImage (*)(const QImage&), QString>, QImage> dipinti;
    // operator[] inserts an empty image on first use of a key, which is painted just below.
    QImage& img = dipinti[{dipingi, QLocale().name()}];
    if (img.isNull())
        img = dipingi(DisegniBanca().Sfondo);
    return img;
}
} // namespace

const QImage& SfondoCodice() {
    return PerLingua(DisegnoBanca::DisegnaPannelloCodice);
}

const QImage& SfondoPrelievo() {
    return PerLingua(DisegnoBanca::DisegnaPannelloPrelievo);
}
