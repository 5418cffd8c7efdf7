/*
 * Maps between the table's fixed pixels and the window's. The factor and margin are kept as
 * properties on the top-level window, and each control's table rectangle and table font as
 * properties on the control. ApplicaScala can therefore recompute every geometry and font from the
 * stored table values, never from values already scaled, and ScalaDi can rebuild the scale from
 * any widget. Colloca and Carattere first store their value and then apply it at the window's
 * current scale, so a control set before ApplicaScala runs shows at 1 : 1 until then.
 */
#include "table/ScalaTavolo.h"

#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {
const char* const ProprietaFattore = "quadrivoFattore";
const char* const ProprietaMargine = "quadrivoMargine";
const char* const ProprietaRettangolo = "quadrivoRettangolo";
const char* const ProprietaCarattere = "quadrivoCarattere";

int Arrotonda(double v) {
    return static_cast<int>(std::lround(v));
}

// Only the controls lying straight on the table take the margin.
bool SulTavolo(const QWidget* w) {
    // Children of other controls are placed in their parent's coordinates, which already include
    // the margin.
    return w->parentWidget() && w->parentWidget() == w->window();
}

void Applica(QWidget* w, const ScalaTavolo& s) {
    const QVariant r = w->property(ProprietaRettangolo);
    // A control never placed with Colloca keeps its geometry.
    if (r.isValid())
        w->setGeometry(s.Finestra(r.toRect(), SulTavolo(w)));
    const QVariant f = w->property(ProprietaCarattere);
    if (f.isValid()) {
        QFont scalato = f.value<QFont>();
        // Pixel sizes are scaled and rounded, never below 1 (16 px at 1.5 gives 24); point sizes
        // are scaled without rounding.
        if (scalato.pixelSize() > 0)
            scalato.setPixelSize(std::max(1, s.Lunghezza(scalato.pixelSize())));
        else
            scalato.setPointSizeF(scalato.pointSizeF() * s.Fattore());
        w->setFont(scalato);
    }
}
} // namespace

ScalaTavolo::ScalaTavolo(QSize finestra) {
    // An empty window keeps factor 1 and no margin, so Tavolo never divides by zero.
    if (finestra.isEmpty())
        return;
    // For a 2046 x 1000 window the ratios are 2.0 and 1.3831, so the factor is 1.3831. The margin
    // is round((2046 - 1414.94) / 2) = 316 across and 0 down.
    fattore = std::min(double(finestra.width()) / DimensioneTavolo.width(),
                       double(finestra.height()) / DimensioneTavolo.height());
    // A hair's difference from the whole number is the whole number: 1 x 1 stays exact.
    if (std::abs(fattore - std::round(fattore)) < 1e-9)
        fattore = std::round(fattore);
    margine = QPointF(std::round((finestra.width() - DimensioneTavolo.width() * fattore) / 2),
                      std::round((finestra.height() - DimensioneTavolo.height() * fattore) / 2));
}

QRect ScalaTavolo::Finestra(const QRect& t, bool conMargine) const {
    const QPointF m = conMargine ? margine : QPointF();
    // Both edges are rounded rather than the width, so two rectangles sharing an edge get the same
    // window coordinate. At 1.5, x 1 width 1 gives 2..3 and x 2 gives 3..5.
    const int x0 = Arrotonda(t.x() * fattore + m.x());
    const int y0 = Arrotonda(t.y() * fattore + m.y());
    const int x1 = Arrotonda((t.x() + t.width()) * fattore + m.x());
    const int y1 = Arrotonda((t.y() + t.height()) * fattore + m.y());
    return {x0, y0, x1 - x0, y1 - y0};
}

QRectF ScalaTavolo::FinestraEsatta(const QRectF& t) const {
    return {t.x() * fattore + margine.x(), t.y() * fattore + margine.y(), t.width() * fattore,
            t.height() * fattore};
}

