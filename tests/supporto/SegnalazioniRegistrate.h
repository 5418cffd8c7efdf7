#pragma once
// Counts the beeps and keeps the warnings, information boxes, questions and input boxes
// instead of sounding or showing them, answering from the answers the test queued; installed
// for the life of the object. A question or input box the test gave no answer for stops the
// test at once.

#include "core/Segnalazioni.h"

#include <QList>
#include <QStringList>
#include <QtGlobal>
#include <deque>
#include <functional>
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
    QStringList Domande;   // "title: text"
    QStringList Richieste; // "title: prompt [proposed]"
    std::deque<bool> RisposteDomande;
    std::deque<QString> RisposteRichieste;
    // Runs after every warning is kept: a test can act on it, as a person reading it would.
    std::function<void(const QString&)> DopoAvviso;

    void Avviso(const QString& testo) override {
        Avvisi << testo;
        if (DopoAvviso)
            DopoAvviso(testo);
    }
    bool Domanda(const QString& testo, const QString& titolo) override {
        Domande << titolo + QStringLiteral(": ") + testo;
        if (RisposteDomande.empty())
            qFatal("unexpected question: %s", qPrintable(testo));
        const bool si = RisposteDomande.front();
        RisposteDomande.pop_front();
        return si;
    }
    QString Richiesta(const QString& domanda, const QString& titolo,
                      const QString& proposta) override {
        Richieste << titolo + QStringLiteral(": ") + domanda + QStringLiteral(" [") + proposta +
                         QLatin1Char(']');
        if (RisposteRichieste.empty())
            qFatal("unexpected input box: %s", qPrintable(domanda));
        const QString testo = RisposteRichieste.front();
        RisposteRichieste.pop_front();
        return testo;
    }
    void Informazione(const QString& titolo, const QString& testo) override {
        Informazioni.append({titolo, testo});
    }
};
