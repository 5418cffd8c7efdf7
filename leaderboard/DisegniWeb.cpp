/*
 * Paints, with QPainter, the leaderboard and information backgrounds, the close button and the
 * window's rounded shape. Drawing uses fixed game-pixel coordinates on images made by Immagine at
 * the requested scale. The helpers in the anonymous namespace (felt, gilded frame, suit shapes,
 * title, small card) are combined by the public painters. The frame constants are shared by
 * Cornice, FormaFinestra, MascheraFinestra and FiloInterno, so the painted frame, the window
 * outline and the area kept free of controls match. Texts are translated under the context "Web",
 * and every font comes from Arial, so text sizes are fixed in pixels.
 */
#include "leaderboard/DisegniWeb.h"

#include "core/Densita.h"
#include "core/TestoAdattato.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>

namespace DisegniWeb {

namespace {

const QColor Oro(222, 186, 96);
const QColor OroScuro(142, 104, 36);
// The top y of each of the ten row bands on the 800 x 600 board; the gaps between them run from 39
// to 41 pixels.
const std::array<int, 10> CimeRighe{136, 176, 216, 256, 295, 335, 375, 415, 456, 496};

// A felt of deep green, lighter in the middle.
void Panno(QPainter& p, const QRect& r, QColor centro, QColor bordo) {
    // The radius is half the diagonal, so the gradient reaches bordo exactly at the corners: 800 x
    // 600 gives 500.
    QRadialGradient g(r.center(), std::hypot(r.width(), r.height()) / 2.0);
    g.setColorAt(0, centro);
    g.setColorAt(1, bordo);
    p.fillRect(r, g);
}

// The outer frame's band reaches the window's edge, which the window's shape follows; the
// inner line runs close to it, outside every control.
constexpr double RientroCornice = 2.5;
constexpr double RaggioCornice = 14;
constexpr double RientroFilo = 8;
constexpr double RaggioFilo = 9;

// A gilded double frame at the edge.
void Cornice(QPainter& p, const QRectF& r) {
    const double c = RientroCornice, f = RientroFilo;
    p.save();
    p.setBrush(Qt::NoBrush);
    // The 6-pixel dark pen is drawn first and the 2-pixel gold pen over the same path, leaving a
    // gold line with 2 dark pixels on each side. Centred 2.5 in, the band spans from half a pixel
    // outside the rectangle to 5.5 inside, so it reaches the window's edge.
    p.setPen(QPen(OroScuro, 6));
    p.drawRoundedRect(r.adjusted(c, c, -c, -c), RaggioCornice, RaggioCornice);
    p.setPen(QPen(Oro, 2));
    p.drawRoundedRect(r.adjusted(c, c, -c, -c), RaggioCornice, RaggioCornice);
    // The inner line sits 8 in with radius 9; FiloInterno strokes this same rectangle.
    p.drawRoundedRect(r.adjusted(f, f, -f, -f), RaggioFilo, RaggioFilo);
    p.restore();
}

// A suit shape in a box: 1 hearts, 2 diamonds, 3 clubs, 4 spades.
QPainterPath Seme(int seme, const QRectF& b) {
    // Every coordinate is a fraction of the box. Heart control points reach past the box (-0.1 w,
    // 1.1 w), so the lobes can stray slightly outside it.
    QPainterPath f;
    const double x = b.x(), y = b.y(), w = b.width(), h = b.height();
    switch (seme) {
    case 1:
        f.moveTo(x + w / 2, y + h);
        f.cubicTo(x - w * 0.1, y + h * 0.55, x + w * 0.05, y - h * 0.05, x + w / 2, y + h * 0.28);
        f.cubicTo(x + w * 0.95, y - h * 0.05, x + w * 1.1, y + h * 0.55, x + w / 2, y + h);
        break;
    case 2:
        f.moveTo(x + w / 2, y);
        f.quadTo(x + w * 0.7, y + h * 0.3, x + w, y + h / 2);
        f.quadTo(x + w * 0.7, y + h * 0.7, x + w / 2, y + h);
        f.quadTo(x + w * 0.3, y + h * 0.7, x, y + h / 2);
        f.quadTo(x + w * 0.3, y + h * 0.3, x + w / 2, y);
        break;
    case 3:
        // Three circles 0.44 of the box wide, plus a triangular stem from 0.45 h down to the
        // bottom.
        f.addEllipse(QRectF(x + w * 0.28, y, w * 0.44, h * 0.44));
        f.addEllipse(QRectF(x, y + h * 0.32, w * 0.44, h * 0.44));
        f.addEllipse(QRectF(x + w * 0.56, y + h * 0.32, w * 0.44, h * 0.44));
        f.moveTo(x + w / 2, y + h * 0.45);
        f.lineTo(x + w * 0.62, y + h);
        f.lineTo(x + w * 0.38, y + h);
        f.closeSubpath();
        break;
    // Any value other than 1 to 3 draws spades.
    default:
        f.moveTo(x + w / 2, y);
        f.cubicTo(x + w * 1.15, y + h * 0.5, x + w * 0.85, y + h * 0.95, x + w / 2, y + h * 0.7);
        f.cubicTo(x + w * 0.15, y + h * 0.95, x - w * 0.15, y + h * 0.5, x + w / 2, y);
        f.moveTo(x + w / 2, y + h * 0.55);
        f.lineTo(x + w * 0.64, y + h);
        f.lineTo(x + w * 0.36, y + h);
        f.closeSubpath();
        break;
    }
    // Winding fill makes the overlapping circles and stem fill as one solid shape; odd-even
    // filling would leave holes where they overlap.
    f.setFillRule(Qt::WindingFill);
    return f;
}

QColor ColoreSeme(int seme) {
    // Suits 1 and 2 (hearts, diamonds) are red; every other value is near-black.
    return seme <= 2 ? QColor(200, 24, 24) : QColor(24, 24, 28);
}

// The four suits side by side, centred on a point.
void Semi(QPainter& p, QPointF centro, double lato, double passo, bool chiari) {
    for (int s = 1; s <= 4; ++s) {
        // Box centres fall at -1.5, -0.5, 0.5 and 1.5 steps from the centre: with passo 30 at x
        // 120 they are 75, 105, 135 and 165.
        const QRectF box(centro.x() + (s - 2.5) * passo - lato / 2, centro.y() - lato / 2, lato,
                         lato);
        QColor c = ColoreSeme(s);
        // When chiari is set, the dark suits turn cream so they stand out on the dark green.
        if (chiari && s > 2)
            c = QColor(236, 230, 210);
        p.fillPath(Seme(s, box), c);
    }
}

// A title in gold with a dark edge.
void Titolo(QPainter& p, const QRectF& r, const QString& testo, int pixel) {
    QFont f = Arial(10, true);
    f.setPixelSize(pixel);
    // Letter spacing is 8% of the pixel size: 46 pixels gives 3.68.
    f.setLetterSpacing(QFont::AbsoluteSpacing, pixel * 0.08);
    QPainterPath forma;
    const QFontMetricsF m(f);
    // Centred across by the text's advance; the baseline is set so the span from ascent to descent
    // is centred on the rectangle's middle.
    const double x = r.center().x() - m.horizontalAdvance(testo) / 2;
    const double y = r.center().y() + (m.ascent() - m.descent()) / 2;
    forma.addText(QPointF(x, y), f, testo);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The shadow is the outline shifted 2 right and 3 down in translucent black, filled first so
    // the title covers it.
    p.fillPath(forma.translated(2, 3), QColor(0, 0, 0, 120));
    // The gradient spans r, not the glyphs, so the gold shading depends on the rectangle's height.
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0, QColor(255, 236, 160));
    g.setColorAt(0.55, Oro);
    g.setColorAt(1, OroScuro);
    p.setPen(QPen(QColor(70, 44, 8), 1.5));
    p.setBrush(g);
    p.drawPath(forma);
    p.restore();
}

// A small card face up, tilted about its bottom centre.
void Carta(QPainter& p, QPointF base, double angolo, const QString& valore, int seme) {
    const QSizeF d(58, 86);
    p.save();
    p.translate(base);
    p.rotate(angolo);
    // The card's rectangle ends at the origin with its bottom centre there, so rotate pivots the
    // card about its base.
    const QRectF r(-d.width() / 2, -d.height(), d.width(), d.height());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(r.translated(3, 3), 6, 6);
    p.setBrush(QColor(252, 250, 242));
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.drawRoundedRect(r, 6, 6);
    QFont f = Arial(10, true);
    f.setPixelSize(17);
    p.setFont(f);
    p.setPen(ColoreSeme(seme));
    // Top-left index: the value in a 24 x 18 box, a 14-pixel suit below it, and a 24-pixel suit
    // near the middle.
    p.drawText(QRectF(r.left() + 4, r.top() + 3, 24, 18), Qt::AlignCenter, valore);
    p.fillPath(Seme(seme, QRectF(r.left() + 8, r.top() + 22, 14, 14)), ColoreSeme(seme));
    p.fillPath(Seme(seme, QRectF(r.center().x() - 12, r.center().y() - 4, 24, 24)),
               ColoreSeme(seme));
    p.restore();
}

} // namespace

