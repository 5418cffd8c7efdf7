#pragma once
// A drawn shape on the table: a filled rounded rectangle (the frame behind a name) or an
// outline (the border of the message panel). It never takes the mouse.

#include <QColor>
#include <QWidget>

class Forma : public QWidget {
  public:
    enum Tipo { Piena, Contorno };
    Forma(Tipo tipo, const QColor& colore, int raggio, QWidget* genitore);

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    Tipo tipo;
    QColor colore;
    int raggio;
};
