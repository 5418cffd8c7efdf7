#pragma once
// Who decides for a seat. The rules call the same interface for every seat: the human
// answers through the table's view, a computer character by its own rules.

struct Tavolo;

class Sedia {
  public:
    virtual ~Sedia() = default;
    // The seat in Turno acts: it carries out actions (EseguiAzione) until one takes effect.
    virtual void GiocaTurno(Tavolo& t) = 0;
    // The seat in Turno chooses which of its cards to change and shows them marked; the
    // human has already marked its own.
    virtual void ScegliCambio(Tavolo& t) = 0;
    // Whether the seat's amounts are asked on the message panel (the human's) rather than
    // decided with the action (PuntataScelta).
    virtual bool ChiedeImporti() const = 0;
};

// The human: its command bar is offered and the view waits for its choice.
class SediaUmana : public Sedia {
  public:
    void GiocaTurno(Tavolo& t) override;
    void ScegliCambio(Tavolo&) override {}
    bool ChiedeImporti() const override { return true; }
};
