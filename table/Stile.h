#pragma once
// Fonts and colours of the table's controls.

#include <QColor>
#include <QFont>

class QLabel;

// Arial at a size in points. Liberation Sans has Arial's metrics; the size is fixed in
// pixels (points at 96 dpi) because the controls are laid out in pixels and their texts
// must fit the same rectangles whatever the screen's resolution.
QFont Arial(int punti, bool grassetto = false);

// A label's text colour, and an opaque background when given one.
void ColoraEtichetta(QLabel* etichetta, const QColor& testo);
void ColoraEtichetta(QLabel* etichetta, const QColor& testo, const QColor& sfondo);
QColor ColoreTesto(const QLabel* etichetta);
QColor ColoreSfondo(const QLabel* etichetta);
