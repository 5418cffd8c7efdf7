#include "game/Turno.h"

#include "game/Sedia.h"
#include "game/ValutaMano.h"
#include "game/VistaTavolo.h"

namespace {

struct Codici {
    int32_t Riga[3];
};

Codici CodiciDelMomento(Tavolo& t) {
    const Posto& umano = t.Posti[1];
    switch (t.Fase) {
    case FaseBuio:
        return t.PrimoDiMano == 1 ? Codici{{1, 2, 0}} : Codici{{1, 3, 0}};
    case FaseApertura:
        if (!t.Aperto) {
            // "Apro" is shown either way; it is allowed only with a good enough hand.
            const bool puoAprire = ValutaMano(t, 1) > t.AperturaMinima && umano.Soldi > 0;
            return Codici{{puoAprire ? 4 : -4, 5, 0}};
        }
        if (t.BuioGiocato)
            return t.UltimoBuio == 1 ? Codici{{6, 7, 0}} : Codici{{8, 5, 0}};
        return Codici{{8, 7, 5}};
    case FaseAccettazione:
        // Once the human has put money in this round it may only accept or fold.
        return umano.Puntata == 0 ? Codici{{9, 10, 11}} : Codici{{9, 11, 0}};
    case FaseCambio:
        return Codici{{-12, 13, 0}};
    case FaseScommesse:
        return t.PuntataCorrente == 0 ? Codici{{14, 15, 0}} : Codici{{16, 17, 18}};
    default:
        return Codici{{0, 0, 0}};
    }
}

} // namespace

void PreparaComandi(Tavolo& t) {
    const Codici c = CodiciDelMomento(t);
    for (int i = 0; i < 3; ++i) {
        t.Comando[i].Codice = c.Riga[i];
        t.Comando[i].Evidenziata = false;
    }
    Annuncia(t, {.Tipo = TipoEvento::ComandiUmano});
}

void GiocaTurno(Tavolo& t) {
    // From the first turn after the deal the human may rearrange the cards in hand.
    t.CarteInGioco = t.Fase > FaseBuio;
    MostraTurno(t, t.Turno);
    t.Sedie[t.Turno]->GiocaTurno(t);
}

void SediaUmana::GiocaTurno(Tavolo& t) {
    PreparaComandi(t);
    t.Vista->AttendiUmano();
}
