#pragma once
// The game's words, formed from what the rules decide: the hands, the command lines, what
// a computer seat says and the notices of a hand. Every text is wrapped for translation;
// the logic never compares them.

#include "game/Eventi.h"
#include "game/Punteggio.h"

#include <QString>
#include <cstdint>

struct Tavolo;

namespace Parole {

// "una doppia coppia di re", "una scala minima", "nessuna coppia".
QString DescrizioneMano(const EsitoMano& e);
// The caption of a command line: "Apro", "Accetto", "Selezionare carte..."; the draw's
// first line says how many cards are marked (0..5).
QString Comando(CodiceAzione azione, int marcate = 0);
// What a computer seat says in its bubble: "Apro con una puntata di 40 €", "Parola".
QString Detto(const EventoGioco& parla);
// Money on the table's labels: "€ 1.250" for a seat, " € 1.250 " for the pot and last bet.
QString Soldi(int64_t importo);
QString Piatto(int64_t importo);
// A card in words: "asso di cuori", "dieci di picche" (rank 1 ace, 7..13; suit 1..4).
QString NomeCarta(int valore, int seme);
// The minimum opening score (200, 240, 280, 320) as the pair it asks for: "coppia di fanti".
QString AperturaMinima(int64_t punteggio);
// A name as the table shows it: "anna" -> "Anna".
QString NomeMostrato(const QString& nome);
// A notice or question of the rules, translated; the rules mark each of their texts with
// QT_TRANSLATE_NOOP("Regole", ...), and numbers and names go in as %1, %2.
QString Testo(const char* testo);

} // namespace Parole
