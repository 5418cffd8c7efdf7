/*
 * Paints the table window's smaller pictures into QImages, each drawn in game pixels on a canvas
 * made by Immagine or Trasparente, with soft shadows from Ombra. The three round buttons share
 * Bottone for the raised disc, and each public button function adds its own white symbol on top.
 * Evidenziato reuses those same functions to make the lit 21 x 21 versions. DisegnaMazzo and
 * DisegnaSfondoTool take their scale from the image passed in through ScalaDi, while the rest take
 * it as an argument. Legno and the cloth loop in DisegnaSfondoMessaggio write device pixels
 * directly and map each back to game coordinates with Logico.
 */
#include "core/Ingranaggio.h"
#include "core/TestoAdattato.h"
#include "game/Carta.h"
#include "table/DisegniComuni.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

// The smaller pictures of the table window: the deck, the speech bubbles, the last-hand
// banner, the two round buttons and their highlights, the command-bar and message-panel
// backgrounds.

namespace Disegno {

namespace {

// Brass, shared by the last-hand banner's edge lines and the message panel's inner frame.
const QColor Ottone(214, 176, 92);

// Wood with its grain running across, for the panels; zona in game pixels.
void Legno(QImage& img, const QRect& zona, QColor base, uint32_t seme) {
    // seme chooses the noise sequence, so different panels get different grain from the same base
    // colour.
    Rumore r(seme);
    const int scala = ScalaDi(img);
    // QRect::bottom() is top + height - 1, hence the + 1 before scaling; with a zona 90 high and
    // scala 2 the loop covers device rows 0 to 179.
    for (int py = zona.top() * scala; py < (zona.bottom() + 1) * scala; ++py) {
        // Whole rows are written as QRgb, so img must be a 32-bit format; both callers pass RGB32
        // images.
        auto* riga = reinterpret_cast<QRgb*>(img.scanLine(py));
        const double y = Logico(py, scala);
        for (int px = zona.left() * scala; px < (zona.right() + 1) * scala; ++px) {
            const double x = Logico(px, scala);
            // v is a brightness factor near 1: the first sine makes bands along y whose phase
            // drifts with x, the second adds a finer ripple, and the noise breaks up regularity.
            const double v = 1.0 +
                             0.10 * std::sin(y * 0.85 + 3.2 * std::sin(x * 0.017 + y * 0.09)) +
                             0.05 * std::sin(y * 2.9 + x * 0.05) + 0.04 * r.Prossimo();
            // v can go above 1, so each channel is clamped; a red of 128 with v = 1.1 becomes 140.
            riga[px] = qRgb(std::clamp(static_cast<int>(base.red() * v), 0, 255),
                            std::clamp(static_cast<int>(base.green() * v), 0, 255),
                            std::clamp(static_cast<int>(base.blue() * v), 0, 255));
        }
    }
}

// QImage contents start uninitialised, so the fill gives every picture built on this a clear
// background.
QImage Trasparente(int w, int h, int scala) {
    QImage img = Immagine(w, h, QImage::Format_ARGB32_Premultiplied, scala);
    img.fill(Qt::transparent);
    return img;
}

// Draws a disc of radius 10 centred on c, which fits a 21 x 21 slot when c is (10.5, 10.5). Only
// the unlit form gets the drop shadow 1 px below; the lit one has a paler rim and a stronger glint
// instead. The gradient's centre sits up and left of c, so the light seems to come from there.
// save and restore leave the caller's painter state as it was.
void Bottone(QPainter& p, QPointF c, QColor chiaro, QColor scuro, bool evidenziato) {
    const double r = 10.0;
    p.save();
    p.setPen(Qt::NoPen);
    if (!evidenziato) {
        p.setBrush(QColor(0, 0, 0, 80));
        p.drawEllipse(c + QPointF(0, 1.0), r, r);
    }
    QRadialGradient g(c - QPointF(3, 4), r * 1.6);
    g.setColorAt(0, chiaro);
    g.setColorAt(1, scuro);
    p.setBrush(g);
    p.setPen(QPen(evidenziato ? QColor(255, 240, 200) : QColor(226, 196, 130), 1.0));
    // Inset by half the 1 px pen so the rim's outer edge stays within radius r.
    p.drawEllipse(c, r - 0.5, r - 0.5);
    // A glint on the upper half.
    QLinearGradient riflesso(c - QPointF(0, r), c);
    riflesso.setColorAt(0, QColor(255, 255, 255, evidenziato ? 110 : 70));
    riflesso.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(riflesso);
    // 14 wide and 10 high, starting 1.5 below the disc's top, so the glint spans the upper half
    // and fades out by the centre.
    p.drawEllipse(QRectF(c.x() - r + 3, c.y() - r + 1.5, 2 * r - 6, r));
    p.restore();
}

} // namespace

// A red disc with a white cross whose arms reach d = 3.6 from the centre on each axis; the lit
// form swaps in brighter reds.
void DisegnaBottoneEsci(QPainter& p, QPointF c, bool evidenziato) {
    if (evidenziato)
        Bottone(p, c, QColor(255, 120, 84), QColor(196, 40, 24), true);
    else
        Bottone(p, c, QColor(196, 64, 44), QColor(110, 20, 12), false);
    p.save();
    p.setPen(QPen(QColor(255, 255, 255), 2.2, Qt::SolidLine, Qt::RoundCap));
    const double d = 3.6;
    p.drawLine(c + QPointF(-d, -d), c + QPointF(d, d));
    p.drawLine(c + QPointF(-d, d), c + QPointF(d, -d));
    p.restore();
}

// A blue disc with a white "i": a dot 4.6 above the centre and a stem path traced below it.
void DisegnaBottoneAbout(QPainter& p, QPointF c, bool evidenziato) {
    if (evidenziato)
        Bottone(p, c, QColor(120, 190, 255), QColor(36, 104, 190), true);
    else
        Bottone(p, c, QColor(70, 124, 186), QColor(20, 50, 98), false);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(c + QPointF(0, -4.6), 1.6, 1.6);
    // The stem has a small flag at its top left and a wider foot, 5.2 across, at the bottom.
    QPainterPath asta;
    asta.moveTo(c + QPointF(-2.4, -1.6));
    asta.lineTo(c + QPointF(1.2, -1.6));
    asta.lineTo(c + QPointF(1.2, 4.0));
    asta.lineTo(c + QPointF(2.6, 4.0));
    asta.lineTo(c + QPointF(2.6, 5.6));
    asta.lineTo(c + QPointF(-2.6, 5.6));
    asta.lineTo(c + QPointF(-2.6, 4.0));
    asta.lineTo(c + QPointF(-1.2, 4.0));
    asta.lineTo(c + QPointF(-1.2, -0.2));
    asta.lineTo(c + QPointF(-2.4, -0.2));
    asta.closeSubpath();
    p.drawPath(asta);
    p.restore();
}

// A gear on green, the felt's own colour raised.
void DisegnaBottoneImpostazioni(QPainter& p, QPointF c, bool evidenziato) {
    if (evidenziato)
        Bottone(p, c, QColor(130, 220, 120), QColor(30, 130, 40), true);
    else
        Bottone(p, c, QColor(70, 160, 74), QColor(16, 70, 24), false);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(Ingranaggio(c, 6.4));
    p.restore();
}

namespace {
// A round button lit, as the pointer over it shows it, on a clear 21 x 21 picture.
QImage Evidenziato(int scala, void (*bottone)(QPainter&, QPointF, bool)) {
    // Centring at 10.5 puts the radius-10 disc fully inside the 21 px picture.
    QImage img = Trasparente(21, 21, scala);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    bottone(p, QPointF(10.5, 10.5), true);
    return img;
}
} // namespace

// DisegnaTavolo paints the unlit buttons at the same 21 px spacing; these return the lit forms as
// separate transparent pictures.
QImage DisegnaEvidenziaImpostazioni(int scala) {
    return Evidenziato(scala, DisegnaBottoneImpostazioni);
}

QImage DisegnaEvidenziaEsci(int scala) {
    return Evidenziato(scala, DisegnaBottoneEsci);
}

QImage DisegnaEvidenziaAbout(int scala) {
    return Evidenziato(scala, DisegnaBottoneAbout);
}

QImage DisegnaMazzo(const QImage& dorso) {
    // Transparent round the deck: it is shown at four places, each on different felt, and
    // its shadow falls on whichever lies under it.
    QImage img = Trasparente(84, 64, ScalaDi(dorso));
    // The deck lies across: a card turned a quarter, shrunk, with a few edges under it.
    const QRectF carta(4, 4, 74, 47);
    // Six edge layers, each stepped 0.7 right and 1.0 down, so the deepest sits 4.2 right and 6
    // below the top card.
    const int strati = 6;
    QPainterPath sagoma;
    // The outline used for the shadow is widened by that same 4.2 x 6, so the shadow covers the
    // whole stack.
    sagoma.addRoundedRect(carta.adjusted(0, 0, strati * 0.7, strati * 1.0), 4, 4);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(0, 0, Ombra(QSize(84, 64), sagoma.translated(2, 3), 5, 150, ScalaDi(img)));
    // Painted from the deepest layer up, so each nearer layer covers the one below; alternating
    // shades keep the edges apart.
    for (int i = strati; i >= 1; --i) {
        const QRectF strato = carta.translated(i * 0.7, i * 1.0);
        p.setPen(QPen(QColor(120, 120, 126), 0.7));
        p.setBrush(i % 2 ? QColor(244, 242, 236) : QColor(226, 224, 218));
        p.drawRoundedRect(strato, 4, 4);
    }
    QPainterPath cima;
    cima.addRoundedRect(carta, 4, 4);
    p.save();
    // Clipping to the top card's rounded rectangle rounds the corners of the card back.
    p.setClipPath(cima);
    // After turning 90 degrees about the card's centre, a back drawn 47 wide and 74 high fills the
    // 74 x 47 card lying across.
    p.translate(carta.center());
    p.rotate(90);
    const QSizeF girata(carta.height(), carta.width());
    p.drawImage(QRectF(-girata.width() / 2, -girata.height() / 2, girata.width(), girata.height()),
                dorso);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(96, 96, 104), 0.8));
    // The outline goes on last so it sits over the edges of the card back.
    p.drawRoundedRect(carta, 4, 4);
    return img;
}

