#pragma once
// The language the game speaks: Italian, its own, or English. The player may leave it to
// the system (English for any English locale, Italian for every other) or fix it.

#include <QLocale>

enum class Lingua { Automatica, Italiano, Inglese };

// The language to speak for a choice: Automatica follows the system's first language for
// reading.
Lingua LinguaEffettiva(Lingua scelta, const QLocale& sistema = QLocale::system());

// Numbers and money in that language: "1.250" in Italian, "1,250" in English.
QLocale LocaleDi(Lingua lingua);
