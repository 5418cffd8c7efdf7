#pragma once
// The shared module: match set-up, current account, the panel's answer, the random
// generator and the program's folder. One copy for the whole program.

#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

struct ProfiloGiocatore {
    QString NomeGiocatore;
    std::array<float, 6> Parametri{}; // 1..5; element 0 unused
};

// Match set-up, filled by the bank before the table opens.
inline std::array<ProfiloGiocatore, 5> Giocatori; // seats 1..4
inline int32_t Prelievo = 0;
inline int32_t PuntataMassima = 0;
inline int32_t InizioPartita = 0; // seconds after midnight

// The message panel's answer.
inline QString Risposta;

// Current account.
inline QString NomeFileConto;
inline QString CognomeIntestatario;
inline QString NomeIntestatario;
inline int32_t SaldoConto = 0;
inline QString DataCreazione;
inline QString DataUltimaPartita;
inline QString CodiceSegreto;
inline int16_t OreGioco = 0;
inline int16_t MinutiGioco = 0;
inline int16_t NonChiedereCodice = 0;
// The last secret code confirmed on the bank's keypad; "" when none.
inline QString CodiceInserito;

// Values the bank window leaves for others.
inline int32_t BancaLeft = 0; // twips
inline int32_t BancaTop = 0;  // twips
inline bool BancaCaricata = false;
inline int32_t MinutiGiocati = 0;

// Score to submit with the next opening of the leaderboard; 0 only shows it.
inline int32_t PunteggioDaInviare = 0;

// The game's data folder for this user (~/.local/share/Quadrivo/ on Linux), created when
// missing, always ending in "/".
QString PercorsoProgramma();
// Tests point the data folder elsewhere; an empty text goes back to the user's folder.
void ImpostaPercorsoProgramma(const QString& cartella);
// Appends "/" unless the folder already ends with one.
QString ConSeparatoreFinale(const QString& cartella);

// One uniform generator in [0, 1) for the whole game.
float Casuale();
// A whole number drawn uniformly from a..b inclusive.
int16_t CasualeTra(int16_t a, int16_t b);
// The same as `quanti` calls of CasualeTra(a, b) in a row, written to `uscita`: the shuffle
// draws thousands of numbers a hand and the one-at-a-time path would dominate its cost.
void CasualiTra(int16_t a, int16_t b, int16_t* uscita, int quanti);
// Seeds the game's generator (the bank seeds it from the clock).
void SemeCasuale(uint32_t seme);
// Replaces where the numbers come from (tests force chosen draws); empty restores the
// seeded generator.
void ImpostaSorgenteCasuale(std::function<float()> sorgente);

// The clock: now. Tests set a fixed time; empty restores the system clock.
QDateTime Adesso();
void ImpostaOrologio(std::function<QDateTime()> orologio);
