#pragma once
// The player's settings carried to the windows: the table gets its speed, its pause after a
// hand and the sound listener, and follows every change while it is open; the bank and the
// table open the settings window.

#include "table/SuoniTavolo.h"

class ImpostazioniGioco;
class QWidget;
class UscitaSuoniQt;
class VistaFinestra;
class frmBank;
class frmMain;

class CollegaImpostazioni {
  public:
    CollegaImpostazioni(ImpostazioniGioco& impostazioni, UscitaSuoni& uscita);

    void Banca(frmBank& banca);
    void Tavolo(frmMain& tavolo);
    // The settings window, modal over that window.
    void Apri(QWidget* sopra);

    // The values the table plays by.
    static void Applica(const ImpostazioniGioco& impostazioni, VistaFinestra& vista);
    static void Applica(const ImpostazioniGioco& impostazioni, SuoniTavolo& suoni);

    SuoniTavolo Suoni;

  private:
    ImpostazioniGioco& imp;
    bool aperta = false;
};

// The sounds load once the first window of the program has painted: the start is not held
// up by the sound system.
void PrecaricaDopoLaPrimaPittura(UscitaSuoniQt& uscita);
