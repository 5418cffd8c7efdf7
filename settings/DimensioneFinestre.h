#pragma once
// The factor the game's windows are shown at, chosen before they open: Qt's own scale,
// so every window, its text and its pictures (painted at the screen's pixels) grow alike.

#include "settings/ImpostazioniGioco.h"

#include <QSize>

// The share of their own size that the choice asks for; Automatica is the largest of the
// fixed steps at which the table's window fits the free area of the screen, and 1 while
// the screen is not known. Any choice is held down to what lets the bank window (the
// largest one that cannot shrink) fit that area.
double FattoreFinestre(Dimensione d, QSize schermo);

// The factor of a fixed choice (Automatica: 0).
double FattoreFisso(Dimensione d);
