#include "app/Icona.h"

#include "table/DisegniComuni.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// A card seen from the front, centred on the origin, the given suit in its middle. Small
// icons get the suit alone: an index letter of two pixels would only be noise.
void Carta(QPainter& p, qreal w, qreal h, int seme, bool indice) {
    QPainterPath bordo;
    bordo.addRoundedRect(QRectF(-w / 2, -h / 2, w, h), w * 0.12, w * 0.12);
    p.setPen(QPen(QColor(70, 70, 80), qMax(1.0, w / 40)));
    QLinearGradient carta(0, -h / 2, 0, h / 2);
    carta.setColorAt(0, QColor(255, 255, 250));
    carta.setColorAt(1, QColor(228, 226, 214));
    p.setBrush(carta);
    p.drawPath(bordo);

    p.setPen(Qt::NoPen);
    p.setBrush(Disegno::ColoreSeme(seme));
    const qreal s = w * 0.62;
    p.drawPath(Disegno::FormaSeme(seme, QRectF(-s / 2, -s / 2 + h * 0.06, s, s)));
    if (indice) {
        p.setPen(Disegno::ColoreSeme(seme));
        p.setFont(Disegno::Carattere(h * 0.2, true, true));
        p.drawText(QRectF(-w / 2 + w * 0.06, -h / 2 + h * 0.02, w * 0.4, h * 0.24), Qt::AlignCenter,
                   QStringLiteral("A"));
    }
}

} // namespace

QImage DisegnaIcona(int lato) {
    QImage icona(lato, lato, QImage::Format_ARGB32_Premultiplied);
    icona.fill(Qt::transparent);
    QPainter p(&icona);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal l = lato;

    // The felt in its brass frame, as on the table.
    const QRectF fuori(l * 0.03, l * 0.03, l * 0.94, l * 0.94);
    QPainterPath cornice;
    cornice.addRoundedRect(fuori, l * 0.2, l * 0.2);
    QLinearGradient ottone(0, 0, 0, l);
    ottone.setColorAt(0, QColor(236, 204, 124));
    ottone.setColorAt(1, QColor(150, 110, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(ottone);
    p.drawPath(cornice);
    const qreal bordo = qMax(1.0, l * 0.045);
    QPainterPath panno;
    panno.addRoundedRect(fuori.adjusted(bordo, bordo, -bordo, -bordo), l * 0.17, l * 0.17);
    QRadialGradient verde(l * 0.5, l * 0.42, l * 0.6);
    verde.setColorAt(0, QColor(38, 140, 70));
    verde.setColorAt(1, QColor(8, 70, 32));
    p.setBrush(verde);
    p.drawPath(panno);

    // Two cards in a fan: the ace of spades behind, the ace of hearts in front.
    const bool indice = lato >= 48;
    const qreal w = l * 0.4, h = l * 0.58;
    p.save();
    p.translate(l * 0.36, l * 0.52);
    p.rotate(-16);
    Carta(p, w, h, 4, indice);
    p.restore();
    p.save();
    p.translate(l * 0.64, l * 0.5);
    p.rotate(12);
    Carta(p, w, h, 1, indice);
    p.restore();
    return icona;
}
