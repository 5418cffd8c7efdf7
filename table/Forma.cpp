#include "table/Forma.h"

#include "table/ScalaTavolo.h"

#include <QPainter>
#include <QPainterPath>

Forma::Forma(Tipo tipo, const QColor& colore, int raggio, QWidget* genitore)
    : QWidget(genitore), tipo(tipo), colore(colore), raggio(raggio) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Forma::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double f = ScalaDi(this).Fattore();
    if (tipo == Piena) {
        p.setPen(Qt::NoPen);
        p.setBrush(colore);
        p.drawRoundedRect(QRectF(rect()), raggio * f, raggio * f);
    } else {
        // A 2-pixel line drawn inside the rectangle, so its whole width shows.
        p.setPen(QPen(colore, 2 * f));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(f, f, -f, -f), raggio * f, raggio * f);
    }
}

QRegion Forma::Sagoma() const {
    QPainterPath forma;
    // The outline's 2-pixel line lies inside the rectangle, its outer edge one pixel rounder.
    const double r = (tipo == Contorno ? raggio + 1 : raggio) * ScalaDi(this).Fattore();
    forma.addRoundedRect(QRectF(geometry()), r, r);
    return QRegion(forma.toFillPolygon().toPolygon());
}
