/*
 * Paints the jack, queen and king pictures onto a card. DisegnaFigura takes colours from ColoriDi,
 * then for each half of the Cornice panel clips to that half, moves to its corner and calls Re for
 * value 13, Donna for 12 or Fante for anything else; the second pass first turns the painter 180
 * degrees about the card's centre. Each figure paints back to front, laying its props around the
 * shared Busto, Collo and Viso. Riempi gives every filled shape the same dark outline with round
 * joins. The frame lines are drawn last, after the clip is dropped.
 */
#include "table/DisegniComuni.h"
#include "table/Disposizione.h"

#include <QPainter>
#include <cmath>

// The jack, queen and king: a bust in a framed panel, drawn once in the upper half and
// again upside down in the lower half, as on real court cards. Coordinates of the bust are
// those of the half panel, 47 x 54.5 pixels.

namespace Disegno {

namespace {

// 109 high, so each half is 54.5, matching the bust's coordinate space.
const QRectF Cornice(15.5, 6.5, 47, 109);
const QColor Contorno(24, 20, 20);
const QColor Oro(236, 186, 44);
const QColor OroScuro(176, 124, 22);
const QColor Rosso(214, 26, 34);
const QColor Blu(36, 72, 168);
const QColor NeroAbito(40, 40, 48);
const QColor Pelle(250, 218, 182);
const QColor Bianco(255, 255, 255);

// Veste fills the body and, on the jack, the beret's brim; Mantello fills the cloak and the
// beret's crown; Capelli fills hair and the king's beard.
struct Colori {
    QColor Veste;
    QColor Mantello;
    QColor Capelli;
};

// seme is expected in 1 to 4, since it indexes the four-entry tables as seme - 1.
Colori ColoriDi(int valore, int seme) {
    // Each suit dresses its court differently, so the twelve figures are told apart at a
    // glance.
    const QColor capelli[4] = {QColor(222, 168, 58), QColor(128, 74, 36), QColor(70, 44, 26),
                               QColor(196, 110, 40)};
    const QColor barba[4] = {QColor(150, 92, 40), QColor(214, 176, 90), QColor(70, 46, 28),
                             QColor(120, 120, 128)};
    // Kings take the beard table, so the king of suit 1 gets (150, 92, 40) where the queen and
    // jack get (222, 168, 58).
    const QColor capello = valore == 13 ? barba[seme - 1] : capelli[seme - 1];
    // Suits 1 and 2 swap red and blue; suits 3 and 4 both wear a dark cloak, and default also
    // catches any seme outside 1 to 3.
    switch (seme) {
    case 1:
        return {Rosso, Blu, capello};
    case 2:
        return {Blu, Rosso, capello};
    case 3:
        return {Rosso, NeroAbito, capello};
    default:
        return {Blu, NeroAbito, capello};
    }
}

// The pen and brush stay set afterwards, so callers that stroke plain lines set their own pen
// first.
void Riempi(QPainter& p, const QPainterPath& forma, const QColor& colore, qreal tratto = 0.6) {
    p.setPen(QPen(Contorno, tratto, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colore);
    p.drawPath(forma);
}

QPainterPath Ellisse(QPointF c, qreal rx, qreal ry) {
    QPainterPath f;
    f.addEllipse(c, rx, ry);
    return f;
}

// Closing the subpath makes the outline join the last point back to the first.
QPainterPath Poligono(std::initializer_list<QPointF> punti) {
    QPainterPath f;
    f.addPolygon(QPolygonF(punti));
    f.closeSubpath();
    return f;
}

void Busto(QPainter& p, const Colori& c) {
    // Square shoulders and straight sides: the two halves meet as one standing figure.
    QPainterPath veste;
    // The vest runs down to y 56, past the half panel's 54.5, so the clip cuts it straight where
    // the two halves meet.
    veste.moveTo(2.5, 56);
    veste.lineTo(3.5, 44);
    veste.cubicTo(4.5, 38.5, 9, 36.5, 15, 35);
    veste.lineTo(19.5, 32);
    veste.lineTo(27.5, 32);
    veste.lineTo(32, 35);
    veste.cubicTo(38, 36.5, 42.5, 38.5, 43.5, 44);
    veste.lineTo(44.5, 56);
    veste.closeSubpath();
    Riempi(p, veste, c.Veste);

    // The cloak over both shoulders, edged in gold.
    QPainterPath sinistro;
    // The cloak pieces retrace the vest's outer shoulder curves, so they sit exactly over them;
    // only their inner edges are new.
    sinistro.moveTo(2.5, 56);
    sinistro.lineTo(3.5, 44);
    sinistro.cubicTo(4.5, 38.5, 9, 36.5, 15, 35);
    sinistro.cubicTo(12.5, 42, 12.5, 49, 13.5, 56);
    sinistro.closeSubpath();
    QPainterPath destro;
    destro.moveTo(44.5, 56);
    destro.lineTo(43.5, 44);
    destro.cubicTo(42.5, 38.5, 38, 36.5, 32, 35);
    destro.cubicTo(34.5, 42, 34.5, 49, 33.5, 56);
    destro.closeSubpath();
    Riempi(p, sinistro, c.Mantello);
    Riempi(p, destro, c.Mantello);
    p.setPen(QPen(Oro, 1.3));
    p.setBrush(Qt::NoBrush);
    QPainterPath orlo;
    // The gold edge follows each cloak's inner edge a little inside it.
    orlo.moveTo(15, 35.8);
    orlo.cubicTo(13.2, 42, 13.2, 49, 14.1, 55);
    orlo.moveTo(32, 35.8);
    orlo.cubicTo(33.8, 42, 33.8, 49, 32.9, 55);
    p.drawPath(orlo);
    // A fold line on each sleeve.
    p.setPen(QPen(QColor(0, 0, 0, 70), 0.7));
    p.drawLine(QPointF(7.5, 42), QPointF(7.0, 55));
    p.drawLine(QPointF(39.5, 42), QPointF(40.0, 55));
}

// Centred on x 23.5, half of the panel's 47 width; labbraRosse gives the queen pure red lips and
// the others a duller red.
void Viso(QPainter& p, bool labbraRosse) {
    Riempi(p, Ellisse({23.5, 21}, 6.2, 7.6), Pelle);
    p.setPen(Qt::NoPen);
    p.setBrush(Contorno);
    p.drawEllipse(QPointF(21.2, 20.2), 0.8, 0.65);
    p.drawEllipse(QPointF(25.8, 20.2), 0.8, 0.65);
    p.setPen(QPen(Contorno, 0.5));
    p.drawLine(QPointF(20.0, 18.6), QPointF(22.2, 18.3));
    p.drawLine(QPointF(24.8, 18.3), QPointF(27.0, 18.6));
    QPainterPath naso;
    naso.moveTo(23.6, 20.6);
    naso.lineTo(23.0, 23.6);
    naso.lineTo(24.2, 23.8);
    p.setBrush(Qt::NoBrush);
    p.drawPath(naso);
    p.setPen(QPen(labbraRosse ? Rosso : QColor(170, 60, 50), 0.8));
    p.drawLine(QPointF(22.3, 25.6), QPointF(24.7, 25.6));
    // A touch of colour on the cheeks.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 150, 130, 90));
    p.drawEllipse(QPointF(20.3, 23.0), 1.4, 0.9);
    p.drawEllipse(QPointF(26.7, 23.0), 1.4, 0.9);
}

// Drawn before Viso wherever both are used, so the face covers the top of the neck.
void Collo(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Pelle);
    p.drawRect(QRectF(21, 27, 5, 7));
}

void Re(QPainter& p, const Colori& c) {
    // The sword behind the shoulder, held upright.
    Riempi(p, Poligono({{38.0, 6.0}, {39.2, 2.0}, {40.4, 6.0}, {40.4, 38.0}, {38.0, 38.0}}),
           QColor(214, 220, 230));
    // A grey centre line along the blade.
    p.setPen(QPen(QColor(150, 156, 170), 0.5));
    p.drawLine(QPointF(39.2, 6), QPointF(39.2, 37));
    Busto(p, c);
    // Ermine across the chest.
    Riempi(p, Poligono({{13.5, 44}, {33.5, 44}, {34, 48.5}, {13, 48.5}}), Bianco);
    p.setPen(Qt::NoPen);
    p.setBrush(Contorno);
    // Five ermine spots, at x 16, 20.2, 24.4, 28.6 and 32.8.
    for (double x = 16; x < 33; x += 4.2)
        p.drawEllipse(QPointF(x, 46.3), 0.7, 1.0);
    Riempi(p, Poligono({{22, 33}, {25, 33}, {25.4, 44}, {21.6, 44}}), Oro);
    Collo(p);
    // Hair behind, then the face, then the beard over the chin.
    Riempi(p, Ellisse({23.5, 19}, 7.4, 7.2), c.Capelli);
    Viso(p, false);
    QPainterPath barba;
    // The beard's outer edge runs from the cheeks down to a point at y 35; its inner edge follows
    // the jaw at 27.2 and leaves the mouth free.
    barba.moveTo(17.6, 21);
    barba.cubicTo(17.6, 30.5, 21, 34.5, 23.5, 35);
    barba.cubicTo(26, 34.5, 29.4, 30.5, 29.4, 21);
    barba.cubicTo(28.6, 25.5, 26.2, 27.2, 23.5, 27.2);
    barba.cubicTo(20.8, 27.2, 18.4, 25.5, 17.6, 21);
    barba.closeSubpath();
    Riempi(p, barba, c.Capelli);
    QPainterPath baffi;
    baffi.moveTo(23.5, 24.6);
    baffi.cubicTo(22, 24, 20.2, 24.6, 19.6, 26.2);
    baffi.cubicTo(21, 25.4, 22.4, 25.6, 23.5, 25.6);
    baffi.cubicTo(24.6, 25.6, 26, 25.4, 27.4, 26.2);
    baffi.cubicTo(26.8, 24.6, 25, 24, 23.5, 24.6);
    Riempi(p, baffi, c.Capelli, 0.4);
    // The crown.
    Riempi(p,
           Poligono({{16.2, 13.5},
                     {16.6, 4.5},
                     {20.0, 9.5},
                     {23.5, 2.8},
                     {27.0, 9.5},
                     {30.4, 4.5},
                     {30.8, 13.5}}),
           Oro);
    // The dark band is painted over the crown's base.
    Riempi(p, Poligono({{16.0, 11.2}, {31.0, 11.2}, {31.0, 14.4}, {16.0, 14.4}}), OroScuro);
    for (QPointF punta : {QPointF(16.6, 4.2), QPointF(23.5, 2.4), QPointF(30.4, 4.2)})
        Riempi(p, Ellisse(punta, 1.1, 1.1), Oro, 0.4);
    Riempi(p, Ellisse({23.5, 12.8}, 1.2, 1.1), Rosso, 0.4);
    Riempi(p, Ellisse({19.2, 12.8}, 0.9, 0.9), Blu, 0.4);
    Riempi(p, Ellisse({27.8, 12.8}, 0.9, 0.9), Blu, 0.4);
    // The hand on the hilt.
    Riempi(p, Poligono({{35.2, 38.0}, {43.2, 38.0}, {43.2, 39.8}, {35.2, 39.8}}), Oro, 0.5);
    Riempi(p, Ellisse({39.2, 43.2}, 2.8, 3.2), Pelle, 0.5);
    Riempi(p, Ellisse({39.2, 48.0}, 1.5, 1.5), Oro, 0.4);
}

void Donna(QPainter& p, const Colori& c) {
    // Long hair falls behind the shoulders.
    QPainterPath chioma;
    // Drawn before the bust so the gown covers the lower part of the hair.
    chioma.moveTo(16.4, 15);
    chioma.cubicTo(13.6, 24, 14.2, 31, 11.4, 38);
    chioma.lineTo(35.6, 38);
    chioma.cubicTo(32.8, 31, 33.4, 24, 30.6, 15);
    chioma.cubicTo(29, 10.4, 18, 10.4, 16.4, 15);
    chioma.closeSubpath();
    Riempi(p, chioma, c.Capelli);
    Busto(p, c);
    // Lace at the neckline and a pendant.
    Riempi(p, Poligono({{16.5, 35.5}, {23.5, 45}, {30.5, 35.5}, {28, 33}, {19, 33}}), Bianco);
    Collo(p);
    p.setPen(QPen(Oro, 1.0));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree: the arc starts at 200 degrees and spans 140, so it
    // hangs under the neck as a necklace.
    p.drawArc(QRectF(19.5, 27, 8, 9), 200 * 16, 140 * 16);
    Riempi(p, Ellisse({23.5, 36.4}, 1.3, 1.5), Rosso, 0.4);
    Viso(p, true);
    // A fringe over the forehead.
    QPainterPath frangia;
    frangia.moveTo(17.4, 19);
    frangia.cubicTo(17.6, 13.2, 29.4, 13.2, 29.6, 19);
    frangia.cubicTo(27, 15.8, 20, 15.8, 17.4, 19);
    Riempi(p, frangia, c.Capelli, 0.4);
    // The tiara.
    Riempi(p,
           Poligono({{17.6, 14.2},
                     {18.2, 8.6},
                     {20.8, 11.2},
                     {23.5, 6.4},
                     {26.2, 11.2},
                     {28.8, 8.6},
                     {29.4, 14.2}}),
           Oro);
    for (QPointF punta : {QPointF(18.2, 8.2), QPointF(23.5, 6.0), QPointF(28.8, 8.2)})
        Riempi(p, Ellisse(punta, 0.9, 0.9), Bianco, 0.4);
    Riempi(p, Ellisse({23.5, 12.4}, 1.0, 1.0), Blu, 0.4);
    // A rose held up in the hand.
    p.setPen(QPen(QColor(40, 116, 52), 1.2));
    p.drawLine(QPointF(38.6, 52), QPointF(37.4, 33));
    Riempi(p, Ellisse({35.4, 40}, 2.2, 1.0), QColor(60, 150, 70), 0.4);
    // Five petals 72 degrees apart, each 2.2 from the rose's centre at (37.4, 31), with a gold
    // heart painted over them.
    for (int i = 0; i < 5; ++i) {
        const double a = i * 72.0 * M_PI / 180.0;
        Riempi(p, Ellisse({37.4 + 2.2 * std::cos(a), 31.0 + 2.2 * std::sin(a)}, 1.9, 1.9), Rosso,
               0.4);
    }
    Riempi(p, Ellisse({37.4, 31.0}, 1.4, 1.4), Oro, 0.4);
    Riempi(p, Ellisse({38.4, 45.0}, 2.6, 3.0), Pelle, 0.5);
}

void Fante(QPainter& p, const Colori& c) {
    // The halberd, upright beside him.
    p.setPen(QPen(Contorno, 2.6));
    // The shaft is stroked twice, first wide and dark, then narrower in brown, so it shows a dark
    // outline.
    p.drawLine(QPointF(40.5, 5), QPointF(40.5, 56));
    p.setPen(QPen(QColor(164, 108, 52), 1.6));
    p.drawLine(QPointF(40.5, 5), QPointF(40.5, 56));
    Riempi(p, Poligono({{40.5, 0.5}, {42.0, 5.0}, {39.0, 5.0}}), QColor(214, 220, 230), 0.5);
    QPainterPath scure;
    scure.moveTo(41.2, 6.5);
    scure.cubicTo(46, 5.5, 46.5, 9.5, 46.2, 14);
    scure.cubicTo(44.5, 12, 42.8, 11.6, 41.2, 12.2);
    scure.closeSubpath();
    Riempi(p, scure, QColor(214, 220, 230), 0.5);
    Riempi(p, Poligono({{39.8, 8}, {35.6, 9.6}, {39.8, 11}}), QColor(214, 220, 230), 0.5);
    Busto(p, c);
    // A doublet with gold stripes under a white ruff.
    p.setPen(QPen(Oro, 1.1));
    // The stripes fan out downward: each lower end moves 0.15 of its offset from 23.5, so 19.5
    // ends at 18.9 and 27.5 at 28.1.
    for (double x : {19.5, 23.5, 27.5})
        p.drawLine(QPointF(x, 37), QPointF(x + (x - 23.5) * 0.15, 55));
    Collo(p);
    Riempi(p, Ellisse({23.5, 33.6}, 7.6, 2.4), Bianco);
    p.setPen(QPen(QColor(150, 150, 160), 0.4));
    // Seven pleat lines, from x 17.5 to 29.5 every 2.
    for (double x = 17.5; x < 30; x += 2.0)
        p.drawLine(QPointF(x, 32.2), QPointF(x + 0.4, 35.0));
    // Curls at the sides, the face, then the beret with its feather.
    Riempi(p, Ellisse({17.6, 21.5}, 2.4, 4.4), c.Capelli);
    Riempi(p, Ellisse({29.4, 21.5}, 2.4, 4.4), c.Capelli);
    Viso(p, false);
    QPainterPath piuma;
    // The feather comes before the beret so the beret covers its base.
    piuma.moveTo(27, 12);
    piuma.cubicTo(31, 4, 36, 2, 38.5, 3.5);
    piuma.cubicTo(35, 5, 31.5, 8.5, 29, 13);
    piuma.closeSubpath();
    Riempi(p, piuma, Bianco, 0.5);
    // The crown in the cloak's colour, then a wider, flatter brim in the vest's colour, then a
    // gold button.
    Riempi(p, Ellisse({23.5, 11.6}, 6.6, 4.2), c.Mantello);
    Riempi(p, Ellisse({22.6, 14.4}, 9.8, 2.4), c.Veste);
    Riempi(p, Ellisse({28.5, 13.2}, 1.1, 1.1), Oro, 0.4);
}

} // namespace

void DisegnaFigura(QPainter& p, int valore, int seme) {
    const Colori colori = ColoriDi(valore, seme);
    const QPointF centro(LarghezzaCarta / 2.0, AltezzaCarta / 2.0);
    // For the second half the painter is turned 180 degrees about the card's centre, so the same
    // clip and offset land on the lower half, upside down.
    for (int meta = 0; meta < 2; ++meta) {
        p.save();
        if (meta == 1) {
            p.translate(centro);
            p.rotate(180);
            p.translate(-centro);
        }
        // The clip keeps each pass within its own half and trims the bust drawn past 54.5.
        p.setClipRect(QRectF(Cornice.x(), Cornice.y(), Cornice.width(), Cornice.height() / 2));
        p.translate(Cornice.topLeft());
        if (valore == 13)
            Re(p, colori);
        else if (valore == 12)
            Donna(p, colori);
        else
            Fante(p, colori);
        // The suit beside the head.
        p.fillPath(FormaSeme(seme, QRectF(2.5, 3.0, 8.0, 9.0)), ColoreSeme(seme));
        // restore drops the clip and the turn before the next pass and before the frame.
        p.restore();
    }
    // The panel's frame: a gold line inside a dark one, and the line between the halves.
    p.setBrush(Qt::NoBrush);
    // Drawn after the loop, so the frame is unclipped and covers the whole panel.
    p.setPen(QPen(Oro, 1.0));
    p.drawRect(Cornice.adjusted(1, 1, -1, -1));
    p.setPen(QPen(Contorno, 1.0));
    p.drawRect(Cornice);
    p.setPen(QPen(Contorno, 0.8));
    // The dividing line crosses the panel at the card's middle height.
    p.drawLine(QPointF(Cornice.left(), centro.y()), QPointF(Cornice.right(), centro.y()));
}

} // namespace Disegno
