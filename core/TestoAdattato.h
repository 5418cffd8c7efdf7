#pragma once
// Captions painted into pictures keep to their box in every language: a translation longer
// than the box is wide gets a smaller font, down to a floor, instead of spilling over the
// picture's edge or under its neighbour.

#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

// True when every line of testo (split at '\n') is no wider than larghezza in f.
bool TestoEntra(const QFont& f, qreal larghezza, const QString& testo);
// f, or f reduced until testo fits larghezza; never below minimo times f's size.
QFont CarattereAdattato(const QFont& f, qreal larghezza, const QString& testo, qreal minimo = 0.6);
// Paints testo in r with the painter's font adapted to r's width.
void ScriviAdattato(QPainter& p, const QRectF& r, int allineamento, const QString& testo);