// numero picks the tail: 1 and 2 curve down to the left, 2 reaching farther out, and any other
// value curves down to the right.
QImage DisegnaFumetto(int numero, int scala) {
    QImage img = Trasparente(212, 96, scala);
    // The 65 px body leaves the lower part of the 96 px picture for the tail and its shadow.
    const QRectF corpo(2.5, 1.5, 203, 65);
    // The tail points at the seat that speaks: seat 2 lies below left, seat 3 to the left,
    // seat 4 below right.
    QPainterPath coda;
    switch (numero) {
    case 1:
        coda.moveTo(38, 60);
        coda.quadTo(36, 80, 20, 93);
        coda.quadTo(50, 84, 66, 60);
        break;
    case 2:
        coda.moveTo(22, 58);
        coda.quadTo(16, 80, 3, 90);
        coda.quadTo(34, 82, 48, 60);
        break;
    default:
        coda.moveTo(146, 60);
        coda.quadTo(162, 84, 190, 93);
        coda.quadTo(174, 80, 172, 60);
        break;
    }
    coda.closeSubpath();
    QPainterPath forma;
    forma.addRoundedRect(corpo, 14, 14);
    // Uniting the tail with the body gives one outline, so the border passes no line where the two
    // join.
    forma = forma.united(coda);

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawImage(0, 0, Ombra(QSize(212, 96), forma.translated(1.5, 2.5), 4, 140, scala));
    // The gradient runs to the picture's foot, not the body's, so the tail takes the darkest tone.
    QLinearGradient fondo(0, corpo.top(), 0, 96);
    fondo.setColorAt(0, QColor(44, 58, 82, 240));
    fondo.setColorAt(1, QColor(16, 24, 38, 240));
    p.fillPath(forma, fondo);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(236, 222, 180), 1.6));
    p.drawPath(forma);
    p.setPen(QPen(QColor(255, 255, 255, 40), 1.0));
    // Inset 3 with corner radius 11, that is 14 - 3, so the inner highlight keeps corners
    // concentric with the body.
    p.drawRoundedRect(corpo.adjusted(3, 3, -3, -3), 11, 11);
    return img;
}

