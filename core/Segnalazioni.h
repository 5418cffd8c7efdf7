#pragma once
// The beep, the system's warning and information boxes, the yes/no question and the input box
// go through this one seam, so tests can answer them instead of opening a real modal box.

#include <QString>

class Segnalazioni {
  public:
    virtual ~Segnalazioni() = default;
    virtual void Beep() = 0;
    // A warning box under the application's title with a single Ok button.
    virtual void Avviso(const QString& testo) = 0;
    // A question box with the question icon and the buttons Yes and No: true for Yes.
    // Without an answer (the silent default) it is No.
    virtual bool Domanda(const QString& testo, const QString& titolo);
    // An input box with a prompt, a title and a proposed text: the text typed, or "" when
    // cancelled. Without an answer (the silent default) it is cancelled.
    virtual QString Richiesta(const QString& domanda, const QString& titolo,
                              const QString& proposta);
    // A box with the information icon, the given title and a single Ok button. Silent
    // unless replaced, so a seam that only cares about warnings need not answer it.
    virtual void Informazione(const QString& titolo, const QString& testo);
};

Segnalazioni& SegnalazioniCorrenti();
// nullptr restores the silent default (used before the windows install theirs).
void ImpostaSegnalazioni(Segnalazioni* s);
