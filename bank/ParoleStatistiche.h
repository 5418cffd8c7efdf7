#pragma once
// The words of an account's statistics and history: each figure with its caption, a match's
// line in the list of matches, a hand as text for the clipboard.

#include "history/ArchivioStorico.h"

#include <QString>
#include <utility>
#include <vector>

namespace ParoleStatistiche {

// "12 su 40 (30,0 %)"; "0 su 0" without a share when there is none.
QString Quota(int64_t parte, int64_t tutto);
// "2 ore e 5 min.", "45 min.", "meno di un minuto", "nessuno" for zero.
QString Durata(int64_t secondi);
// Caption and value, in the order the statistics window shows them.
std::vector<std::pair<QString, QString>> Cifre(const StatisticheConto& s);
// A match's start, "13/12/2026 14:05", in the local time.
QString Data(int64_t ms);
// "+40 €", "-120 €", "0 €"; "non conclusa" for a match never closed.
QString Risultato(const PartitaStorica& p);
// "Mano 3: +40 €"
QString TitoloMano(const ManoStorica& m);
// The hand's lines as the table wrote them, then the human's own cards.
QString TestoMano(const ManoStorica& m);

} // namespace ParoleStatistiche
