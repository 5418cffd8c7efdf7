#pragma once
// Opening the leaderboard and information windows from the rest of the program. Each shows
// its window modally and returns when it has closed.

class QWidget;

// The leaderboard at the top left of posizione (the bank or the table window). The caller
// sets PunteggioDaInviare first: 0 to look at the list, the new balance to submit it.
void ApriClassifica(QWidget* posizione);

// The information window: avvio for the start-up showing with the news check, otherwise the
// information box with "Ok", centred over sopra (or the screen when null).
void ApriInformazioni(bool avvio, QWidget* sopra = nullptr);
