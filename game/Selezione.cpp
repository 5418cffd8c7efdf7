#include "game/Selezione.h"

#include "game/VistaTavolo.h"

namespace {

struct RigheMarcatura {
    int32_t Codice0;
    int32_t Codice1;
};

// The first two command lines by the number of marked cards 0..5.
constexpr RigheMarcatura PerMarcate[6] = {
    {-12, 13}, {12, -13}, {12, -13}, {12, -13}, {12, -13}, {-12, -13},
};
} // namespace

void SelezionaCarta(Tavolo& t) {
    // Element 0 is never a card: an empty position has nothing to mark.
    if (t.CartaPresa <= 0 || t.CartaPresa > 32)
        return;
    Carta& c = t.Carte[t.CartaPresa];
    c.Stato += c.Stato < StatoDorsoSelezionato ? 2 : -2;

    int marcate = 0;
    for (int p = 1; p <= 5; ++p)
        marcate += t.Carte[t.Mani[1][p]].Stato >= StatoDorsoSelezionato ? 1 : 0;

    const RigheMarcatura& r = PerMarcate[marcate];
    t.Comando[0].Codice = r.Codice0;
    t.Comando[1].Codice = r.Codice1;
    // An allowed line takes the highlighted look (white on green), so Enter picks it.
    for (int i = 0; i < 2; ++i)
        t.Comando[i].Evidenziata = t.Comando[i].Codice > 0;
    t.Comando[2].Evidenziata = false;
    Annuncia(t, {.Tipo = TipoEvento::ComandiUmano});
    Annuncia(t, Di(TipoEvento::ManoAggiornata, 1));
}

void RiordinaMano(Tavolo& t, int da, int a, int16_t n, int32_t statoPreso) {
    t.Carte[n].Stato = statoPreso;
    if (a == da || a == da - 1) {
        Annuncia(t, Di(TipoEvento::ManoAggiornata, 1));
        return;
    }
    // Close the gap the card leaves...
    for (int i = da; i <= 4; ++i)
        t.Mani[1][i] = t.Mani[1][i + 1];
    if (a > da)
        --a;
    // ...and open one right after the card it was dropped on.
    for (int i = 5; i >= a + 2; --i)
        t.Mani[1][i] = t.Mani[1][i - 1];
    t.Mani[1][a + 1] = n;
    Annuncia(t, Di(TipoEvento::ManoAggiornata, 1));
}
