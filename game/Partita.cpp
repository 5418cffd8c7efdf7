#include "game/Partita.h"

#include "core/Globale.h"
#include "game/FinePartita.h"
#include "game/Invito.h"
#include "game/Mazzo.h"
#include "game/Messaggi.h"
#include "game/Piatto.h"
#include "game/Turno.h"
#include "game/ValutaMano.h"
#include "game/VistaTavolo.h"

#include <cmath>

namespace {

struct Mano {
    bool PiattoRiportato = false; // the pot came over from a final round nobody bet in
    bool UmanoSenzaSoldi = false; // the human began this hand without money
};

// How a hand ends: the next one follows, or the match is over.
enum class Esito { ProssimaMano, FinePartita };

QString NomeMostrato(const QString& nome) {
    return nome.left(1).toUpper() + nome.mid(1).toLower();
}

// A human without money who asked to leave stops the match after any turn.
bool UscitaImmediata(const Tavolo& t, const Mano& m) {
    return m.UmanoSenzaSoldi && t.AbbandonoRichiesto;
}

void LasciaIlTavolo(Tavolo& t, int posto) {
    t.Posti[posto].InGioco = false;
    t.NomeVisibile[posto] = false;
    t.Vista->AggiornaPosto(posto);
}

bool QualcunoSottoLaPuntata(const Tavolo& t) {
    for (int s = 1; s <= 4; ++s) {
        if (t.Posti[s].InGioco && t.Posti[s].Puntata < t.PuntataCorrente)
            return true;
    }
    return false;
}

void ApriPartita(Tavolo& t, Mano& m) {
    AggiornaPiatto(t, 0);
    AggiornaUltima(t, 0);
    t.Vista->MostraMazzo(0);
    for (int s = 1; s <= 4; ++s) {
        t.Nome[s] = NomeMostrato(Giocatori[s].NomeGiocatore);
        t.Vista->AggiornaPosto(s);
        AggiornaSoldi(t, s, Prelievo);
        t.Vista->CancellaMano(s);
    }
    t.Mazziere = CasualeTra(1, 4);
    t.AperturaMinima = 200;
    m.PiattoRiportato = false;
    InizioPartita =
        static_cast<int32_t>(std::lround(Adesso().time().msecsSinceStartOfDay() / 1000.0));
}

// Four steps of a turn loop from Turno; `daGiocare` says whether the seat in Turno acts.
// Returns false when the exit check ends the match.
template <typename Condizione> bool Giro(Tavolo& t, const Mano& m, Condizione daGiocare) {
    for (int passo = 0; passo < 4; ++passo) {
        if (daGiocare())
            GiocaTurno(t);
        PostoSuccessivo(t.Turno);
        if (UscitaImmediata(t, m))
            return false;
    }
    return true;
}

Esito GiocaMano(Tavolo& t, Mano& m) {
    // 4-5: reset the hand; seats without money leave the table.
    t.Aperto = t.BuioGiocato = t.ControbuioAmmesso = t.CarteInGioco = t.CambioInCorso = false;
    t.UltimoBuio = t.Apertore = 0;
    t.PuntataCorrente = 0;
    m.UmanoSenzaSoldi = t.Posti[1].Soldi < 1;
    int seduti = 0;
    for (int s = 1; s <= 4; ++s) {
        Posto& p = t.Posti[s];
        p.Puntata = 0;
        p.NonHaPassato = true;
        p.Bluff = false;
        if (p.Soldi < 1) {
            LasciaIlTavolo(t, s);
        } else {
            ++seduti;
            p.InGioco = m.PiattoRiportato ? p.ProssimaMano : true;
        }
    }
    if (seduti < 2 || UscitaImmediata(t, m))
        return Esito::FinePartita;
    if (m.PiattoRiportato && ContaInGioco(t) == 0) {
        // None of the seats the pot was carried for has money left: the carry ends as when
        // they cannot pay the ante, and everyone still seated plays for the pot.
        m.PiattoRiportato = false;
        t.AperturaMinima = 200;
        for (int s = 1; s <= 4; ++s)
            t.Posti[s].InGioco = t.Posti[s].Soldi >= 1;
    }

    // 7: the minimum opening, when it has risen.
    switch (t.AperturaMinima) {
    case 240:
        MostraMessaggio(t, QStringLiteral("Apertura minima: coppia di donne."),
                        MessaggioTemporaneo);
        break;
    case 280:
        MostraMessaggio(t, QStringLiteral("Apertura minima: coppia di re."), MessaggioTemporaneo);
        break;
    case 320:
        MostraMessaggio(t, QStringLiteral("Apertura minima: coppia d'assi."), MessaggioTemporaneo);
        break;
    default:
        break;
    }

    // 8: the deal passes on.
    do {
        PostoSuccessivo(t.Mazziere);
    } while (!t.Posti[t.Mazziere].InGioco);
    t.Vista->MostraMazzo(t.Mazziere);

    // 9-11: the ante.
    const int32_t invito = PuntataInvito(t);
    AggiornaUltima(t, invito);
    int paganti = 0;
    for (int s = 1; s <= 4; ++s) {
        Posto& p = t.Posti[s];
        if (!p.InGioco)
            continue;
        if (p.Soldi < invito) {
            p.Soldi = 0; // what it had is forfeited; its label goes with it
            LasciaIlTavolo(t, s);
        } else {
            AggiornaSoldi(t, s, p.Soldi - invito);
            AggiornaPiatto(t, t.Piatto + invito);
            ++paganti;
        }
    }
    if (paganti < 2) {
        if (!m.PiattoRiportato)
            return Esito::FinePartita;
        m.PiattoRiportato = false;
        t.AperturaMinima = 200;
        if (const int s = PrimoInGioco(t))
            AssegnaPiatto(t, s, false);
        return Esito::ProssimaMano;
    }
    if (UscitaImmediata(t, m))
        return Esito::FinePartita;

    // 13-14: blind and counter-blinds, only at the base minimum.
    t.Turno = t.Mazziere;
    do {
        PostoSuccessivo(t.Turno);
    } while (!t.Posti[t.Turno].InGioco);
    t.PrimoDiMano = t.Turno;
    t.Fase = FaseBuio;
    if (t.AperturaMinima == 200 && !Giro(t, m, [&] {
            return t.Posti[t.Turno].InGioco && (t.Turno == t.PrimoDiMano || t.ControbuioAmmesso);
        }))
        return Esito::FinePartita;

    // 15-17: the deal and the opening round.
    t.Fase = FaseApertura;
    DistribuisciCarte(t);
    if (t.BuioGiocato) {
        if (t.Apertore >= 1)
            t.Turno = t.Apertore;
        else
            t.Apertore = t.Turno;
    }
    if (!Giro(t, m, [&] { return ContaInGioco(t) > 1 && t.Posti[t.Turno].InGioco; }))
        return Esito::FinePartita;

    // 18: answers until every seat in the hand has matched the bet or left.
    t.Fase = FaseAccettazione;
    do {
        if (!Giro(t, m, [&] {
                const Posto& p = t.Posti[t.Turno];
                return p.InGioco && p.Puntata < t.PuntataCorrente;
            }))
            return Esito::FinePartita;
    } while (QualcunoSottoLaPuntata(t));

    // 19-20: nobody opened, or one seat is left.
    if (!t.Aperto) {
        if (t.AperturaMinima < 320)
            t.AperturaMinima = static_cast<int16_t>(t.AperturaMinima + 40);
        return Esito::ProssimaMano;
    }
    if (ContaInGioco(t) == 1) {
        AssegnaPiatto(t, PrimoInGioco(t), false);
        t.AperturaMinima = 200;
        m.PiattoRiportato = false;
        return Esito::ProssimaMano;
    }

    // 21: the draw, then the second pass that completes four-card changes.
    t.Fase = FaseCambio;
    t.CambioInCorso = true;
    t.Turno = t.PrimoDiMano;
    if (!Giro(t, m, [&] { return t.Posti[t.Turno].InGioco; }))
        return Esito::FinePartita;
    t.CambioInCorso = false;
    for (int passo = 0; passo < 4; ++passo) {
        if (t.Posti[t.Turno].InGioco)
            CambiaCarte(t);
        PostoSuccessivo(t.Turno);
        if (UscitaImmediata(t, m))
            return Esito::FinePartita;
    }

    // 22-23: the final betting.
    t.Fase = FaseScommesse;
    t.Turno = t.Apertore;
    t.PuntataCorrente = 0;
    for (int s = 1; s <= 4; ++s)
        t.Posti[s].Puntata = 0;
    AggiornaUltima(t, 0);
    do {
        if (!Giro(t, m, [&] {
                const Posto& p = t.Posti[t.Turno];
                return p.InGioco && (p.Puntata < t.PuntataCorrente || t.PuntataCorrente == 0);
            }))
            return Esito::FinePartita;
    } while (t.PuntataCorrente != 0 && QualcunoSottoLaPuntata(t));

    if (t.PuntataCorrente != 0) {
        // 24-26: the showdown, or the last bettor alone takes the pot unseen.
        m.PiattoRiportato = false;
        if (ContaInGioco(t) == 1)
            AssegnaPiatto(t, PrimoInGioco(t), false);
        else
            ConfrontaMani(t, ValutaMano);
        t.AperturaMinima = 200;
        return Esito::ProssimaMano;
    }

    // 27: nobody bet after the draw.
    int prossimi = 0;
    for (int s = 1; s <= 4; ++s) {
        Posto& p = t.Posti[s];
        p.ProssimaMano = p.InGioco && p.Soldi >= 1;
        prossimi += p.ProssimaMano ? 1 : 0;
    }
    if (prossimi > 1) {
        m.PiattoRiportato = true;
        t.AperturaMinima = 320;
        return Esito::ProssimaMano;
    }
    m.PiattoRiportato = false;
    t.AperturaMinima = 200;
    if (prossimi == 1) {
        for (int s = 1; s <= 4; ++s) {
            if (t.Posti[s].ProssimaMano)
                AssegnaPiatto(t, s, false);
        }
    } else {
        DividiPiatto(t, ContaInGioco(t));
    }
    return Esito::ProssimaMano;
}

} // namespace

void GiocaPartita(Tavolo& t) {
    Mano m;
    ApriPartita(t, m);
    while (GiocaMano(t, m) == Esito::ProssimaMano) {
        // 28: the end of a hand clears the table.
        for (int n = 1; n <= 32; ++n)
            t.Carte[n].Stato = StatoNonDisegnata;
        for (int s = 1; s <= 4; ++s)
            t.Vista->CancellaMano(s);
        if (t.AbbandonoRichiesto)
            break;
    }
    FinePartita(t);
}
