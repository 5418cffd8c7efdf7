/*
 * Holds the geometry and helpers the painters share: a rounded card outline tested pixel by pixel
 * at any scale, the cut that applies it, four suit shapes in a unit box, suit colours, a font
 * chooser and a blurred shadow. DentroCarta is the one test behind BordoCarta, RitagliaCarta, the
 * mask and the selection. Changing RaggioAngolo or the card size therefore moves every card edge
 * together.
 */
#include "table/DisegniComuni.h"

#include "table/Disposizione.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <vector>

namespace Disegno {

namespace {

// This is the corner radius in game pixels; each arc's centre sits this far in from both sides.
constexpr int RaggioAngolo = 6;

// One pass of a box blur along a line of alpha values.
void SfocaRiga(std::vector<int>& riga, int raggio) {
    const int n = static_cast<int>(riga.size());
    // Prefix sums make each average two lookups. Near the ends the window is clipped but the
    // divisor stays 2r+1, so values fade at the edges. With r = 1, the row {0,3,0} gives sums
    // {0,0,3,3} and becomes {1,1,1}.
    std::vector<int> somme(n + 1, 0);
    for (int i = 0; i < n; ++i)
        somme[i + 1] = somme[i] + riga[i];
    for (int i = 0; i < n; ++i) {
        const int a = std::max(0, i - raggio);
        const int b = std::min(n, i + raggio + 1);
        riga[i] = (somme[b] - somme[a]) / (2 * raggio + 1);
    }
}

} // namespace

bool DentroCarta(int x, int y, int scala) {
    // Pixels beyond the scaled card rectangle are outside at once.
    if (x < 0 || y < 0 || x >= LarghezzaCarta * scala || y >= AltezzaCarta * scala)
        return false;
    // Distance of the pixel's centre from the centre of the corner's arc, when it lies in
    // a corner square; in game pixels.
    auto scosta = [scala](int v, int lato) -> double {
        // The device pixel's centre is mapped back to game pixels. At scale 2, v = 3 gives 1.75.
        const double centro = scala == 1 ? v + 0.5 : (v + 0.5) / scala;
        // Within RaggioAngolo of either end, the result is the distance to the arc centre along
        // that axis; elsewhere it is 0.
        if (centro < RaggioAngolo)
            return RaggioAngolo - centro;
        if (centro > lato - RaggioAngolo)
            return centro - (lato - RaggioAngolo);
        return 0.0;
    };
    const double dx = scosta(x, LarghezzaCarta);
    const double dy = scosta(y, AltezzaCarta);
    // Away from the corner squares one of dx, dy is 0, so the test passes. At scale 1, pixel (0,0)
    // has dx = dy = 5.5, and 60.5 > 36 puts it outside.
    return dx * dx + dy * dy <= RaggioAngolo * RaggioAngolo;
}

// The outline is convex: a pixel scala steps from an outside one is within one game pixel
// of the edge whenever any nearer pixel on that line is outside.
bool BordoCarta(int x, int y, int scala) {
    // Neighbours scala device pixels away are one game pixel away, so the edge is one game pixel
    // thick at every scale.
    return DentroCarta(x, y, scala) &&
           (!DentroCarta(x - scala, y, scala) || !DentroCarta(x + scala, y, scala) ||
            !DentroCarta(x, y - scala, scala) || !DentroCarta(x, y + scala, scala));
}

void RitagliaCarta(QImage& carta, QColor bordo) {
    const QRgb nero = qRgb(0, 0, 0);
    const int scala = ScalaDi(carta);
    const int w = LarghezzaCarta * scala;
    const int h = AltezzaCarta * scala;
    // Only the pixels within one game pixel of the sides or of a corner's square can be
    // outside or on the edge; the test is left out for the others.
    const int angolo = (RaggioAngolo + 1) * scala;
    auto vicino = [scala](int v, int lato, int margine) {
        return v < margine || v >= lato - margine;
    };
    for (int y = 0; y < h; ++y) {
        auto* riga = reinterpret_cast<QRgb*>(carta.scanLine(y));
        // lato marks rows within one game pixel of the top or bottom; fasciaAngoli marks rows in
        // the corner bands.
        const bool lato = vicino(y, h, scala);
        const bool fasciaAngoli = vicino(y, h, angolo);
        for (int x = 0; x < w; ++x) {
            // At scale 1 on a 78-wide card, pixel (40, 60) is far from every side and corner, so
            // it is skipped.
            if (!lato && !vicino(x, w, scala) && !(fasciaAngoli && vicino(x, w, angolo)))
                continue;
            // Inside pixels that are not on the edge keep what was painted.
            if (!DentroCarta(x, y, scala))
                riga[x] = nero;
            else if (BordoCarta(x, y, scala))
                riga[x] = bordo.rgb();
        }
    }
}

// Each shape is drawn in a unit box (0..1 on both axes) and mapped onto box at the end.
QPainterPath FormaSeme(int seme, const QRectF& box) {
    QPainterPath f;
    switch (seme) {
    case 1: // hearts
        f.moveTo(0.5, 1.0);
        f.cubicTo(0.38, 0.84, 0.0, 0.62, 0.0, 0.30);
        f.cubicTo(0.0, 0.10, 0.14, 0.0, 0.27, 0.0);
        f.cubicTo(0.38, 0.0, 0.47, 0.07, 0.5, 0.19);
        f.cubicTo(0.53, 0.07, 0.62, 0.0, 0.73, 0.0);
        f.cubicTo(0.86, 0.0, 1.0, 0.10, 1.0, 0.30);
        f.cubicTo(1.0, 0.62, 0.62, 0.84, 0.5, 1.0);
        break;
    case 2: // diamonds
        f.moveTo(0.5, 0.0);
        f.quadTo(0.64, 0.30, 0.94, 0.5);
        f.quadTo(0.64, 0.70, 0.5, 1.0);
        f.quadTo(0.36, 0.70, 0.06, 0.5);
        f.quadTo(0.36, 0.30, 0.5, 0.0);
        break;
    case 3: { // clubs
        // Separate pieces joined by union: their windings differ, so a plain fill of the
        // overlapping subpaths would leave holes where they cross.
        const double r = 0.235;
        QPainterPath pezzo;
        pezzo.addEllipse(QPointF(0.5, 0.245), r, r);
        f = pezzo;
        for (QPointF c : {QPointF(0.245, 0.575), QPointF(0.755, 0.575)}) {
            pezzo = QPainterPath();
            pezzo.addEllipse(c, r, r);
            f = f.united(pezzo);
        }
        pezzo = QPainterPath();
        pezzo.addPolygon(QPolygonF({{0.5, 0.3}, {0.28, 0.6}, {0.72, 0.6}}));
        pezzo.closeSubpath();
        f = f.united(pezzo);
        pezzo = QPainterPath();
        pezzo.moveTo(0.46, 0.5);
        pezzo.cubicTo(0.46, 0.8, 0.4, 0.93, 0.26, 1.0);
        pezzo.lineTo(0.74, 1.0);
        pezzo.cubicTo(0.6, 0.93, 0.54, 0.8, 0.54, 0.5);
        pezzo.closeSubpath();
        f = f.united(pezzo);
        break;
    }
    default: // spades
        f.moveTo(0.5, 0.0);
        f.cubicTo(0.58, 0.14, 1.0, 0.34, 1.0, 0.60);
        f.cubicTo(1.0, 0.76, 0.88, 0.84, 0.75, 0.84);
        f.cubicTo(0.65, 0.84, 0.57, 0.80, 0.53, 0.73);
        f.cubicTo(0.54, 0.86, 0.60, 0.95, 0.72, 1.0);
        f.lineTo(0.28, 1.0);
        f.cubicTo(0.40, 0.95, 0.46, 0.86, 0.47, 0.73);
        f.cubicTo(0.43, 0.80, 0.35, 0.84, 0.25, 0.84);
        f.cubicTo(0.12, 0.84, 0.0, 0.76, 0.0, 0.60);
        f.cubicTo(0.0, 0.34, 0.42, 0.14, 0.5, 0.0);
        break;
    }
    f.setFillRule(Qt::WindingFill);
    QTransform t;
    t.translate(box.x(), box.y());
    t.scale(box.width(), box.height());
    // simplified() merges the pieces into one outline under the winding rule before the mapping. x
    // is scaled by the width and y by the height, so the shape stretches to the box's aspect.
    return t.map(f.simplified());
}

QColor ColoreSeme(int seme) {
    return SemeRosso(seme) ? QColor(255, 0, 0) : QColor(18, 18, 22);
}

QFont Carattere(qreal pixel, bool grassetto, bool graziato) {
    QFont f;
    if (graziato) {
        f.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman"),
                       QStringLiteral("DejaVu Serif")});
        f.setStyleHint(QFont::Serif);
    } else {
        f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                       QStringLiteral("DejaVu Sans")});
        f.setStyleHint(QFont::SansSerif);
    }
    // The pixel size is rounded and never less than 1.
    f.setPixelSize(std::max(1, qRound(pixel)));
    f.setBold(grassetto);
    return f;
}

