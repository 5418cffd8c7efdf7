#pragma once
// The gear of the "Impostazioni" buttons, one shape for the table and the bank.

#include <QPainterPath>

// A gear of eight teeth centred on c, its teeth reaching r, with a round hole.
QPainterPath Ingranaggio(QPointF c, double r);
