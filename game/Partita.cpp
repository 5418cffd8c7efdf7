#include "game/Partita.h"

#include "core/Sorte.h"
#include "game/FinePartita.h"
#include "game/Invito.h"
#include "game/Mazzo.h"
#include "game/Messaggi.h"
#include "game/Parole.h"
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

// Where a phase of the hand leaves it: the hand goes on to the next phase, the next hand
// follows, or the match is over.
enum class Esito { Continua, ProssimaMano, FinePartita };

// A human without money who asked to leave stops the match after any turn.
bool UscitaImmediata(const Tavolo& t, const Mano& m) {
    return m.UmanoSenzaSoldi && t.AbbandonoRichiesto;
}

void LasciaIlTavolo(Tavolo& t, int posto) {
    t.Posti[posto].InGioco = false;
    t.NomeVisibile[posto] = false;
    Annuncia(t, Di(TipoEvento::PostoLasciato, posto));
}

bool QualcunoSottoLaPuntata(const Tavolo& t) {
    for (int s = 1; s <= 4; ++s) {
        if (t.Posti[s].InGioco && t.Posti[s].Puntata < t.PuntataCorrente)
            return true;
    }
    return false;
}

// A pot that is awarded or shared takes the minimum opening back to a pair of jacks, and
// the next hand is open to every seat with money again.
void PiattoChiuso(Tavolo& t, Mano& m) {
    m.PiattoRiportato = false;
    t.AperturaMinima = 200;
}

// The match ends because fewer than two seats can play on. When the human is the one seat
// left, nobody can contest the pot on the table, its own stake included: it is the human's.
Esito FinePerMancanzaDiAvversari(Tavolo& t, int rimasto) {
    if (rimasto == 1 && t.Piatto > 0)
        AssegnaPiatto(t, 1, false);
    return Esito::FinePartita;
}

void ApriPartita(Tavolo& t, Mano& m) {
    Annuncia(t, {.Tipo = TipoEvento::PartitaIniziata});
    AggiornaPiatto(t, 0);
    AggiornaUltima(t, 0);
    Annuncia(t, Di(TipoEvento::Mazziere, 0));
    for (int s = 1; s <= 4; ++s) {
        t.Nome[s] = Parole::NomeMostrato(t.Assetto.Giocatori[s].NomeGiocatore);
        Annuncia(t, Di(TipoEvento::PostoSeduto, s));
        AggiornaSoldi(t, s, t.Assetto.Prelievo);
        Annuncia(t, Di(TipoEvento::ManoTolta, s));
    }
    t.Mazziere = t.Caso->CasualeTra(1, 4);
    t.AperturaMinima = 200;
    t.NumeroMano = 0;
    m.PiattoRiportato = false;
    t.InizioPartita =
        static_cast<int32_t>(std::lround(t.Caso->Adesso().time().msecsSinceStartOfDay() / 1000.0));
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

void AnnunciaAperturaMinima(Tavolo& t) {
    switch (t.AperturaMinima) {
    case 240:
        MostraMessaggio(
            t, Parole::Testo(QT_TRANSLATE_NOOP("Regole", "Apertura minima: coppia di donne.")),
            MessaggioTemporaneo);
        break;
    case 280:
        MostraMessaggio(
            t, Parole::Testo(QT_TRANSLATE_NOOP("Regole", "Apertura minima: coppia di re.")),
            MessaggioTemporaneo);
        break;
    case 320:
        MostraMessaggio(
            t, Parole::Testo(QT_TRANSLATE_NOOP("Regole", "Apertura minima: coppia d'assi.")),
            MessaggioTemporaneo);
        break;
    default:
        break; // a pair of jacks goes without saying
    }
}

// A new hand: the flags of the last one are cleared and the seats without money leave the
// table. A carried pot is played only by the seats it was carried for; the others sit out.
// Then the minimum opening is announced when it has risen, and the deal passes on.
Esito PreparaMano(Tavolo& t, Mano& m) {
    Annuncia(t, {.Tipo = TipoEvento::ManoIniziata, .Numero = ++t.NumeroMano});
    t.Aperto = t.BuioGiocato = t.ControbuioAmmesso = t.CarteInGioco = t.CambioInCorso = false;
    t.UltimoBuio = t.Apertore = 0;
    t.PuntataCorrente = 0;
    m.UmanoSenzaSoldi = t.Posti[1].Soldi < 1;
    int seduti = 0;
    int seduto = 0;
    for (int s = 1; s <= 4; ++s) {
        Posto& p = t.Posti[s];
        p.Puntata = 0;
        p.NonHaPassato = true;
        p.Bluff = false;
        if (p.Soldi < 1) {
            LasciaIlTavolo(t, s);
        } else {
            ++seduti;
            seduto = s;
            p.InGioco = m.PiattoRiportato ? p.ProssimaMano : true;
        }
    }
    if (seduti < 2)
        return FinePerMancanzaDiAvversari(t, seduto);
    if (UscitaImmediata(t, m))
        return Esito::FinePartita;
    if (m.PiattoRiportato && ContaInGioco(t) == 0) {
        // None of the seats the pot was carried for has money left: the carry ends as when
        // they cannot pay the ante, and everyone still seated plays for the pot.
        PiattoChiuso(t, m);
        for (int s = 1; s <= 4; ++s)
            t.Posti[s].InGioco = t.Posti[s].Soldi >= 1;
    }

    Annuncia(t, {.Tipo = TipoEvento::AperturaMinima, .Importo = t.AperturaMinima});
    AnnunciaAperturaMinima(t);
    do {
        PostoSuccessivo(t.Mazziere);
    } while (!t.Posti[t.Mazziere].InGioco);
    Annuncia(t, Di(TipoEvento::Mazziere, t.Mazziere));
    return Esito::Continua;
}

// The dealer's ante, from every seat in the hand. A seat that cannot pay it leaves the
// table and forfeits what it had. With fewer than two payers a fresh pot ends the match,
// while a carried pot goes to the seat left in the hand.
Esito RaccogliInvito(Tavolo& t, Mano& m) {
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
            return FinePerMancanzaDiAvversari(t, PrimoInGioco(t));
        PiattoChiuso(t, m);
        if (const int s = PrimoInGioco(t))
            AssegnaPiatto(t, s, false);
        return Esito::ProssimaMano;
    }
    return UscitaImmediata(t, m) ? Esito::FinePartita : Esito::Continua;
}