QImage Ombra(QSize dimensione, const QPainterPath& forma, int raggio, int opacita, int scala) {
    const int w = dimensione.width() * scala;
    const int h = dimensione.height() * scala;
    // There is one alpha value for each device pixel, row by row.
    std::vector<int> alfa(static_cast<size_t>(w) * h, 0);
    {
        QImage sagoma =
            Immagine(dimensione.width(), dimensione.height(), QImage::Format_Grayscale8, scala);
        sagoma.fill(0);
        QPainter p(&sagoma);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(forma, QColor(255, 255, 255));
        p.end();
        for (int y = 0; y < h; ++y) {
            const uchar* riga = sagoma.constScanLine(y);
            for (int x = 0; x < w; ++x)
                alfa[static_cast<size_t>(y) * w + x] = riga[x] * opacita / 255;
        }
    }
    // Three box passes each way come close to a gaussian.
    const int passo = std::max(1, raggio * scala / 2);
    std::vector<int> linea;
    for (int giro = 0; giro < 3; ++giro) {
        linea.resize(w);
        for (int y = 0; y < h; ++y) {
            // Each row is copied out, blurred and copied back; then each column is gathered into
            // linea, resized to h, and blurred the same way.
            std::copy_n(alfa.begin() + static_cast<long>(y) * w, w, linea.begin());
            SfocaRiga(linea, passo);
            std::copy_n(linea.begin(), w, alfa.begin() + static_cast<long>(y) * w);
        }
        linea.resize(h);
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y < h; ++y)
                linea[y] = alfa[static_cast<size_t>(y) * w + x];
            SfocaRiga(linea, passo);
            for (int y = 0; y < h; ++y)
                alfa[static_cast<size_t>(y) * w + x] = linea[y];
        }
    }
    QImage ombra = Immagine(dimensione.width(), dimensione.height(),
                            QImage::Format_ARGB32_Premultiplied, scala);
    for (int y = 0; y < h; ++y) {
        auto* riga = reinterpret_cast<QRgb*>(ombra.scanLine(y));
        for (int x = 0; x < w; ++x)
            riga[x] = qRgba(0, 0, 0, alfa[static_cast<size_t>(y) * w + x]);
    }
    return ombra;
}

} // namespace Disegno
