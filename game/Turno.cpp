#include "game/Turno.h"

#include "game/VistaTavolo.h"

void MostraTurno(Tavolo& t, int posto) {
    // Seat 1 is the human's: its turn shows as the command bar, the others' as a bubble.
    if (posto == 1) {
        t.ToolVisibile = true;
        t.FumettoPosto = 0;
    } else {
        t.ToolVisibile = false;
        t.FumettoPosto = static_cast<int16_t>(posto);
    }
    Annuncia(t, Di(TipoEvento::Turno, posto));
}

void NascondiComandi(Tavolo& t) {
    t.ToolVisibile = false;
    t.FumettoPosto = 0;
    Annuncia(t, {.Tipo = TipoEvento::FineTurno});
}
