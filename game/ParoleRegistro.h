#pragma once
// The hand log's words: one line per thing that happened at the table, said as a player
// would say it. Every text is wrapped for translation; nothing compares them.

#include "game/Eventi.h"
#include "game/Punteggio.h"

#include <QString>
#include <cstdint>

namespace ParoleRegistro {

// "Mano 3"
QString Mano(int32_t numero);
// "Ornella chiede un invito di 20 €"
QString Invito(const QString& mazziere, int64_t importo);
// What a seat did, by its action code: "Ornella apre con 40 €", "Nives passa",
// "Ruggero cambia due carte" (carte: how many, for a draw), "Walter servito".
QString Azione(const QString& nome, CodiceAzione azione, int64_t importo, int carte);
// A card as its corner shows it: "K♠", "10♥", "A♦".
QString Carta(int valore, int seme);
// "Ornella mostra una doppia coppia di re: K♠ K♥ 9♦ 9♣ 7♠"
QString Mostra(const QString& nome, const EsitoMano& esito, const QString& carte);
// A beaten hand thrown away unseen.
QString NonMostra(const QString& nome);
// "Ornella vince 160 € con una doppia coppia di re"; without a shown hand, the amount only.
QString Vince(const QString& nome, int64_t importo, const EsitoMano* esito);
QString Diviso(int64_t importo, int quote);
QString Riportato(int64_t importo);
QString Lascia(const QString& nome);

} // namespace ParoleRegistro
