#pragma once
// The focus ring of everything the game paints itself: a gold line with a dark edge, so it
// shows on the green felt, on the bank's wood and on the cards alike.

class QPainter;
class QRectF;

void DipingiAnelloFuoco(QPainter& p, const QRectF& intorno, double raggio = 6);
