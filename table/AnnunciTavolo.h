#pragma once
// The table's events in words for a screen reader: what a sighted player sees happen is
// said through Annunci. The actions, the hands shown and the pots are said as the hand log
// writes them; the deal, the human's new hand and the human's turn are said from the
// accessible model, which must hear each event first.

#include "game/RegistroMano.h"

#include <QString>

class Annunci;
class ModelloAccessibile;
struct Tavolo;

class AnnunciTavolo : public AscoltatoreEventi {
  public:
    AnnunciTavolo(const Tavolo& t, ModelloAccessibile& modello, Annunci& annunci);

    void Evento(const EventoGioco& e) override;

  private:
    // "Ornella mostra un colore: sette di cuori, nove di cuori, …"
    QString ManoMostrata(int posto) const;

    const Tavolo& t;
    ModelloAccessibile& modello;
    Annunci& annunci;
    RegistroMano registro;
    bool turnoUmano = false; // the human's turn began and its lines are still to be said
    bool nuovaMano = false;  // the human's new hand is turning face up
};
