#pragma once
// The small windows the bank opens over itself for an account (statistics, history): green
// leather in a walnut frame with a brass edge, cream cards for lists and text, brass
// buttons, as the counter has them. Painted with the painter at the screen's pixels.

#include <QDialog>

class QLabel;
class QPushButton;

class FinestraCuoio : public QDialog {
    Q_OBJECT
  public:
    explicit FinestraCuoio(QWidget* genitore);

    // An engraved title in brass on the leather.
    static QLabel* Titolo(const QString& testo, QWidget* genitore);
    // A brass push button; its text may carry a "&" mnemonic.
    static QPushButton* Pulsante(const QString& testo, const QString& nomeAccessibile,
                                 QWidget* genitore);

  protected:
    void paintEvent(QPaintEvent* e) override;
};
