#pragma once
// Whole matches played headless at full speed: a human choosing at random among what the
// table offers, against the three computer players. After every action the table is
// checked for money appearing or vanishing, cards in two places and bets out of step.

#include <QString>
#include <cstdint>
#include <functional>

struct Tavolo;
struct EventoGioco;

struct EsitoSimulazione {
    bool Riuscita = true;
    QString Guasto; // the seed, the match and what broke
    int64_t Partite = 0;
    int64_t Mani = 0;
    int64_t Azioni = 0;    // actions that took effect, whoever chose them
    double Secondi = 0;    // time spent playing, by the wall clock
    double SecondiCpu = 0; // ... and in processor time

    // What the matches went through, so that a run shows which paths it exercised.
    int64_t Abbandoni = 0;           // leaves confirmed by the human
    int64_t AbbandoniSenzaSoldi = 0; // ... while the human was out of money
    int64_t FiniteSenzaSoldi = 0;    // matches ended by fewer than two seats with money
    int64_t PostiEsclusi = 0;        // seats that could not pay the ante
    int64_t PiattiRiportati = 0;     // hands played only by the seats of a carried pot
    int64_t Confronti = 0;           // showdowns won by one hand
    int64_t Divisioni = 0;           // pots split
    int64_t CambiUmani = 0;          // draws in which the human changed cards
    int64_t RifiutiUmani = 0;        // human commands refused (the turn stayed open)
    int64_t ImportiRifiutati = 0;    // typed amounts asked for again
};

struct OpzioniSimulazione {
    uint32_t Seme = 1;
    int64_t Partite = 1;
    int64_t PrimaPartita = 0;                          // to play one match of a run again, alone
    QString CartellaConti;                             // where the match end saves the account
    QString NomeConto = QStringLiteral("simulazione"); // its file name
    // Multiplies the human's small chances of asking to leave: above 1 the matches are
    // shorter (a quick run under the sanitizers), and fewer end with a player ruined.
    double Fretta = 1;
    // Runs after each action has been checked: tests break the table there to see the
    // next check catch it.
    std::function<void(Tavolo&)> DopoOgniAzione;
    // Every event of every match, with the table as the rules left it: another listener
    // (the hand log) fed the same stream as at the real table.
    std::function<void(const Tavolo&, const EventoGioco&)> AlEvento;
};

// Plays matches PrimaPartita .. PrimaPartita + Partite - 1 of the run with this seed, each
// from its own seed. Stops at the first broken rule.
EsitoSimulazione SimulaPartite(const OpzioniSimulazione& opzioni);
