#include "bank/GraficoSaldo.h"

#include "bank/DisegniBanca.h"
#include "core/Formato.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

// Room for the amounts on the left and the match numbers below.
constexpr qreal MargineSinistro = 64, MargineDestro = 14, MargineAlto = 14, MargineBasso = 24;

} // namespace

GraficoSaldo::GraficoSaldo(QWidget* genitore) : QWidget(genitore) {
    setAccessibleName(QCoreApplication::translate("Statistiche", "Saldo dopo ogni partita"));
    setMinimumSize(240, 140);
}

void GraficoSaldo::ImpostaSaldi(std::vector<int64_t> s) {
    saldi = std::move(s);
    minimo = massimo = 0;
    if (!saldi.empty()) {
        const auto [lo, hi] = std::minmax_element(saldi.begin(), saldi.end());
        // The axis starts at zero unless the balance went below it.
        minimo = std::min<int64_t>(0, *lo);
        massimo = std::max<int64_t>(*hi, minimo + 1);
    }
    setAccessibleDescription(
        saldi.empty() ? QCoreApplication::translate("Statistiche", "Nessuna partita conclusa")
                      : QCoreApplication::translate("Statistiche", "%1 partite, ultimo saldo %2 €")
                            .arg(saldi.size())
                            .arg(FormatoImporto(saldi.back())));
    update();
}

QRectF GraficoSaldo::Area() const {
    return QRectF(MargineSinistro, MargineAlto, width() - MargineSinistro - MargineDestro,
                  height() - MargineAlto - MargineBasso);
}

QPointF GraficoSaldo::Punto(size_t i) const {
    const QRectF a = Area();
    const qreal x = saldi.size() < 2 ? a.center().x()
                                     : a.left() + a.width() * static_cast<qreal>(i) /
                                                      static_cast<qreal>(saldi.size() - 1);
    const qreal quota =
        static_cast<qreal>(saldi[i] - minimo) / static_cast<qreal>(massimo - minimo);
    return {x, a.bottom() - a.height() * quota};
}

// With more matches than pixel columns, each column keeps its lowest and its highest
// balance, in the order they came: the line reaches as high and as low as before, and the
// painter is not asked to draw thousands of segments into a few hundred pixels.
std::vector<size_t> GraficoSaldo::Tracciato(size_t colonne) const {
    std::vector<size_t> punti;
    colonne = std::max<size_t>(colonne, 1);
    if (saldi.size() <= 2 * colonne) {
        for (size_t i = 0; i < saldi.size(); ++i)
            punti.push_back(i);
        return punti;
    }
    size_t inizio = 0;
    for (size_t c = 0; c < colonne; ++c) {
        const size_t fine = (c + 1) * saldi.size() / colonne;
        if (fine <= inizio)
            continue;
        size_t basso = inizio, alto = inizio;
        for (size_t k = inizio; k < fine; ++k) {
            if (saldi[k] < saldi[basso])
                basso = k;
            if (saldi[k] > saldi[alto])
                alto = k;
        }
        punti.push_back(std::min(basso, alto));
        if (basso != alto)
            punti.push_back(std::max(basso, alto));
        inizio = fine;
    }
    if (punti.back() != saldi.size() - 1)
        punti.push_back(saldi.size() - 1);
    return punti;
}

void GraficoSaldo::paintEvent(QPaintEvent*) {
    using namespace DisegnoBanca;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The card.
    p.setPen(QPen(OttoneScuro, 1));
    p.setBrush(Carta);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);

    const QRectF a = Area();
    p.setFont(Carattere(11, false));
    if (saldi.empty()) {
        p.setPen(Seppia);
        p.drawText(rect(), Qt::AlignCenter,
                   QCoreApplication::translate("Statistiche", "Nessuna partita conclusa"));
        return;
    }
    // Ruled lines with their amounts: bottom, middle, top.
    for (int k = 0; k <= 2; ++k) {
        const qreal y = a.bottom() - a.height() * k / 2.0;
        const int64_t valore = minimo + (massimo - minimo) * k / 2;
        p.setPen(QPen(QColor(Seppia.red(), Seppia.green(), Seppia.blue(), 70), 1));
        p.drawLine(QPointF(a.left(), y), QPointF(a.right(), y));
        p.setPen(Seppia);
        p.drawText(QRectF(0, y - 8, MargineSinistro - 8, 16), Qt::AlignRight | Qt::AlignVCenter,
                   FormatoImporto(valore));
    }
    // The zero line in ink, when the balance went below it.
    if (minimo < 0) {
        const qreal y0 = a.bottom() - a.height() * static_cast<qreal>(-minimo) /
                                          static_cast<qreal>(massimo - minimo);
        p.setPen(QPen(Inchiostro, 1, Qt::DashLine));
        p.drawLine(QPointF(a.left(), y0), QPointF(a.right(), y0));
    }
    // The first and the last match's numbers.
    p.setPen(Seppia);
    p.drawText(QRectF(a.left() - 20, a.bottom() + 4, 40, 16), Qt::AlignCenter, QStringLiteral("1"));
    if (saldi.size() > 1)
        p.drawText(QRectF(a.right() - 40, a.bottom() + 4, 60, 16), Qt::AlignCenter,
                   QString::number(saldi.size()));

    // The area under the line in a wash of brass, the line in ink.
    QPainterPath linea;
    for (size_t i : Tracciato(static_cast<size_t>(a.width() / 2)))
        linea.elementCount() == 0 ? linea.moveTo(Punto(i)) : linea.lineTo(Punto(i));
    QPainterPath area = linea;
    area.lineTo(QPointF(Punto(saldi.size() - 1).x(), a.bottom()));
    area.lineTo(QPointF(Punto(0).x(), a.bottom()));
    area.closeSubpath();
    QColor velo = Ottone;
    velo.setAlpha(70);
    // The wash's edge lies under the ink line: filled without smoothing, it costs a fraction.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillPath(area, velo);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Over many matches the line is one screen pixel wide, which the painter draws on its
    // fast path: the wider stroke took some 90 ms over a few hundred segments.
    p.setPen(saldi.size() > 60 ? QPen(Inchiostro, 0)
                               : QPen(Inchiostro, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(linea);
    // A brass dot for each match while there is room for them.
    if (saldi.size() <= 60) {
        p.setPen(QPen(OttoneScuro, 1));
        p.setBrush(Ottone);
        for (size_t i = 0; i < saldi.size(); ++i)
            p.drawEllipse(Punto(i), 2.6, 2.6);
    }
}