QPainterPath FormaFinestra(QSize dimensione) {
    QPainterPath forma;
    // The corner radius is 14 + 2.5 = 16.5, so the outline runs concentric with the outer band
    // drawn 2.5 in with radius 14.
    forma.addRoundedRect(QRectF(QPointF(0, 0), dimensione), RaggioCornice + RientroCornice,
                         RaggioCornice + RientroCornice);
    return forma;
}

QRegion MascheraFinestra(QSize dimensione) {
    // toFillPolygon flattens the curves and toPolygon rounds them to whole pixels, so the mask's
    // corners are stepped.
    return QRegion(FormaFinestra(dimensione).toFillPolygon().toPolygon());
}

QPainterPath FiloInterno(QSize dimensione) {
    const double f = RientroFilo;
    QPainterPath filo;
    filo.addRoundedRect(QRectF(QPointF(0, 0), dimensione).adjusted(f, f, -f, -f), RaggioFilo,
                        RaggioFilo);
    // A 2-pixel stroke around the inner line's path covers one pixel on each side, the width of
    // Cornice's gold pen.
    QPainterPathStroker tratto;
    tratto.setWidth(2);
    return tratto.createStroke(filo);
}

QFont Arial(int punti, bool grassetto) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    // Points to pixels at 96 dpi, rounded by adding half of 72 before the integer division: 10
    // gives 996 / 72 = 13, 11 gives 1092 / 72 = 15, and 9 gives exactly 12.
    f.setPixelSize((punti * 96 + 36) / 72);
    f.setBold(grassetto);
    return f;
}

