#include "core/Segnalazioni.h"

namespace {
class Silenziose : public Segnalazioni {
  public:
    void Beep() override {}
    void Avviso(const QString&) override {}
};
Silenziose silenziose;
Segnalazioni* corrente = &silenziose;
} // namespace

void Segnalazioni::Informazione(const QString&, const QString&) {}

Segnalazioni& SegnalazioniCorrenti() {
    return *corrente;
}

void ImpostaSegnalazioni(Segnalazioni* s) {
    corrente = s ? s : &silenziose;
}
