#pragma once
// Opening the leaderboard and information windows from the rest of the program. Each shows
// its window modally and returns when it has closed.

#include <QString>
#include <cstdint>

class QWidget;
class Sorte;

// The leaderboard at the top left of posizione (the bank or the table window): with a score
// of 0 to look at the list, with the new balance and the player's name to submit it.
void ApriClassifica(QWidget* posizione, int32_t punteggio = 0, const QString& nome = {});

// The information window: avvio for the start-up showing with the news check (which reads
// the clock of sorte), otherwise the information box with "Ok", centred over sopra (or the
// screen when null).
void ApriInformazioni(bool avvio, const Sorte& sorte, QWidget* sopra = nullptr);
