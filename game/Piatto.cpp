/*
 * Pays out the pot and runs the showdown. ConfrontaMani turns up hands from Apertore onward, drops
 * each seat beaten by the best score so far, and leaves only the best-scoring seats in the hand.
 * It then calls AssegnaPiatto for a lone winner or DividiPiatto for a tie. Both payout paths
 * announce first and zero the pot last, so listeners read the full amount from the events.
 */
#include "game/Piatto.h"

#include "core/Formato.h"
#include "game/Azioni.h"
#include "game/Messaggi.h"
#include "game/Parole.h"
#include "game/VistaTavolo.h"

namespace {

// Turns the five cards at Mani[posto][1..5] face up one at a time, announcing and pausing after
// each.
void ScopriCarteDi(Tavolo& t, int posto) {
    for (int p = 1; p <= 5; ++p) {
        t.Carte[t.Mani[posto][p]].Stato = StatoFaccia;
        Annuncia(t, Di(TipoEvento::CartaMostrata, posto, p));
        Pausa(t, Battito::CartaMostrata);
    }
}

// Announces a shown hand, with its score carried in Importo.
void Mostrata(Tavolo& t, int posto, int32_t punti) {
    EventoGioco e = Di(TipoEvento::ManoMostrata, posto);
    e.Importo = punti;
    Annuncia(t, e);
}

} // namespace

// The PiattoVinto event takes the pot's amount before the seat's money grows and the pot goes to
// zero. With those steps reversed, the event would carry an amount of zero.
void AssegnaPiatto(Tavolo& t, int posto, bool conDescrizione) {
    EventoGioco vinto = Di(TipoEvento::PiattoVinto, posto);
    vinto.Importo = t.Piatto;
    Annuncia(t, vinto);
    const QString testo =
        conDescrizione
            ? Parole::Testo(QT_TRANSLATE_NOOP("Regole", "%1 ha vinto un piatto di %2 €, con %3."))
                  .arg(t.Nome[posto], FormatoImporto(t.Piatto), Parole::DescrizioneMano(t.Esito))
            : Parole::Testo(QT_TRANSLATE_NOOP("Regole", "%1 ha vinto un piatto di %2 €."))
                  .arg(t.Nome[posto], FormatoImporto(t.Piatto));
    MostraMessaggio(t, testo, MessaggioAvviso);
    Annuncia(t, Di(TipoEvento::PiattoIncassato, posto));
    AggiornaSoldi(t, posto, t.Posti[posto].Soldi + t.Piatto);
    AggiornaPiatto(t, 0);
}

void DividiPiatto(Tavolo& t, int quote) {
    if (quote < 1)
        return; // nobody left to share it: the pot stays
    EventoGioco diviso{.Tipo = TipoEvento::PiattoDiviso, .Importo = t.Piatto};
    diviso.Quante = static_cast<int8_t>(quote);
    Annuncia(t, diviso);
    MostraMessaggio(
        t,
        Parole::Testo(QT_TRANSLATE_NOOP("Regole", "Il piatto di %1 € viene diviso in %2."))
            .arg(FormatoImporto(t.Piatto))
            .arg(quote),
        MessaggioAvviso);
    // Integer division: a pot of 250 shared by three gives 83 to each seat, and the 1 left over
    // vanishes when the pot is zeroed. Every seat still InGioco is paid, so quote has to match
    // that count.
    const int32_t quota = t.Piatto / quote;
    for (int s = 1; s <= 4; ++s) {
        if (t.Posti[s].InGioco)
            AggiornaSoldi(t, s, t.Posti[s].Soldi + quota);
    }
    AggiornaPiatto(t, 0);
}

void ConfrontaMani(Tavolo& t, PunteggioPosto punteggio) {
    ScopriCarteDi(t, t.Apertore);
    int32_t migliore = punteggio(t, t.Apertore);
    Mostrata(t, t.Apertore, migliore);
    // Seats tied for the best score so far, indexed by seat number 1..4; index 0 is unused.
    bool capi[5] = {};
    capi[t.Apertore] = true;
    int ultimoSolo = t.Apertore;
    t.Turno = t.Apertore;
    PostoSuccessivo(t.Turno);
    // The three seats after Apertore, clockwise. Example: Apertore 2 scores 500. Seat 3 scores 400
    // and is dropped. Seat 4 scores 600, so seat 2 leaves the hand and seat 4 leads. Seat 1 also
    // scores 600 and ties, leaving two seats to share the pot.
    for (int passo = 0; passo < 3; ++passo) {
        const int s = t.Turno;
        if (t.Posti[s].InGioco) {
            const int32_t punti = punteggio(t, s);
            if (punti < migliore) {
                // A beaten hand is not shown: a computer throws it away, the human's stays.
                t.Posti[s].InGioco = false;
                Annuncia(t, Di(TipoEvento::ManoScartata, s));
                if (s != 1) {
                    EsceDallaMano(t);
                    Pausa(t, Battito::ManoGiudicata);
                }
            } else {
                if (punti == migliore) {
                    capi[s] = true;
                } else {
                    // A better score puts every earlier leader out of the hand.
                    for (int c = 1; c <= 4; ++c) {
                        if (capi[c]) {
                            capi[c] = false;
                            t.Posti[c].InGioco = false;
                        }
                    }
                    capi[s] = true;
                    ultimoSolo = s;
                    migliore = punti;
                }
                // The human's cards are already face up.
                if (s != 1)
                    ScopriCarteDi(t, s);
                Mostrata(t, s, punti);
                if (s != 1)
                    Pausa(t, Battito::ManoGiudicata);
            }
        }
        PostoSuccessivo(t.Turno);
    }
    // The award quotes the winning hand, whichever seat was scored last.
    punteggio(t, ultimoSolo);
    // Only the leaders are still InGioco at this point, so their count decides between one award
    // and a split.
    const int vincitori = ContaInGioco(t);
    if (vincitori == 1)
        AssegnaPiatto(t, PrimoInGioco(t), true);
    else
        DividiPiatto(t, vincitori);
}
