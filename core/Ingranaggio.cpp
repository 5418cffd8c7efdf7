#include "core/Ingranaggio.h"

#include <cmath>
#include <numbers>

QPainterPath Ingranaggio(QPointF c, double r) {
    constexpr int Denti = 8;
    const double interno = r * 0.72;
    QPainterPath ruota;
    // Each tooth is a quarter of its step at full radius, flanked by slopes to the rim.
    for (int i = 0; i < Denti * 4; ++i) {
        const double angolo = (i - 0.5) * std::numbers::pi * 2 / (Denti * 4);
        const double raggio = (i % 4 == 1 || i % 4 == 2) ? r : interno;
        const QPointF punto = c + QPointF(std::cos(angolo), std::sin(angolo)) * raggio;
        if (i == 0)
            ruota.moveTo(punto);
        else
            ruota.lineTo(punto);
    }
    ruota.closeSubpath();
    QPainterPath foro;
    foro.addEllipse(c, r * 0.32, r * 0.32);
    return ruota.subtracted(foro);
}