// The first seat after the dealer may post a blind, and while each seat accepts the
// counter-blinds go round. Only hands at the base minimum have this round.
Esito GiroDelBuio(Tavolo& t, Mano& m) {
    t.Turno = t.Mazziere;
    do {
        PostoSuccessivo(t.Turno);
    } while (!t.Posti[t.Turno].InGioco);
    t.PrimoDiMano = t.Turno;
    t.Fase = FaseBuio;
    if (t.AperturaMinima != 200)
        return Esito::Continua;
    const bool finito = !Giro(t, m, [&] {
        return t.Posti[t.Turno].InGioco && (t.Turno == t.PrimoDiMano || t.ControbuioAmmesso);
    });
    return finito ? Esito::FinePartita : Esito::Continua;
}

// The cards are dealt and each seat in turn may open. After a blind the seat that stopped
// the counter-blinds speaks first; when nobody stopped them, the first seat does. A seat
// left alone in the hand has nobody to bet against and gets no turn.
Esito GiroDiApertura(Tavolo& t, Mano& m) {
    t.Fase = FaseApertura;
    DistribuisciCarte(t);
    if (t.BuioGiocato) {
        if (t.Apertore >= 1)
            t.Turno = t.Apertore;
        else
            t.Apertore = t.Turno;
    }
    const bool finito =
        !Giro(t, m, [&] { return ContaInGioco(t) > 1 && t.Posti[t.Turno].InGioco; });
    return finito ? Esito::FinePartita : Esito::Continua;
}

// Seats below the bet answer it, round after round: a raise sends the seats that had
// already matched the bet round again, so the draw starts with every bet matched.
Esito GiriDiRisposta(Tavolo& t, Mano& m) {
    t.Fase = FaseAccettazione;
    do {
        const bool finito = !Giro(t, m, [&] {
            const Posto& p = t.Posti[t.Turno];
            return p.InGioco && p.Puntata < t.PuntataCorrente;
        });
        if (finito)
            return Esito::FinePartita;
    } while (QualcunoSottoLaPuntata(t));
    return Esito::Continua;
}

// A hand nobody opened ends here: the pot stays for the next one, which asks for a better
// opening hand. A hand everybody else left goes to the one seat still in it.
Esito DopoLeRisposte(Tavolo& t, Mano& m) {
    if (!t.Aperto) {
        if (t.AperturaMinima < 320)
            t.AperturaMinima = static_cast<int16_t>(t.AperturaMinima + 40);
        return Esito::ProssimaMano;
    }
    if (ContaInGioco(t) == 1) {
        AssegnaPiatto(t, PrimoInGioco(t), false);
        PiattoChiuso(t, m);
        return Esito::ProssimaMano;
    }
    return Esito::Continua;
}

