#pragma once
// Counts the beeps and keeps the warnings instead of sounding or showing them; installed
// for the life of the object.

#include "core/Segnalazioni.h"

#include <QStringList>

class SegnalazioniRegistrate : public Segnalazioni {
  public:
    SegnalazioniRegistrate() { ImpostaSegnalazioni(this); }
    ~SegnalazioniRegistrate() override { ImpostaSegnalazioni(nullptr); }
    SegnalazioniRegistrate(const SegnalazioniRegistrate&) = delete;
    SegnalazioniRegistrate& operator=(const SegnalazioniRegistrate&) = delete;

    int Beeps = 0;
    QStringList Avvisi;

    void Beep() override { ++Beeps; }
    void Avviso(const QString& testo) override { Avvisi << testo; }
};