QImage SfondoClassifica(int scala) {
    const QRect tutta(0, 0, 800, 600);
    // An opaque format is enough because the felt fills the whole image.
    QImage img = Immagine(tutta.width(), tutta.height(), QImage::Format_RGB32, scala);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Panno(p, tutta, QColor(40, 110, 52), QColor(10, 42, 18));
    Cornice(p, tutta);

    Titolo(p, QRectF(0, 28, 800, 56), QCoreApplication::translate("Web", "CLASSIFICA"), 46);
    // Two rows of suits flank the title, placed symmetrically about x 400.
    Semi(p, QPointF(120, 56), 22, 30, true);
    Semi(p, QPointF(680, 56), 22, 30, true);

    QFont testa = Arial(11, true);
    p.setFont(testa);
    p.setPen(QColor(236, 222, 170));
    // In the columns' width, whatever the language's words.
    ScriviAdattato(p, QRect(50, 108, 67, 20), Qt::AlignCenter,
                   QCoreApplication::translate("Web", "Pos."));
    ScriviAdattato(p, QRect(112, 108, 300, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   QCoreApplication::translate("Web", "Giocatore"));
    ScriviAdattato(p, QRect(529, 108, 200, 20), Qt::AlignRight | Qt::AlignVCenter,
                   QCoreApplication::translate("Web", "Punteggio"));

    for (int i = 0; i < 10; ++i) {
        const int y = CimeRighe[static_cast<size_t>(i)];
        // A dark band for the row, a shade lighter every other row.
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 ? QColor(8, 36, 14, 150) : QColor(8, 36, 14, 200));
        p.drawRoundedRect(QRectF(56, y - 2, 688, 37), 8, 8);
        // The rank sits on a medallion: gold for the first three, silver-green below.
        QRadialGradient g(QPointF(77, y + 10), 22);
        if (i < 3) {
            g.setColorAt(0, QColor(255, 240, 170));
            g.setColorAt(1, QColor(196, 154, 60));
        } else {
            g.setColorAt(0, QColor(226, 240, 214));
            g.setColorAt(1, QColor(150, 178, 140));
        }
        p.setBrush(g);
        p.setPen(QPen(QColor(70, 60, 20), 1));
        // The medallion is 36 x 34, centred near (83.5, y + 16.5). The gradient's centre at (77, y
        // + 10) lies up and to the left of that, giving a highlight.
        p.drawEllipse(QRectF(65.5, y - 0.5, 36, 34));
    }

    QFont piede = Arial(9);
    p.setFont(piede);
    p.setPen(QColor(200, 220, 190));
    ScriviAdattato(p, QRect(60, 556, 500, 36), Qt::AlignLeft | Qt::AlignVCenter,
                   QCoreApplication::translate("Web", "I dieci migliori punteggi di Quadrivo"));
    return img;
}