// A 136 x 22 ribbon whose two ends are notched 8 px inward, to x 128 on the right and x 8 on the
// left.
QImage DisegnaUltimaMano(int scala) {
    QImage img = Trasparente(136, 22, scala);
    QPainterPath nastro;
    nastro.moveTo(0, 1);
    nastro.lineTo(136, 1);
    nastro.lineTo(128, 11);
    nastro.lineTo(136, 21);
    nastro.lineTo(0, 21);
    nastro.lineTo(8, 11);
    nastro.closeSubpath();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient fondo(0, 1, 0, 21);
    fondo.setColorAt(0, QColor(200, 40, 48));
    fondo.setColorAt(0.5, QColor(160, 20, 32));
    fondo.setColorAt(1, QColor(112, 10, 20));
    p.fillPath(nastro, fondo);
    p.setPen(QPen(Ottone, 1.0));
    p.drawLine(QPointF(4, 3.5), QPointF(132, 3.5));
    p.drawLine(QPointF(4, 18.5), QPointF(132, 18.5));
    p.setPen(QColor(0, 0, 0, 120));
    // The width given to CarattereAdattato, 128, is the ribbon's 136 less one notch's depth.
    const QString ultima = QCoreApplication::translate("Tavolo", "Ultima mano");
    p.setFont(CarattereAdattato(Carattere(12, true), 128, ultima));
    // A translucent dark copy one pixel lower is drawn first and serves as the light text's
    // shadow.
    p.drawText(QRectF(0, 2, 136, 20), Qt::AlignCenter, ultima);
    p.setPen(QColor(255, 236, 176));
    p.drawText(QRectF(0, 1, 136, 20), Qt::AlignCenter, ultima);
    return img;
}

