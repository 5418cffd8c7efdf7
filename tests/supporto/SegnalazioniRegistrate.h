#pragma once
// Counts the beeps and keeps the warnings and information boxes instead of sounding or showing
// them; installed for the life of the object.

#include "core/Segnalazioni.h"

#include <QList>
#include <QStringList>
#include <utility>

class SegnalazioniRegistrate : public Segnalazioni {
  public:
    SegnalazioniRegistrate() { ImpostaSegnalazioni(this); }
    ~SegnalazioniRegistrate() override { ImpostaSegnalazioni(nullptr); }
    SegnalazioniRegistrate(const SegnalazioniRegistrate&) = delete;
    SegnalazioniRegistrate& operator=(const SegnalazioniRegistrate&) = delete;

    int Beeps = 0;
    QStringList Avvisi;
    QList<std::pair<QString, QString>> Informazioni; // title, text

    void Beep() override { ++Beeps; }
    void Avviso(const QString& testo) override { Avvisi << testo; }
    void Informazione(const QString& titolo, const QString& testo) override {
        Informazioni.append({titolo, testo});
    }
};
