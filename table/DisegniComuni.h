#pragma once
// Pieces shared by the files that paint the artwork: the card outline every card picture
// and mask agree on, the suit shapes, colours, fonts and soft shadows.

#include "core/Densita.h"
#include "core/Rumore.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <cstdint>

namespace Disegno {

// True where pixel (x, y) of a 78 x 122 card (at the scale: 156 x 244 at 2) lies inside the
// card's rounded outline. The faces, the back, the mask and the selection all come from
// this one test, so the mask matches the black corners of the cards pixel for pixel.
bool DentroCarta(int x, int y, int scala = 1);
// True for an inside pixel within one game pixel of the outline (the card's thin edge).
bool BordoCarta(int x, int y, int scala = 1);
// Black outside the outline and the edge colour on it; the card's inside is kept.
void RitagliaCarta(QImage& carta, QColor bordo);

// Suit shape filling the box: 1 hearts, 2 diamonds, 3 clubs, 4 spades.
QPainterPath FormaSeme(int seme, const QRectF& box);
// Red suits are pure red, black suits near black.
QColor ColoreSeme(int seme);
inline bool SemeRosso(int seme) {
    return seme == 1 || seme == 2;
}

// Liberation Sans stands in for Arial; the serif face gives the card indices their look.
QFont Carattere(qreal pixel, bool grassetto, bool graziato = false);

// A soft shadow of a shape: black with the given opacity, blurred by about raggio pixels,
// as an image the size of dimensione at the scale.
QImage Ombra(QSize dimensione, const QPainterPath& forma, int raggio, int opacita, int scala = 1);

// Parts of the artwork, each painted in its own file.
// Each at the scale given, or at the scale of the picture it is made from.
QImage DisegnaTavolo(int scala = 1);
QImage DisegnaFacce(int scala = 1);
QImage DisegnaDorso(int scala = 1);
QImage DisegnaMaschera(int scala = 1);
QImage DisegnaSelezione(int scala = 1);
// The court figure (valore 11..13) of a face, painted on the 78 x 122 card.
void DisegnaFigura(class QPainter& p, int valore, int seme);
QImage DisegnaMazzo(const QImage& dorso);
QImage DisegnaFumetto(int numero, int scala = 1);
QImage DisegnaUltimaMano(int scala = 1);
QImage DisegnaEvidenziaEsci(int scala = 1);
QImage DisegnaEvidenziaAbout(int scala = 1);
QImage DisegnaEvidenziaImpostazioni(int scala = 1);
QImage DisegnaSfondoTool(const QImage& tavolo);
QImage DisegnaSfondoMessaggio(int scala = 1);
// The round buttons at the top right, on the table (evidenziato: the hover picture).
void DisegnaBottoneEsci(QPainter& p, QPointF centro, bool evidenziato);
void DisegnaBottoneAbout(QPainter& p, QPointF centro, bool evidenziato);
void DisegnaBottoneImpostazioni(QPainter& p, QPointF centro, bool evidenziato);

} // namespace Disegno