QImage DisegnaSfondoTool(const QImage& tavolo) {
    // The bar always stands at the same place, so it is painted on the felt it covers and
    // its shadow falls on that felt.
    const QRect posto(645, 560, 218, 90);
    const int scala = ScalaDi(tavolo);
    // Starts from the felt cut out of tavolo at posto, so the panel sits on the exact felt it
    // covers at that spot.
    QImage img = Ritaglio(tavolo, posto).convertToFormat(QImage::Format_RGB32);
    // 212 x 85 inside a 218 x 90 picture leaves felt at the right and foot for the shadow offset
    // by (3, 4).
    const QRectF pannello(0, 0, 212, 85);
    QPainterPath forma;
    forma.addRoundedRect(pannello, 6, 6);
    // The wood is grown on a separate image the size of posto, then clipped into the rounded panel
    // shape.
    QImage legno = Immagine(posto.width(), posto.height(), QImage::Format_RGB32, scala);
    Legno(legno, QRect(QPoint(0, 0), posto.size()), QColor(128, 70, 30), 5u);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawImage(0, 0, Ombra(posto.size(), forma.translated(3, 4), 5, 170, scala));
    p.save();
    p.setClipPath(forma);
    p.drawImage(0, 0, legno);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(236, 190, 120, 120), 1.0));
    p.drawRoundedRect(pannello.adjusted(1.5, 1.5, -1.5, -1.5), 5, 5);
    p.setPen(QPen(QColor(30, 14, 4), 1.0));
    p.drawRoundedRect(pannello.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    // The recess the three command lines sit in.
    const QRectF incavo(5, 5, 202, 75);
    p.fillRect(incavo, QColor(44, 20, 4));
    p.setPen(QPen(QColor(255, 220, 160, 90), 1.0));
    p.drawLine(QPointF(incavo.left(), incavo.bottom() + 0.5),
               QPointF(incavo.right(), incavo.bottom() + 0.5));
    p.drawLine(QPointF(incavo.right() + 0.5, incavo.top()),
               QPointF(incavo.right() + 0.5, incavo.bottom()));
    return img;
}

// The whole picture is grain-textured wood with seed 17, and the cloth loop then overwrites the
// inner rectangle.
QImage DisegnaSfondoMessaggio(int scala) {
    QImage img = Immagine(300, 230, QImage::Format_RGB32, scala);
    Legno(img, QRect(0, 0, 300, 230), QColor(118, 64, 28), 17u);
    // Dark green cloth inside the wooden frame, lit from above, with a fine grain. It runs
    // almost to the picture's foot, so its brass line passes below the buttons' row (192 to
    // 221); the panel's white border covers the rest of the wood there.
    const QRect panno(7, 7, 286, 221);
    Rumore r(31u);
    for (int py = panno.top() * scala; py < (panno.bottom() + 1) * scala; ++py) {
        auto* riga = reinterpret_cast<QRgb*>(img.scanLine(py));
        const double y = Logico(py, scala);
        for (int px = panno.left() * scala; px < (panno.right() + 1) * scala; ++px) {
            const double x = Logico(px, scala);
            // k is the distance from (150, 80) on an ellipse scaled by 220 across and 190 down,
            // capped at 1; colour fades from (30, 92, 50) at k = 0 to (10, 46, 26) at k = 1, the
            // value reached at (150, 270).
            const double dx = (x - 150.0) / 220.0;
            const double dy = (y - 80.0) / 190.0;
            const double k = std::min(1.0, std::sqrt(dx * dx + dy * dy));
            const double v = 1.0 + 0.06 * r.Prossimo();
            riga[px] =
                qRgb(static_cast<int>((30 - 20 * k) * v), static_cast<int>((92 - 46 * k) * v),
                     static_cast<int>((50 - 24 * k) * v));
        }
    }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF bordo(panno);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 140), 2.0));
    p.drawRect(bordo.adjusted(1, 1, -1, -1));
    p.setPen(QPen(Ottone, 1.0));
    p.drawRect(bordo.adjusted(4.5, 4.5, -4.5, -4.5));
    p.setPen(QPen(QColor(255, 220, 160, 110), 1.0));
    // A pale highlight along the picture's outer edge, and a dark line where the wood meets the
    // cloth.
    p.drawRect(QRectF(0.5, 0.5, 299, 229));
    p.setPen(QPen(QColor(30, 14, 4), 1.0));
    p.drawRect(QRectF(6.5, 6.5, 287, 222));
    return img;
}

} // namespace Disegno