// Each seat in the hand changes cards or stands pat. A seat's own turn changes at most
// three cards, so a second pass from the same seat completes the four-card changes.
Esito CambioDelleCarte(Tavolo& t, Mano& m) {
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
    return Esito::Continua;
}

// After the draw the betting starts afresh from the seat that opened. Rounds go on while a
// bet is unanswered; a round in which every seat says "Parola" ends it with no bet.
Esito ScommesseFinali(Tavolo& t, Mano& m) {
    t.Fase = FaseScommesse;
    t.Turno = t.Apertore;
    t.PuntataCorrente = 0;
    for (int s = 1; s <= 4; ++s)
        t.Posti[s].Puntata = 0;
    AggiornaUltima(t, 0);
    do {
        const bool finito = !Giro(t, m, [&] {
            const Posto& p = t.Posti[t.Turno];
            return p.InGioco && (p.Puntata < t.PuntataCorrente || t.PuntataCorrente == 0);
        });
        if (finito)
            return Esito::FinePartita;
    } while (t.PuntataCorrente != 0 && QualcunoSottoLaPuntata(t));
    return Esito::Continua;
}

// A bet was made after the draw: the last bettor alone takes the pot without showing its
// cards, or the hands still in are compared from the last bettor on.
Esito Confronto(Tavolo& t, Mano& m) {
    if (ContaInGioco(t) == 1)
        AssegnaPiatto(t, PrimoInGioco(t), false);
    else
        ConfrontaMani(t, ValutaMano);
    PiattoChiuso(t, m);
    return Esito::ProssimaMano;
}

// Nobody bet after the draw. While every seat in the hand has money for the next one, and
// they are two or more, the pot is carried to a hand of theirs alone, at the top minimum.
// Otherwise there is no such hand to play for all of them: a seat that went all-in by
// calling could only check, and would lose its stake unseen, so the hands still in are
// compared now, shown from the first of them in the order the round was played.
Esito FinaleSenzaScommesse(Tavolo& t, Mano& m) {
    int prossimi = 0;
    bool senzaSoldi = false;
    for (int s = 1; s <= 4; ++s) {
        Posto& p = t.Posti[s];
        p.ProssimaMano = p.InGioco && p.Soldi >= 1;
        prossimi += p.ProssimaMano ? 1 : 0;
        senzaSoldi = senzaSoldi || (p.InGioco && p.Soldi < 1);
    }
    if (prossimi > 1 && !senzaSoldi) {
        Annuncia(t, {.Tipo = TipoEvento::PiattoRiportato, .Importo = t.Piatto});
        m.PiattoRiportato = true;
        t.AperturaMinima = 320;
        return Esito::ProssimaMano;
    }
    while (!t.Posti[t.Apertore].InGioco)
        PostoSuccessivo(t.Apertore);
    ConfrontaMani(t, ValutaMano);
    PiattoChiuso(t, m);
    return Esito::ProssimaMano;
}

using FaseMano = Esito (*)(Tavolo&, Mano&);

// The phases of a hand up to the final betting, in order; any of them may end it early.
constexpr FaseMano FasiDellaMano[] = {PreparaMano,      RaccogliInvito, GiroDelBuio,
                                      GiroDiApertura,   GiriDiRisposta, DopoLeRisposte,
                                      CambioDelleCarte, ScommesseFinali};

Esito GiocaMano(Tavolo& t, Mano& m) {
    for (const FaseMano fase : FasiDellaMano) {
        const Esito e = fase(t, m);
        if (e != Esito::Continua)
            return e;
    }
    return t.PuntataCorrente != 0 ? Confronto(t, m) : FinaleSenzaScommesse(t, m);
}

} // namespace

void GiocaPartita(Tavolo& t) {
    Mano m;
    ApriPartita(t, m);
    while (GiocaMano(t, m) == Esito::ProssimaMano) {
        // The end of a hand clears the table.
        for (int n = 1; n <= 32; ++n)
            t.Carte[n].Stato = StatoNonDisegnata;
        for (int s = 1; s <= 4; ++s)
            Annuncia(t, Di(TipoEvento::ManoTolta, s));
        if (t.AbbandonoRichiesto)
            break;
    }
    FinePartita(t);
}
