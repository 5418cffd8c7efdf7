#pragma once
// A drawn shape on the table: a filled rounded rectangle (the frame behind a name) or an
// outline (the border of the message panel). It never takes the mouse.

#include <QColor>
#include <QRegion>
#include <QWidget>

class Forma : public QWidget {
  public:
    enum Tipo { Piena, Contorno };
    Forma(Tipo tipo, const QColor& colore, int raggio, QWidget* genitore);

    // The area the shape encloses, to its outer edge, in its parent's coordinates: the mask
    // that keeps what lies under the rounded corners off the screen.
    QRegion Sagoma() const;

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    Tipo tipo;
    QColor colore;
    int raggio;
};
