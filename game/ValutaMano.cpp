#include "game/ValutaMano.h"

#include "game/Punteggio.h"

int32_t ValutaMano(Tavolo& t, int posto) {
    int16_t valori[5];
    int16_t semi[5];
    for (int p = 1; p <= 5; ++p) {
        Carta& c = t.Carte[t.Mani[posto][p]];
        valori[p - 1] = c.Valore;
        semi[p - 1] = c.Seme;
        c.DaTenere = false;
    }
    const EsitoMano e = PunteggioCinque(valori, semi);

    // A computer seat's hand is put in ascending order on the table: rank and suit move
    // between the records, which keep their place, position and state. The human keeps
    // the order it gave its cards.
    const bool computer = posto != 1;
    if (computer) {
        for (int i = 0; i < 5; ++i) {
            Carta& c = t.Carte[t.Mani[posto][i + 1]];
            c.Valore = valori[e.Ordine[i]];
            c.Seme = semi[e.Ordine[i]];
        }
    }

    if (e.Categoria == CategoriaNessunaCoppia) {
        // The card at position 5: a computer seat's highest card.
        t.Carte[t.Mani[posto][5]].DaTenere = true;
    } else {
        for (int i = 0; i < 5; ++i) {
            if (e.Combinazione & (1u << i)) {
                const int p = computer ? i + 1 : e.Ordine[i] + 1;
                t.Carte[t.Mani[posto][p]].DaTenere = true;
            }
        }
    }

    t.Esito = e;
    return e.Punteggio;
}
