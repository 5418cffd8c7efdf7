#include "game/Mazzo.h"

#include "core/Sorte.h"
#include "game/Sedia.h"
#include "game/Turno.h"
#include "game/VistaTavolo.h"

#include <iterator>
#include <utility>

namespace {

constexpr int CarteNelMazzo = 32;
// Each call of CambiaCarte replaces at most this many cards; a fourth waits for the
// second call after every seat has drawn.
constexpr int CambiPerChiamata = 3;

Carta& CartaIn(Tavolo& t, int posto, int posizione) {
    return t.Carte[t.Mani[posto][posizione]];
}

int ContaSegnate(Tavolo& t, int posto) {
    int n = 0;
    for (int p = 1; p <= 5; ++p)
        n += CartaIn(t, posto, p).Stato > StatoFaccia ? 1 : 0;
    return n;
}

// The old card at position p goes to the discards and a new one, back up, takes its place.
void Sostituisci(Tavolo& t, int posto, int posizione) {
    Carta& vecchia = CartaIn(t, posto, posizione);
    vecchia.ScartataDa = static_cast<int16_t>(posto);
    vecchia.Possessore = -1;
    vecchia.Stato = StatoNonDisegnata;
    const int16_t n = PescaCarta(t);
    t.Mani[posto][posizione] = n;
    Carta& nuova = t.Carte[n];
    nuova.Possessore = static_cast<int16_t>(posto);
    nuova.Stato = StatoDorso;
}

void CambiaCarteUmano(Tavolo& t) {
    NascondiComandi(t);
    // The marks say which cards go: from here until the new hand is shown they are frozen,
    // so a card marked or unmarked while the hand turns over cannot change the exchange.
    t.CarteInGioco = false;
    // The hand turns back up card by card; the marked cards keep their selected look.
    for (int p = 1; p <= 5; ++p) {
        Carta& c = CartaIn(t, 1, p);
        c.Stato = c.Stato >= StatoDorsoSelezionato ? StatoDorsoSelezionato : StatoDorso;
        Annuncia(t, Di(TipoEvento::CartaGirata, 1, p));
        Pausa(t, Battito::CartaGirata);
    }
    Pausa(t, Battito::PrimaDelCambio);

    int cambiate = 0;
    for (int p = 1; p <= 5 && cambiate < CambiPerChiamata; ++p) {
        if (CartaIn(t, 1, p).Stato > StatoFaccia) {
            Sostituisci(t, 1, p);
            ++cambiate;
        }
    }
    EventoGioco cambio = Di(TipoEvento::CarteCambiate, 1);
    cambio.Quante = static_cast<int8_t>(cambiate);
    if (ContaSegnate(t, 1) == 0) {
        Annuncia(t, cambio);
        ScopriMano(t);
    } else {
        // The fourth marked card waits, its back still selected.
        Annuncia(t, cambio);
        Annuncia(t, Di(TipoEvento::ManoAggiornata, 1));
    }
}

void CambiaCarteComputer(Tavolo& t, int posto) {
    int cambiate = 0;
    for (int p = 1; p <= 5 && cambiate < CambiPerChiamata; ++p) {
        if (CartaIn(t, posto, p).DaTenere)
            continue;
        Sostituisci(t, posto, p);
        CartaIn(t, posto, p).DaTenere = true;
        ++cambiate;

        // As many selected backs from the left as cards still to change.
        int restanti = 0;
        for (int q = 1; q <= 5; ++q)
            restanti += CartaIn(t, posto, q).DaTenere ? 0 : 1;
        for (int q = 1; q <= 5; ++q)
            CartaIn(t, posto, q).Stato = q <= restanti ? StatoDorsoSelezionato : StatoDorso;
        Annuncia(t, Di(TipoEvento::CartaCambiata, posto, p));
        Pausa(t, Battito::CartaCambiata);
    }
    NascondiComandi(t);
}

} // namespace

