/*
 * A silent implementation is the current one until ImpostaSegnalazioni installs another. The base
 * class's Domanda, Richiesta and Informazione answer No, an empty text and nothing.
 */
#include "core/Segnalazioni.h"

bool Segnalazioni::Domanda(const QString&, const QString&) {
    return false;
}

QString Segnalazioni::Richiesta(const QString&, const QString&, const QString&) {
    return QString();
}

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
    // Null falls back to the silent one, so SegnalazioniCorrenti always has an object to return.
    corrente = s ? s : &silenziose;
}
