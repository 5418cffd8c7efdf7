/*
 * Shrinks a font until every line of a caption fits a width, then paints with it. ScriviAdattato
 * asks CarattereAdattato for the font, and CarattereAdattato steps the size down, testing each
 * step with TestoEntra.
 */
#include "core/TestoAdattato.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

bool TestoEntra(const QFont& f, qreal larghezza, const QString& testo) {
    const QFontMetricsF m(f);
    for (const QString& riga : testo.split(QLatin1Char('\n'))) {
        if (m.horizontalAdvance(riga) > larghezza)
            return false;
    }
    return true;
}

QFont CarattereAdattato(const QFont& f, qreal larghezza, const QString& testo, qreal minimo) {
    QFont adattato = f;
    const bool pixel = f.pixelSize() > 0;
    // A font sized in pixels has no point size, so the step unit follows how the size was set. For
    // example, 12 points with minimo 0.6 has a floor of 7.2 and tries 12, 11.5, … 7.5.
    const qreal pieno = pixel ? f.pixelSize() : f.pointSizeF();
    // A pixel (or half a point) at a time: the text is short, the steps a few dozen at most.
    for (qreal misura = pieno; misura >= pieno * minimo; misura -= pixel ? 1.0 : 0.5) {
        if (pixel)
            adattato.setPixelSize(static_cast<int>(misura));
        else
            adattato.setPointSizeF(misura);
        if (TestoEntra(adattato, larghezza, testo))
            return adattato;
    }
    // When no size fits, the last and smallest size tried is returned.
    return adattato;
}

void ScriviAdattato(QPainter& p, const QRectF& r, int allineamento, const QString& testo) {
    const QFont prima = p.font();
    p.setFont(CarattereAdattato(prima, r.width(), testo));
    p.drawText(r, allineamento, testo);
    // The painter's own font is put back, so later drawing with p is unaffected.
    p.setFont(prima);
}
