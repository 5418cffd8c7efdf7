#pragma once
// Listens to a match and writes each hand into the history as it ends: the log's lines, the
// human's cards, the hands shown and what the hand brought the human. Whatever the archive
// does, the match goes on: a write that fails closes the history for the rest of the match
// and says so once.

#include "game/Eventi.h"
#include "game/RegistroMano.h"
#include "history/ArchivioStorico.h"

#include <QString>
#include <functional>

struct Tavolo;

class RegistratoreStorico : public AscoltatoreEventi {
  public:
    // The archive may be closed (it could not be opened): then nothing is written.
    RegistratoreStorico(const Tavolo& tavolo, ArchivioStorico& archivio);

    void Evento(const EventoGioco& e) override;

    // Called once, with the words to show, when the history could not be kept.
    std::function<void(const QString&)> Avviso;
    // The clock of the match's start and end, in ms since the epoch; tests set it.
    std::function<int64_t()> Adesso;

  private:
    void ChiudiMano();
    void Fallito();
    void LeggiCarteUmano();

    const Tavolo& t;
    ArchivioStorico& archivio;
    RegistroMano registro;
    int64_t partita = 0;
    bool inCorso = false; // a hand is being gathered
    bool guasto = false;  // the history is given up for this match
    size_t primaRiga = 0; // the hand's first line in the log
    int64_t soldiAllInizio = 0;
    bool umanoMostrato = false; // the human's hand was shown in this hand
    ManoStorica mano;
};
