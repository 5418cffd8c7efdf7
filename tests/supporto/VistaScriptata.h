#pragma once
// A view that answers at once and records what the rules showed, for headless tests: the
// game's headless view with a log in the words of the table window's drawing calls (a
// hand drawn, a label set, a pause of so many milliseconds).

#include "game/Tavolo.h"
#include "game/VistaSenzaSchermo.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

struct MessaggioMostrato {
    QString Testo;
    int Modo;
    QString Prefisso; // the amount the box proposed
};

class VistaScriptata : public VistaSenzaSchermo {
  public:
    VistaScriptata();

    // Every call, in order, as a short text ("Attendi 150", "DisegnaMano 2", ...).
    QStringList Registro;
    std::vector<MessaggioMostrato> Messaggi;
    std::vector<int> Attese; // every pause, step by step, in ms
    int TempoTotale = 0;     // sum of the pauses
    std::vector<EventoGioco> Eventi;
    std::vector<Battito> Battiti;

    // Label texts as shown now (index seat 1..4 for the money).
    QString TestoSoldi[5];
    QString TestoPiatto;
    QString TestoUltima;
    // The bubble text at every refresh of the bar while a bubble shows (repeats possible).
    QStringList Fumetti;
    QString TestoFumetto; // what the bubble says now

    // Answers for the message panel, in order. When empty: amounts and questions answer
    // with RispostaPredefinita; notices need no answer.
    std::deque<QString> Risposte;
    QString RispostaPredefinita = QStringLiteral("0");
    // When set, an amount or question beyond the scripted answers stops the test at once
    // (a dialogue that keeps asking would otherwise loop until the time-out).
    bool SoloRisposteScritte = false;

    // The human's choices: a script of action codes played with Esegui, or a policy that
    // acts itself (it must end the turn by making an action take effect).
    std::deque<int> Codici;
    std::function<void(Tavolo&, int)> Esegui; // how a code is played: usually EseguiAzione
    std::function<void(Tavolo&)> SceltaUmano;
    // Called for each message before it answers (tests may change the table there).
    std::function<void(const QString&, int)> AlMessaggio;
    // Called after every step of a pause (tests may press buttons in the middle of a wait).
    std::function<void(int)> DopoAttesa;
    // Called after the view has been told of a change, with the table state already
    // changed: a seat's money, a seat's name shown or hidden, the deck moved to a dealer
    // (0: hidden), the command bar or bubble refreshed, the busy pointer.
    std::function<void(int)> DopoSoldi;
    std::function<void(int)> DopoPosto;
    std::function<void(int)> DopoMazzo;
    std::function<void()> DopoComandi;
    std::function<void(bool)> DopoPuntatoreAttesa;
    // False keeps no Registro, Messaggi, Attese, Eventi or Fumetti.
    bool Registra = true;

    int Lampeggi = 0;
    int Classifiche = 0;
    bool UltimaMano = false;

    // Texts of the messages shown, in order.
    QStringList TestiMessaggi() const;
    // How many entries of the log start with the given text.
    int Conta(const QString& inizio) const;

  private:
    void Registra1(const EventoGioco& e);
    void AggiornaComandi();
    void Passo(int ms);
    QString Risposta(const QString& testo, int modo, const QString& proposta);
    void Turno(Tavolo& t);

    int postoAnimato = 0; // the seat of the animation a beat plays
};
