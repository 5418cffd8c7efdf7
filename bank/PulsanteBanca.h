#pragma once
// The bank's command buttons, drawn entirely by their pictures: the window gives each the
// picture to show (normal or lit) and the one to show while it is disabled.

#include <QAbstractButton>
#include <QImage>

class PulsanteBanca : public QAbstractButton {
    Q_OBJECT
  public:
    PulsanteBanca(int tag, const QString& nome, QWidget* genitore);

    // The index of the button's pictures in pButtonOff and pButtonOn, which is also its
    // role: the name a screen reader says follows it.
    int Tag;
    void ImpostaTag(int tag);
    void ImpostaImmagine(const QImage& immagine);
    void ImpostaImmagineDisabilitata(const QImage& immagine);
    const QImage& Immagine() const { return immagine; }
    const QImage& ImmagineDisabilitata() const { return disabilitata; }

  signals:
    // The mouse moved over the button.
    void Sopra();

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    // Enter and Space press the plaque that has the focus.
    void keyPressEvent(QKeyEvent* e) override;

  private:
    QImage immagine;
    QImage disabilitata;
};

// A key of the keypad: a brass key with its caption.
class TastoBanca : public QAbstractButton {
    Q_OBJECT
  public:
    TastoBanca(const QString& didascalia, QWidget* genitore);

  protected:
    void paintEvent(QPaintEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

  private:
    bool sopra = false;
};
