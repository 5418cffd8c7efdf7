#pragma once
// The game's texts and Qt's own (the standard buttons of message and input boxes: "Annulla",
// "Sì", "OK") in one language, with numbers and money in its convention. Italian is the
// game's own language and needs no translation of ours; English loads the one built into the
// program.

#include "core/Lingua.h"

#include <QTranslator>

class ImpostazioniGioco;

class TraduzioniQt {
  public:
    TraduzioniQt() = default;
    TraduzioniQt(const TraduzioniQt&) = delete;
    TraduzioniQt& operator=(const TraduzioniQt&) = delete;
    ~TraduzioniQt();

    // Puts lingua (Italiano or Inglese; Automatica is taken as the system's) in place of the
    // language before: the windows opened from now on speak it. False when a translation is
    // missing (Qt's own not installed): those texts then stay in Qt's English or our Italian.
    bool Applica(Lingua lingua);
    Lingua Attuale() const { return attuale; }

  private:
    void Togli();

    QTranslator gioco;
    QTranslator qt;
    bool giocoInstallato = false;
    bool qtInstallato = false;
    Lingua attuale = Lingua::Automatica;
};

// The language the settings choose, now and after each change of them: the windows opened
// from then on speak it. Both must outlive the program's windows.
void SegueLeImpostazioni(TraduzioniQt& traduzioni, ImpostazioniGioco& impostazioni);
