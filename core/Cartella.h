#pragma once
// The game's data folder, where the accounts live.

#include <QString>

// The game's data folder for this user (~/.local/share/Quadrivo/ on Linux), created when
// missing, always ending in "/".
QString PercorsoProgramma();
// Tests point the data folder elsewhere; an empty text goes back to the user's folder.
void ImpostaPercorsoProgramma(const QString& cartella);
// Appends "/" unless the folder already ends with one.
QString ConSeparatoreFinale(const QString& cartella);
