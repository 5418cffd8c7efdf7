#include "game/Turno.h"

#include "game/VistaTavolo.h"

void MostraTurno(Tavolo& t, int posto) {
    if (posto == 1) {
        t.ToolVisibile = true;
        t.FumettoPosto = 0;
    } else {
        t.ToolVisibile = false;
        t.FumettoPosto = static_cast<int16_t>(posto);
    }
    t.Vista->AggiornaComandi();
}

void NascondiComandi(Tavolo& t) {
    t.ToolVisibile = false;
    t.FumettoPosto = 0;
    t.Vista->AggiornaComandi();
}
