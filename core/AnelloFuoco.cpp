/*
 * Strokes one rounded rectangle twice, first wide in translucent dark brown, then narrower in gold
 * on top, so dark shows either side of the gold.
 */
#include "core/AnelloFuoco.h"

#include <QPainter>

void DipingiAnelloFuoco(QPainter& p, const QRectF& intorno, double raggio) {
    // save and restore leave the caller's pen, brush and render hints as they were.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    const QRectF r = intorno.adjusted(1.5, 1.5, -1.5, -1.5);
    p.setPen(QPen(QColor(40, 24, 6, 200), 3.5));
    p.drawRoundedRect(r, raggio, raggio);
    p.setPen(QPen(QColor(255, 214, 80), 2.0));
    p.drawRoundedRect(r, raggio, raggio);
    p.restore();
}
