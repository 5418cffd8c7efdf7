#pragma once
// A button that is only a picture, centred on it, and tells when the mouse moves over it.

#include <QAbstractButton>
#include <QImage>

class PulsanteFigura : public QAbstractButton {
    Q_OBJECT
  public:
    explicit PulsanteFigura(QWidget* genitore);
    void ImpostaFigura(const QImage& figura);
    const QImage& Figura() const { return figura; }

  signals:
    void Sopra();

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

  private:
    QImage figura;
};