QImage PulsanteClassifica(bool acceso, int scala) {
    // Premultiplied alpha, filled transparent, so the corners outside the rounded button stay
    // see-through.
    QImage img = Immagine(85, 30, QImage::Format_ARGB32_Premultiplied, scala);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 30);
    if (acceso) {
        g.setColorAt(0, QColor(255, 244, 180));
        g.setColorAt(1, QColor(224, 176, 64));
    } else {
        g.setColorAt(0, QColor(226, 196, 120));
        g.setColorAt(1, QColor(150, 110, 40));
    }
    p.setBrush(g);
    p.setPen(QPen(QColor(70, 44, 8), 1.5));
    // Inset by 1 to 83 x 28, so the 1.5-pixel pen stays inside the 85 x 30 image.
    p.drawRoundedRect(QRectF(1, 1, 83, 28), 9, 9);
    QFont f = Arial(12, true);
    p.setFont(f);
    p.setPen(acceso ? QColor(90, 20, 0) : QColor(40, 24, 4));
    p.drawText(QRect(0, 0, 85, 30), Qt::AlignCenter, QCoreApplication::translate("Web", "Chiudi"));
    return img;
}

QImage SfondoInfo(int scala) {
    const QRect tutta(0, 0, 500, 500);
    QImage img = Immagine(tutta.width(), tutta.height(), QImage::Format_RGB32, scala);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Panno(p, tutta, QColor(46, 120, 58), QColor(12, 46, 20));
    Cornice(p, tutta);

    // The game's name is drawn without translation.
    Titolo(p, QRectF(0, 40, 500, 70), QStringLiteral("QUADRIVO"), 58);
    QFont sotto = Arial(13, true);
    sotto.setItalic(true);
    p.setFont(sotto);
    p.setPen(QColor(240, 228, 180));
    p.drawText(QRect(0, 112, 500, 26), Qt::AlignCenter,
               QCoreApplication::translate("Web", "Poker all'italiana"));

    // The emblem over the version: the four suits on a gold plate.
    p.setBrush(QColor(8, 36, 14, 180));
    p.setPen(QPen(Oro, 2));
    // The plate spans x 68 to 203, and the suits are centred at its middle, 135.5.
    p.drawRoundedRect(QRectF(68, 170, 135, 90), 10, 10);
    Semi(p, QPointF(135.5, 205), 24, 30, true);

    // A fan of the lowest straight flush: ace, seven, eight, nine, ten of hearts.
    const std::array<QString, 5> valori{QStringLiteral("A"), QStringLiteral("7"),
                                        QStringLiteral("8"), QStringLiteral("9"),
                                        QStringLiteral("10")};
    // The five bases run from x 296 to 384 in steps of 22, tilted -24 to 24 degrees in steps of
    // 12, all at y 300, so the middle card stands upright.
    for (int i = 0; i < 5; ++i)
        Carta(p, QPointF(340 + (i - 2) * 22, 300), (i - 2) * 12.0, valori[static_cast<size_t>(i)],
              1);

    QFont riga = Arial(10);
    p.setFont(riga);
    p.setPen(QColor(214, 230, 204));
    // The translated text carries its own line break, and word wrap keeps longer translations
    // inside the 420-pixel width.
    p.drawText(QRect(40, 330, 420, 80), Qt::AlignCenter | Qt::TextWordWrap,
               QCoreApplication::translate("Web", "Tu contro tre avversari al tavolo verde,\n"
                                                  "con un mazzo di trentadue carte."));
    return img;
}

} // namespace DisegniWeb
