#pragma once
// The table's fixed labels and pictures: each seat's name with its shadow and frame, its
// money and its deck; the pot, the bet to match and the "last hand" banner.

#include <QString>
#include <array>

class Forma;
class QLabel;
class QWidget;
struct Artwork;

struct EtichetteTavolo {
    // Children of finestra, stacked so that each name lies over its shadow and frame.
    EtichetteTavolo(QWidget* finestra, const Artwork& disegni);

    // Every per-seat array is indexed by seat - 1.
    std::array<Forma*, 4> NomeBack{};
    std::array<QLabel*, 4> NomeShad{};
    std::array<QLabel*, 4> NomeFront{};
    std::array<QLabel*, 4> LSoldi{};
    std::array<QLabel*, 4> Mazzo{};
    QLabel* LPiatto = nullptr;
    QLabel* LUltima = nullptr;
    QLabel* labUltimaMano = nullptr;

    // The pictures at another scale.
    void Figure(const Artwork& disegni);
    // The seat's name on both labels, and whether the seat is still at the table.
    void ImpostaNome(int posto, const QString& nome);
    void MostraPosto(int posto, bool visibile);
    // The pot and the bet to match. Their labels widen about their centre when an amount
    // is longer than the rectangle they were laid out with, so no digit is ever cut off.
    void ImpostaPiatto(const QString& testo);
    void ImpostaUltima(const QString& testo);
    // Only the deck beside that seat; 0 hides all four.
    void MostraMazzo(int posto);
};
