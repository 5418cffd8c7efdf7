#pragma once
// The speech bubble of a computer seat: the bubble picture beside the seat and the text
// placed on it.

#include <QString>
#include <array>

class QLabel;
class QWidget;
struct Artwork;

struct Fumetto {
    Fumetto(QWidget* finestra, const Artwork& disegni);

    std::array<QLabel*, 4> ToolBotPic{}; // 1..3 for seats 2, 3, 4; element 0 unused
    QLabel* ToolBotText = nullptr;

    // The pictures at another scale.
    void Figure(const Artwork& disegni);
    // The bubble of seat 2..4 with that text; 0 hides the bubble. The text widens a few
    // pixels about its centre when that keeps it to the two lines the bubble holds.
    void Mostra(int posto, const QString& testo);
};
