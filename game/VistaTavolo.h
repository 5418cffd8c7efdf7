#pragma once
// Everything the rules show or ask goes through this interface: game events, beats and
// questions. The table window is one implementation, the headless view another; the rules
// never wait, paint or word an event by themselves.

#include "game/Eventi.h"

#include <QString>

enum TipoMessaggio : int {
    MessaggioTemporaneo = 1, // text only, closes by itself
    MessaggioAvviso = 2,     // text and "&Ok", a beep
    MessaggioImporto = 3,    // text, amount box prefilled with the proposal, "&Ok"
    MessaggioDomanda = 4,    // text, "&No" (default) and "&Si", a beep
    MessaggioFisso = 5,      // as a notice, never turned into a self-closing one
};

class VistaTavolo {
  public:
    virtual ~VistaTavolo() = default;

    // Something happened at the table; the table state already shows it.
    virtual void Evento(const EventoGioco& e) = 0;
    // One of the match's pauses; the view decides how long it lasts.
    virtual void Pausa(Battito b) = 0;

    // The human's turn: returns once the command bar has been hidden (an action took
    // effect). The window waits for clicks and keys; a scripted view plays its script.
    virtual void AttendiUmano() = 0;

    // The message panel: shows the text in that mode and returns its answer when it
    // closes: "1" for yes or Ok, "0" for no, or the text typed in the amount box (which
    // starts as `proposta`). A panel taken over by a later question answers "0".
    virtual QString MostraMessaggio(const QString& testo, int modo,
                                    const QString& proposta = {}) = 0;
};
