#pragma once
// Pieces shared by the files that paint the bank's artwork.

#include "core/Densita.h"
#include "core/Rumore.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <cstdint>

namespace DisegnoBanca {

// Liberation Sans (Arial's metrics), or its serif sister for engraved titles; in pixels.
QFont Carattere(qreal pixel, bool grassetto, bool graziato = false);
// The values on the ledger card: the names (line edits), the dates and the play time
// (labels), the balance. The card prints each caption on its value's line of text.
QFont CarattereNomi();
QFont CarattereDate();
QFont CarattereSaldo();
// The baseline of a value's text in its field, centred the way Qt centres it: a line edit
// keeps a pixel above and below, a label none.
int LineaDiBase(const QRect& campo, const QFont& font, bool casella);

// The colours the bank shares with the table: dark walnut, brass, green leather, ink.
inline const QColor Ottone(206, 166, 84);
inline const QColor OttoneScuro(120, 88, 30);
inline const QColor Inchiostro(28, 34, 62);
inline const QColor Seppia(110, 78, 40);
inline const QColor Carta(246, 238, 216);

// A soft shadow of a shape: black at the given opacity, blurred by about raggio pixels, in
// an image of the given size (game pixels) at the scale.
QImage Ombra(QSize dimensione, const QPainterPath& forma, int raggio, int opacita, int scala);

// The parts, each painted in its own file, at the scale given or at that of the counter's
// picture they are made from.
QImage DisegnaBancone(int scala = 1);
QImage DisegnaPannelloCodice(const QImage& bancone);
QImage DisegnaPannelloPrelievo(const QImage& bancone);
// A command plaque: 0 normal, 1 lit, 2 disabled.
QImage DisegnaPulsante(int indice, int stato, int scala = 1);
// A plaque's caption in the language chosen (0..7, as the plaques), the box it is engraved in
// and its full-size font; a caption wider than the box is engraved smaller.
QString Didascalia(int indice);
// The balance on the ledger card: Italian prints the euro sign on the card after the field and
// writes the bare amount in it; a language that puts the sign first writes "€1,250" in the
// field and the card has no sign.
bool EuroDopoIlSaldo();
QString TestoSaldo(int64_t saldo);
QRectF RiquadroDidascalia();
QFont CarattereDidascalia();
QImage DisegnaEvidenziaAbout(int scala = 1);
// The round "Informazioni" button, as the table has it.
void DisegnaBottoneAbout(class QPainter& p, QPointF centro, bool evidenziato);
// The round "Impostazioni" button beside it: a gear in the same brass.
QImage DisegnaEvidenziaImpostazioni(int scala = 1);
void DisegnaBottoneImpostazioni(class QPainter& p, QPointF centro, bool evidenziato);
// The round "Statistiche" button: three bars rising.
QImage DisegnaEvidenziaStatistiche(int scala = 1);
void DisegnaBottoneStatistiche(class QPainter& p, QPointF centro, bool evidenziato);

} // namespace DisegnoBanca
