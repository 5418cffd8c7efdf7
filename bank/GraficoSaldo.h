#pragma once
// The balance after each match, as a line on a ruled card in the bank's ink and brass. It
// is painted with the painter straight onto the widget, so it is drawn at the screen's own
// pixels at any density, never a picture scaled up.

#include <QWidget>
#include <cstdint>
#include <vector>

class GraficoSaldo : public QWidget {
    Q_OBJECT
  public:
    explicit GraficoSaldo(QWidget* genitore = nullptr);

    // Oldest first.
    void ImpostaSaldi(std::vector<int64_t> saldi);
    const std::vector<int64_t>& Saldi() const { return saldi; }
    // The plotting area and where the i-th balance falls in it, in widget coordinates.
    QRectF Area() const;
    QPointF Punto(size_t i) const;
    // The balances the line passes through, by index, for an area so many pixels wide.
    std::vector<size_t> Tracciato(size_t colonne) const;

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    std::vector<int64_t> saldi;
    int64_t minimo = 0, massimo = 0;
};
