#pragma once
// The table is laid out in its own pixels, 1023 x 723, and its window may be any size: the
// table is shown whole, at one factor both ways, centred on felt that fills the rest. This
// is the one place where the table's pixels become the window's and back again; the rules
// and every part of the table keep speaking in the table's own pixels.

#include <QFont>
#include <QPointF>
#include <QRect>
#include <QSize>

class QWidget;

class ScalaTavolo {
  public:
    static constexpr QSize DimensioneTavolo{1023, 723};

    // One window pixel per table pixel, no margin.
    ScalaTavolo() = default;
    // The largest factor at which the table fits a window of that size, centred in it.
    explicit ScalaTavolo(QSize finestra);

    // A scale as it was applied to a window.
    static ScalaTavolo Con(double fattore, QPointF margine);

    double Fattore() const { return fattore; }
    QPointF Margine() const { return margine; }

    // A rectangle of the table in the window: its edges rounded, so neighbours still meet.
    // Inside another control there is no margin, only the factor.
    QRect Finestra(const QRect& tavolo, bool conMargine = true) const;
    QRectF FinestraEsatta(const QRectF& tavolo) const;
    // A table pixel's point in the window that maps back to that same pixel.
    QPoint Finestra(QPoint tavolo) const;
    // The table pixel under a point of the window (it may lie off the table).
    QPoint Tavolo(QPointF finestra) const;
    // The table pixels a window rectangle touches, within the table.
    QRect TavoloCoperto(const QRect& finestra) const;
    // A length in the table's pixels, in the window's.
    int Lunghezza(double tavolo) const;

    // The scale the pictures are painted at for this factor on a screen of that ratio: the
    // whole number at or above their product, so a picture is only ever reduced. 1 to 4.
    int ScalaFigure(double rapportoSchermo) const;

    bool operator==(const ScalaTavolo& o) const {
        return fattore == o.fattore && margine == o.margine;
    }

  private:
    double fattore = 1.0;
    QPointF margine;
};

// The scale of the table window that w lies in (the plain one outside a table).
ScalaTavolo ScalaDi(const QWidget* w);
// Sets the scale of a table window and places every control that was placed with Colloca
// and every font given with Carattere again.
void ApplicaScala(QWidget* finestra, const ScalaTavolo& scala);

// Places w at r, in the table's pixels (its parent's, inside another control), and keeps r
// so a change of scale places it again.
void Colloca(QWidget* w, const QRect& r);
void Colloca(QWidget* w, QPoint dove);
void Ridimensiona(QWidget* w, QSize dimensione);
// Where w lies in the table's pixels (its geometry for a control never placed by Colloca).
QRect Collocazione(const QWidget* w);
// The font f, in the table's pixels, given to w at the table's scale.
void Carattere(QWidget* w, const QFont& f);
// The font w was given in the table's pixels.
QFont CarattereTavolo(const QWidget* w);
