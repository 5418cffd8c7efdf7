/*
 * Small helpers over the match state: seat arithmetic over seats 1..4, and setters that first
 * change the pot or a seat's money and then announce it through the view, so the view reads the
 * new value when it hears the event.
 */
#include "game/Tavolo.h"

#include "game/VistaTavolo.h"

void PostoSuccessivo(int16_t& posto) {
    // Wraps seat 4 back to 1: 4 % 4 + 1 = 1, while 2 % 4 + 1 = 3.
    posto = static_cast<int16_t>(posto % 4 + 1);
}

int16_t ContaInGioco(const Tavolo& t) {
    int16_t n = 0;
    for (int s = 1; s <= 4; ++s)
        n += t.Posti[s].InGioco ? 1 : 0;
    return n;
}

int PrimoInGioco(const Tavolo& t) {
    for (int s = 1; s <= 4; ++s) {
        if (t.Posti[s].InGioco)
            return s;
    }
    return 0;
}

void Annuncia(Tavolo& t, const EventoGioco& e) {
    t.Vista->Evento(e);
}

void Pausa(Tavolo& t, Battito b) {
    t.Vista->Pausa(b);
}

void AggiornaPiatto(Tavolo& t, int32_t importo) {
    t.Piatto = importo;
    Annuncia(t, {.Tipo = TipoEvento::PiattoCambiato, .Importo = importo});
}

void AggiornaSoldi(Tavolo& t, int posto, int32_t importo) {
    t.Posti[posto].Soldi = importo;
    Annuncia(t, {.Tipo = TipoEvento::SoldiCambiati,
                 .Posto = static_cast<int8_t>(posto),
                 .Importo = importo});
}

// Changes no table field; only tells the view the amount.
void AggiornaUltima(Tavolo& t, int32_t importo) {
    Annuncia(t, {.Tipo = TipoEvento::UltimaPuntata, .Importo = importo});
}
