#pragma once
// The real beep and warning box, installed when the program starts.

#include "core/Segnalazioni.h"

class SegnalazioniQt : public Segnalazioni {
  public:
    void Beep() override;
    // A warning box titled "Quadrivo" over the active window.
    void Avviso(const QString& testo) override;
    void Informazione(const QString& titolo, const QString& testo) override;
};
