#pragma once
// The real beep, warning box, question and input box, installed when the program starts.

#include "core/Segnalazioni.h"

class SegnalazioniQt : public Segnalazioni {
  public:
    void Beep() override;
    // A warning box titled "Quadrivo" over the active window.
    void Avviso(const QString& testo) override;
    bool Domanda(const QString& testo, const QString& titolo) override;
    QString Richiesta(const QString& domanda, const QString& titolo,
                      const QString& proposta) override;
    // An information box at least as wide as LarghezzaPerTitolo, so its title shows whole.
    void Informazione(const QString& titolo, const QString& testo) override;
};

class QWidget;
// The width a box needs for the window manager to show its whole title.
int LarghezzaPerTitolo(const QWidget& finestra, const QString& titolo);
