/*
 * Routes computer turns and draws to the free decision functions, and seats the players.
 */
#include "players/SediaComputer.h"

#include "game/Tavolo.h"
#include "players/Cambio.h"
#include "players/Decisioni.h"

void SediaComputer::GiocaTurno(Tavolo& t) {
    DecidiAzione(t);
}

void SediaComputer::ScegliCambio(Tavolo& t) {
    ::ScegliCambio(t);
}

void SedieDellaPartita::Siedi(Tavolo& t) {
    t.Sedie[1] = &Umano;
    for (int s = 2; s <= 4; ++s)
        t.Sedie[static_cast<size_t>(s)] = &Computer;
}
