#pragma once
// The winner's name blinking while the notice that awards the pot is shown.

#include <QObject>
#include <QTimer>
#include <array>

class QLabel;

class Lampeggio : public QObject {
  public:
    // nomi: NomeFront of seats 1..4, indexed by seat - 1.
    explicit Lampeggio(const std::array<QLabel*, 4>& nomi);

    QTimer Timer2;
    int NomeLampeggiante = 0; // seat - 1

    void LampeggiaNome(int posto);
    void FermaLampeggio();

  private:
    void Scatto();

    std::array<QLabel*, 4> nomi;
};
