#pragma once
// A view that answers at once and records what the rules showed, for headless tests.

#include "game/Tavolo.h"
#include "game/VistaTavolo.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

struct MessaggioMostrato {
    QString Testo;
    int Modo;
    QString Prefisso; // Risposta when the panel opened (the prefilled amount)
};

class VistaScriptata : public VistaTavolo {
  public:
    // The table is attached after construction: Tavolo needs the view first.
    Tavolo* T = nullptr;

    // Every call, in order, as a short text ("Attendi 150", "DisegnaMano 2", ...).
    QStringList Registro;
    std::vector<MessaggioMostrato> Messaggi;
    std::vector<int> Attese; // every Attendi, in ms
    int TempoTotale = 0;     // sum of the waits

    // Label texts as shown now (index seat 1..4 for the money).
    QString TestoSoldi[5];
    QString TestoPiatto;
    QString TestoUltima;
    // The bubble text at every refresh of the bar while a bubble shows (repeats possible).
    QStringList Fumetti;

    // Answers for the message panel, in order. When empty: amounts and questions answer
    // with RispostaPredefinita; notices need no answer.
    std::deque<QString> Risposte;
    QString RispostaPredefinita = QStringLiteral("0");
    // When set, an amount or question beyond the scripted answers stops the test at once
    // (a dialogue that keeps asking would otherwise loop until the time-out).
    bool SoloRisposteScritte = false;

    // The human's choices: a script of action codes played with EseguiAzione, or a policy
    // that acts itself (it must end the turn by making an action take effect).
    std::deque<int> Codici;
    std::function<void(Tavolo&, int)> Esegui; // how a code is played: usually EseguiAzione
    std::function<void(Tavolo&)> SceltaUmano;
    // Called for each message before it answers (tests may change the table there).
    std::function<void(const QString&, int)> AlMessaggio;
    // Called after every Attendi (tests may press buttons in the middle of a wait).
    std::function<void(int)> DopoAttesa;
    // Called after the view has been told of a change, with the table state already
    // changed: a seat's money label, a seat's name shown or hidden, the deck moved to a
    // dealer (0: hidden), the command bar or bubble refreshed, the busy pointer.
    std::function<void(int)> DopoSoldi;
    std::function<void(int)> DopoPosto;
    std::function<void(int)> DopoMazzo;
    std::function<void()> DopoComandi;
    std::function<void(bool)> DopoPuntatoreAttesa;
    // False keeps no Registro, Messaggi, Attese or Fumetti: long simulations watch the
    // table through the hooks instead, at full speed and in constant memory.
    bool Registra = true;

    int Lampeggi = 0;
    int Classifiche = 0;
    bool UltimaMano = false;

    void Attendi(int ms) override;
    void ImpostaTestoSoldi(int posto, const QString& testo) override;
    void ImpostaTestoPiatto(const QString& testo) override;
    void ImpostaTestoUltima(const QString& testo) override;
    void AggiornaPosto(int posto) override;
    void DisegnaMano(int posto) override;
    void CancellaMano(int posto) override;
    void MostraMazzo(int posto) override;
    void AggiornaComandi() override;
    void AttendiUmano() override;
    void MostraMessaggio(const QString& testo, int modo) override;
    void LampeggiaNome(int posto) override;
    void FermaLampeggio() override;
    void MostraUltimaMano() override;
    void RilasciaPuntatore() override;
    void PuntatoreAttesa(bool attesa) override;
    void MostraClassifica() override;

    // Texts of the messages shown, in order.
    QStringList TestiMessaggi() const;
    // How many entries of the log start with the given text.
    int Conta(const QString& inizio) const;
};
