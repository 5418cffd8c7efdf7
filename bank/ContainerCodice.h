#pragma once
// The secret-code keypad that opens over the bank's counter: ten digit keys, "C" to take
// back the last digit, "Ok" to confirm, a display of five cells that shows one "*" per digit
// and never the digit, and the box that stops the question for the account. Escape closes it
// without a code.

#include <QWidget>
#include <array>

class QCheckBox;
class QLabel;
class TastoBanca;

class ContainerCodice : public QWidget {
    Q_OBJECT
  public:
    explicit ContainerCodice(QWidget* genitore);

    std::array<TastoBanca*, 10> Cifra{};
    TastoBanca* CancellaCifra = nullptr;
    TastoBanca* Invio = nullptr;
    std::array<QLabel*, 5> Schermo{};
    QCheckBox* DontAskForPassword = nullptr;

    // The digits typed so far, 0 to 5.
    QString CodiceDigitato;
    // What the last opening confirmed: the five digits ("" when none) and the box.
    QString CodiceInserito;
    int16_t NonChiedere = 0;

    // Empties the display, sets the box from the account's choice (1: do not ask), shows
    // the keypad with the focus on the key "1".
    void Apri(int16_t nonChiedere);

    void Cifra_Click(int i);
    void CancellaCifra_Click();
    void Invio_Click();
    // Escape: the keypad closes without a code and without touching the box's value.
    void Annulla();

    // How the keypad last closed: false after Annulla.
    bool Confermato = false;

  signals:
    // The keypad closed: with five digits confirmed (CodiceInserito and NonChiedere hold
    // them), or cancelled.
    void Chiuso();

  protected:
    void paintEvent(QPaintEvent* e) override;
    // Digits, Backspace and Enter on the keyboard work the keys; Escape cancels.
    void keyPressEvent(QKeyEvent* e) override;
};
