#pragma once
// A view with no screen: it answers at once, waits for nothing and hands every event to
// whoever listens. The match simulator, the benchmarks and the rules' tests play whole
// matches through it in milliseconds.

#include "game/Tavolo.h"
#include "game/VistaTavolo.h"

#include <functional>

class VistaSenzaSchermo : public VistaTavolo {
  public:
    // The table is attached after construction: Tavolo needs its view first.
    Tavolo* T = nullptr;

    // Every event, with the table state already changed.
    std::function<void(const EventoGioco&)> AlEvento;
    // Every beat, when it would begin.
    std::function<void(Battito)> AllaPausa;
    // The human's turn: called until an action takes effect (the command bar hidden).
    std::function<void(Tavolo&)> TurnoUmano;
    // The panel's answer; when empty, a notice is acknowledged ("1"), a question answered
    // "No" ("0") and an amount given as proposed.
    std::function<QString(const QString& testo, int modo, const QString& proposta)> Rispondi;

    void Evento(const EventoGioco& e) override;
    void Pausa(Battito b) override;
    void AttendiUmano() override;
    QString MostraMessaggio(const QString& testo, int modo, const QString& proposta) override;
};