void Mescola(Tavolo& t) {
    struct Voce {
        int16_t Valore;
        int16_t Seme;
        bool Presa;
    };
    Voce voci[CarteNelMazzo + 1]{};
    constexpr int16_t ordineValori[8] = {1, 7, 8, 9, 10, 11, 12, 13};
    int k = 1;
    for (int16_t valore : ordineValori)
        for (int16_t seme = 1; seme <= 4; ++seme)
            voci[k++] = {valore, seme, false};

    // Every draw of the hand's shuffle at once, in the order the passes below use them.
    constexpr int Giri = 100;
    int16_t estratti[(Giri + 1) * CarteNelMazzo];
    t.Caso->CasualiTra(1, CarteNelMazzo, estratti, std::size(estratti));
    const int16_t* prossimo = estratti;

    for (int giro = 0; giro < Giri; ++giro) {
        for (int i = 1; i <= CarteNelMazzo; ++i) {
            const int j = *prossimo++;
            std::swap(voci[i].Valore, voci[j].Valore);
            std::swap(voci[i].Seme, voci[j].Seme);
        }
    }

    for (k = 1; k <= CarteNelMazzo; ++k) {
        int j = *prossimo++;
        while (voci[j].Presa)
            j = j == CarteNelMazzo ? 1 : j + 1;
        voci[j].Presa = true;
        Carta& c = t.Carte[k];
        c.Valore = voci[j].Valore;
        c.Seme = voci[j].Seme;
        c.Possessore = 0;
        c.ScartataDa = 0;
        c.Stato = StatoNonDisegnata;
    }
    t.ProssimaCarta = 1;
}

int16_t PescaCarta(Tavolo& t) {
    for (;;) {
        const Carta& c = t.Carte[t.ProssimaCarta];
        if (c.Possessore == 0 && c.ScartataDa != t.Turno)
            return t.ProssimaCarta;
        if (++t.ProssimaCarta <= CarteNelMazzo)
            continue;
        // The deck is used up: the discards come back in their deck order, unshuffled.
        for (int n = 1; n <= CarteNelMazzo; ++n) {
            if (t.Carte[n].Possessore == -1) {
                t.Carte[n].Possessore = 0;
                t.Carte[n].Stato = StatoNonDisegnata;
            }
        }
        t.ProssimaCarta = 1;
    }
}

void DistribuisciCarte(Tavolo& t) {
    // The shuffle and the whole deal are one event for the view (a busy pointer).
    Annuncia(t, {.Tipo = TipoEvento::DistribuzioneIniziata});
    t.Turno = t.PrimoDiMano;
    for (int s = 1; s <= 4; ++s)
        for (int p = 1; p <= 5; ++p)
            t.Mani[s][p] = 0;
    Mescola(t);

    for (int p = 1; p <= 5; ++p) {
        for (int giro = 0; giro < 4; ++giro) {
            const int s = t.Turno;
            if (t.Posti[s].InGioco) {
                const int16_t n = PescaCarta(t);
                t.Mani[s][p] = n;
                Carta& c = t.Carte[n];
                c.Possessore = static_cast<int16_t>(s);
                c.Stato = s == 1 ? StatoFaccia : StatoDorso;
                Annuncia(t, Di(TipoEvento::CartaDistribuita, s, p));
                Pausa(t, Battito::CartaDistribuita);
            } else {
                t.Mani[s][p] = 0;
            }
            PostoSuccessivo(t.Turno);
        }
    }
    Annuncia(t, {.Tipo = TipoEvento::DistribuzioneFinita});
}

void CambiaCarte(Tavolo& t) {
    const int s = t.Turno;
    const int segnate = ContaSegnate(t, s);
    if (segnate < 1 || segnate > 4)
        return;
    if (t.Sedie[s]->ChiedeImporti())
        CambiaCarteUmano(t);
    else
        CambiaCarteComputer(t, s);
}

void ScopriMano(Tavolo& t) {
    t.CarteInGioco = false;
    // The new hand is hidden but for the back of the fifth card, which then sweeps across
    // it, each card face up behind it: the sweep is the view's to draw.
    for (int p = 1; p <= 4; ++p)
        CartaIn(t, 1, p).Stato = StatoNonDisegnata;
    CartaIn(t, 1, 5).Stato = StatoDorso;
    Pausa(t, Battito::PrimaDellaScoperta);
    Annuncia(t, Di(TipoEvento::ScopertaIniziata, 1));
    Pausa(t, Battito::Scoperta);
    for (int p = 1; p <= 5; ++p)
        CartaIn(t, 1, p).Stato = StatoFaccia;
    Annuncia(t, Di(TipoEvento::ManoAggiornata, 1));
    Pausa(t, Battito::DopoLaScoperta);
}
