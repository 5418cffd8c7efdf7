#pragma once
// A table with four seated players and the scripted view, ready for a test to set the
// figures it needs. The human is "Mario"; seats 2..4 are the first three of the roster.

#include "VistaScriptata.h"
#include "core/Sorte.h"
#include "game/Azioni.h"
#include "players/SediaComputer.h"

struct TavoloDiProva {
    VistaScriptata v;
    Sorte sorte;
    Tavolo t{v, sorte};
    SedieDellaPartita sedie;

    TavoloDiProva() {
        v.T = &t;
        v.Esegui = EseguiAzione;
        sedie.Siedi(t);
        t.Assetto.PuntataMassima = 1000;
        t.Assetto.Prelievo = 5000;
        t.Assetto.Giocatori[1] = ProfiloGiocatore{QStringLiteral("MARIO"), {}};
        t.Nome[1] = QStringLiteral("Mario");
        for (int s = 2; s <= 4; ++s) {
            t.Assetto.Giocatori[s] = Avversari()[static_cast<size_t>(s - 2)];
            t.Nome[s] = t.Assetto.Giocatori[s].NomeGiocatore;
        }
        for (int s = 1; s <= 4; ++s) {
            t.Posti[s].Soldi = 5000;
            t.Posti[s].InGioco = true;
            t.Posti[s].NonHaPassato = true;
        }
        t.AperturaMinima = 200;
        t.Mazziere = 4;
        t.PrimoDiMano = 1;
        t.Turno = 1;
    }

    // The turn begins as GiocaTurno begins it: the bar for the human, the bubble otherwise.
    void Turno(int posto) {
        t.Turno = static_cast<int16_t>(posto);
        t.ToolVisibile = posto == 1;
        t.FumettoPosto = static_cast<int16_t>(posto == 1 ? 0 : posto);
    }

    int64_t SommaDenaro() const {
        int64_t somma = t.Piatto;
        for (int s = 1; s <= 4; ++s)
            somma += t.Posti[s].Soldi;
        return somma;
    }
};