QPoint ScalaTavolo::Finestra(QPoint t) const {
    // The first window pixel at or after the table pixel's start. At 1.5 with no margin, table 1
    // gives ceil(1.5) = 2, and Tavolo(2) = floor(1.33) = 1.
    return {static_cast<int>(std::ceil(t.x() * fattore + margine.x() - 1e-9)),
            static_cast<int>(std::ceil(t.y() * fattore + margine.y() - 1e-9))};
}

QPoint ScalaTavolo::Tavolo(QPointF f) const {
    // The epsilon keeps an exact quotient that floating point puts a hair below a whole number,
    // such as 3 / 1.5, on that number.
    return {static_cast<int>(std::floor((f.x() - margine.x()) / fattore + 1e-9)),
            static_cast<int>(std::floor((f.y() - margine.y()) / fattore + 1e-9))};
}

QRect ScalaTavolo::TavoloCoperto(const QRect& f) const {
    const QPoint a = Tavolo(f.topLeft());
    // The far edge is exclusive, so a hair is taken off to keep the next table pixel out of the
    // inclusive QRect.
    const QPoint b = Tavolo(QPointF(f.x() + f.width(), f.y() + f.height()) - QPointF(1e-6, 1e-6));
    return QRect(a, b).intersected(QRect(QPoint(0, 0), DimensioneTavolo));
}

ScalaTavolo ScalaTavolo::Con(double fattore, QPointF margine) {
    ScalaTavolo s;
    // A zero or negative factor becomes 1, so Tavolo never divides by it.
    s.fattore = fattore > 0 ? fattore : 1.0;
    s.margine = margine;
    return s;
}

int ScalaTavolo::Lunghezza(double t) const {
    return Arrotonda(t * fattore);
}

int ScalaTavolo::ScalaFigure(double rapportoSchermo) const {
    const double prodotto = fattore * rapportoSchermo;
    // A product a hair above a whole number is that number, not the next one.
    return std::clamp(static_cast<int>(std::ceil(prodotto - 0.01)), 1, 4);
}

ScalaTavolo ScalaDi(const QWidget* w) {
    if (!w)
        return {};
    const QWidget* finestra = w->window();
    const QVariant f = finestra->property(ProprietaFattore);
    if (!f.isValid())
        return {};
    return ScalaTavolo::Con(f.toDouble(), finestra->property(ProprietaMargine).toPointF());
}

void ApplicaScala(QWidget* finestra, const ScalaTavolo& scala) {
    finestra->setProperty(ProprietaFattore, scala.Fattore());
    finestra->setProperty(ProprietaMargine, scala.Margine());
    // Parents before their children: a child's place is within its parent.
    const auto figli = finestra->findChildren<QWidget*>();
    for (QWidget* w : figli)
        Applica(w, scala);
}

void Colloca(QWidget* w, const QRect& r) {
    // Stored before placing, so a later ApplicaScala starts from the table rectangle.
    w->setProperty(ProprietaRettangolo, r);
    w->setGeometry(ScalaDi(w).Finestra(r, SulTavolo(w)));
}

void Colloca(QWidget* w, QPoint dove) {
    // Keeps the current table size; for a control never placed, its geometry is taken as table
    // pixels.
    Colloca(w, QRect(dove, Collocazione(w).size()));
}

void Ridimensiona(QWidget* w, QSize dimensione) {
    Colloca(w, QRect(Collocazione(w).topLeft(), dimensione));
}

QRect Collocazione(const QWidget* w) {
    const QVariant r = w->property(ProprietaRettangolo);
    return r.isValid() ? r.toRect() : w->geometry();
}

void Carattere(QWidget* w, const QFont& f) {
    // The unscaled font is stored and CarattereTavolo returns it; only the applied copy is scaled.
    w->setProperty(ProprietaCarattere, f);
    Applica(w, ScalaDi(w));
}

QFont CarattereTavolo(const QWidget* w) {
    const QVariant f = w->property(ProprietaCarattere);
    return f.isValid() ? f.value<QFont>() : w->font();
}
