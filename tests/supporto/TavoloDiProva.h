#pragma once
// A table with four seated players and the scripted view, ready for a test to set the
// figures it needs. The human is "Mario"; seats 2..4 are the first three of the roster.

#include "VistaScriptata.h"
#include "core/Globale.h"
#include "game/Azioni.h"
#include "players/Avversari.h"

struct TavoloDiProva {
    VistaScriptata v;
    Tavolo t{v};

    TavoloDiProva() {
        v.T = &t;
        v.Esegui = EseguiAzione;
        PuntataMassima = 1000;
        Prelievo = 5000;
        Risposta.clear();
        Giocatori[1] = ProfiloGiocatore{QStringLiteral("MARIO"), {}};
        t.Nome[1] = QStringLiteral("Mario");
        for (int s = 2; s <= 4; ++s) {
            Giocatori[s] = Avversari()[s - 1];
            t.Nome[s] = Giocatori[s].NomeGiocatore;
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
