#pragma once
// A computer character at its seat: it decides its bets and its draw by its own rules.

#include "game/Sedia.h"

class SediaComputer : public Sedia {
  public:
    void GiocaTurno(Tavolo& t) override;
    void ScegliCambio(Tavolo& t) override;
    bool ChiedeImporti() const override { return false; }
};

// The seats of a match: the human at seat 1, the computer characters at 2..4. Whoever owns
// the table keeps this beside it.
struct SedieDellaPartita {
    SediaUmana Umano;
    SediaComputer Computer;

    // Seats the four on the table.
    void Siedi(Tavolo& t);
};
