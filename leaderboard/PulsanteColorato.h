#pragma once
// A flat button of one background colour that tells when the mouse moves over it, so its
// window can swap the colour and give it back over the background.

#include <QColor>
#include <QPushButton>

class PulsanteColorato : public QPushButton {
    Q_OBJECT
  public:
    PulsanteColorato(const QString& testo, const QColor& colore, QWidget* genitore);
    void ImpostaColore(const QColor& colore);
    QColor Colore() const { return colore; }

  signals:
    void Sopra();

  protected:
    void mouseMoveEvent(QMouseEvent* e) override;

  private:
    QColor colore;
};
