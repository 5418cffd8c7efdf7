/*
 * Turns an action code into its effect on the table for whichever seat is in Turno. The human is
 * asked for amounts through ChiediImporto and gets a notice when a rule fails. Computer seats
 * bring their amount in PuntataScelta and speak through Parla. An action that takes effect moves
 * money with Paga, records state such as PuntataCorrente and Apertore, announces an Azione event
 * and hides the commands. EsceDallaMano clears a folding seat's hand, and SelezioneValida gates
 * the human's draw.
 */
#include "game/Azioni.h"

#include "core/Formato.h"
#include "game/Mazzo.h"
#include "game/Messaggi.h"
#include "game/Parole.h"
#include "game/Sedia.h"
#include "game/Turno.h"
#include "game/ValutaMano.h"
#include "game/VistaTavolo.h"

namespace {

// A seat whose amounts come with its decision (PuntataScelta) rather than from the panel.
bool Computer(const Tavolo& t) {
    // A seat that asks for amounts is the human, and every human-only check below hinges on this.
    return !t.Sedie[t.Turno]->ChiedeImporti();
}

Posto& Attivo(Tavolo& t) {
    return t.Posti[t.Turno];
}

// A computer player says what it does (in its bubble, shown by MostraTurno) and gives the
// human time to take it in: a long beat for a move with an amount or a stand pat, a short
// one for the rest.
void Parla(Tavolo& t, Detto detto, int64_t importo = 0) {
    // The human's actions go unspoken: only a computer seat produces a Parla event and a pause.
    if (!Computer(t))
        return;
    EventoGioco e = Di(TipoEvento::Parla, t.Turno);
    e.Parola = detto;
    e.Importo = importo;
    Annuncia(t, e);
    const bool lungo = detto == Detto::Buio || detto == Detto::Controbuio || detto == Detto::Apro ||
                       detto == Detto::Rilancio || detto == Detto::RilancioLaScommessa ||
                       detto == Detto::Scommetto || detto == Detto::Servito;
    Pausa(t, lungo ? Battito::Annuncio : Battito::Replica);
}

// An action that took effect, for the views that keep track of the hand.
void Fatto(Tavolo& t, CodiceAzione azione, int64_t importo = 0) {
    EventoGioco e = Di(TipoEvento::Azione, t.Turno);
    e.Azione = azione;
    e.Importo = importo;
    Annuncia(t, e);
}

void Paga(Tavolo& t, int32_t importo) {
    // Money leaves the seat and enters the pot by the same amount. For example, with 100 in hand
    // and 20 in the pot, paying 30 gives 70 and 50.
    AggiornaSoldi(t, t.Turno, Attivo(t).Soldi - importo);
    AggiornaPiatto(t, t.Piatto + importo);
}

void Rifiuta(Tavolo& t, const char* testo) {
    MostraMessaggio(t, Parole::Testo(testo), MessaggioAvviso);
}

QString Domanda(const Tavolo& t, const char* coda) {
    // The %1 in the translated text takes the human's name, seat 1.
    return Parole::Testo(coda).arg(t.Nome[1]);
}

QString OltreIlLimite(const Tavolo& t) {
    return Parole::Testo(QT_TRANSLATE_NOOP(
                             "Regole", "Non puoi superare il limite massimo stabilito di € %1."))
        .arg(FormatoImporto(t.Assetto.PuntataMassima));
}

// After a blind, opening, raise or bet: the new figure to match, shown as the last bet.
void FissaPuntataCorrente(Tavolo& t, int32_t importo) {
    t.PuntataCorrente = importo;
    AggiornaUltima(t, importo);
}

void Buio(Tavolo& t) {
    // The blind is twice the pot, worked out in 64 bits: a pot of 15 makes a blind of 30. Only the
    // human's money is checked.
    const int64_t buio = 2 * int64_t{t.Piatto};
    if (!Computer(t) && Attivo(t).Soldi < buio) {
        Rifiuta(t, QT_TRANSLATE_NOOP("Regole", "Non hai soldi a sufficienza per il buio."));
        return;
    }
    Parla(t, Detto::Buio, buio);
    // Puntata holds what this seat has put in this round, so a later call or raise pays only the
    // difference.
    Attivo(t).Puntata = static_cast<int32_t>(buio);
    Paga(t, static_cast<int32_t>(buio));
    FissaPuntataCorrente(t, static_cast<int32_t>(buio));
    // The blind opens the pot and allows counter-blinds, and UltimoBuio keeps the seat that posted
    // last.
    t.BuioGiocato = true;
    t.ControbuioAmmesso = true;
    t.Aperto = true;
    t.UltimoBuio = t.Turno;
    Fatto(t, CodiceAzione::Buio, buio);
    NascondiComandi(t);
}

void Controbuio(Tavolo& t) {
    // Twice the figure to match: after a blind of 30 the counter-blind is 60.
    const int64_t controbuio = 2 * int64_t{t.PuntataCorrente};
    if (!Computer(t) && Attivo(t).Soldi < controbuio) {
        Rifiuta(t, QT_TRANSLATE_NOOP("Regole", "Non hai abbastanza soldi per il controbuio."));
        return;
    }
    Parla(t, Detto::Controbuio, controbuio);
    Attivo(t).Puntata = static_cast<int32_t>(controbuio);
    Paga(t, static_cast<int32_t>(controbuio));
    FissaPuntataCorrente(t, static_cast<int32_t>(controbuio));
    t.UltimoBuio = t.Turno;
    Fatto(t, CodiceAzione::Controbuio, controbuio);
    NascondiComandi(t);
}

// The human's opening: asked until it lies between 1 and the least of the limit, the pot
// and the human's money. A failed check becomes the prompt of the next question.
int32_t ChiediApertura(Tavolo& t) {
    const Posto& umano = t.Posti[1];
    const int32_t massima = t.Assetto.PuntataMassima;
    QString domanda =
        Domanda(t, QT_TRANSLATE_NOOP("Regole", "%1, inserisci la tua puntata di apertura."));
    QString proposta = QStringLiteral("0");
    int64_t puntata = 0;
    // Example: limit 100, pot 40, money 30. An entry of 50 breaks the pot check and proposes 40;
    // an entry of 40 then breaks the money check and proposes 30; 30 is returned.
    while (puntata < 1) {
        puntata = ChiediImporto(t, domanda, proposta);
        // An entry that breaks a limit is zeroed, so the loop asks again with that limit as the
        // new prompt and proposal.
        if (puntata > massima) {
            puntata = 0;
            domanda = Parole::Testo(
                          QT_TRANSLATE_NOOP(
                              "Regole", "L'apertura non può superare il limite massimo di %1 €."))
                          .arg(FormatoImporto(massima));
            proposta = NumeroSemplice(massima);
        }
        if (puntata > t.Piatto) {
            puntata = 0;
            domanda = Parole::Testo(
                          QT_TRANSLATE_NOOP(
                              "Regole", "L'apertura non può superare la somma nel piatto (%1 €)."))
                          .arg(FormatoImporto(t.Piatto));
            proposta = NumeroSemplice(t.Piatto);
        }
        if (puntata > umano.Soldi) {
            puntata = 0;
            domanda = Parole::Testo(
                QT_TRANSLATE_NOOP("Regole", "Non hai abbastanza soldi. Inserisci una puntata di "
                                            "apertura valida."));
            proposta = NumeroSemplice(umano.Soldi);
        }
    }
    return static_cast<int32_t>(puntata);
}

void Apro(Tavolo& t) {
    Posto& p = Attivo(t);
    if (!Computer(t)) {
        // Cleared first, so a refused opening leaves the seat with nothing put in.
        p.Puntata = 0;
        // The hand's score must be strictly above this hand's minimum; an equal score is refused.
        if (ValutaMano(t, 1) <= t.AperturaMinima) {
            Rifiuta(t, QT_TRANSLATE_NOOP("Regole", "Non hai il punteggio minimo per l'apertura."));
            return;
        }
        if (p.Soldi < 1) {
            Rifiuta(t, QT_TRANSLATE_NOOP("Regole", "Non hai abbastanza soldi per l'apertura."));
            return;
        }
        p.Puntata = ChiediApertura(t);
    } else {
        p.Puntata = t.PuntataScelta;
        Parla(t, Detto::Apro, p.Puntata);
    }
    // An amount of 0 or less leaves the money and the pot untouched.
    if (p.Puntata <= 0)
        return;
    Paga(t, p.Puntata);
    FissaPuntataCorrente(t, p.Puntata);
    t.Aperto = true;
    // The opening seat is kept in Apertore.
    t.Apertore = t.Turno;
    Fatto(t, CodiceAzione::Apro, p.Puntata);
    NascondiComandi(t);
}

// Folding actions: what the seat had put in stays in the pot.
void Lascia(Tavolo& t, CodiceAzione azione, Detto detto, bool esce) {
    Parla(t, detto);
    // Only Puntata is cleared; the money already paid stays in the pot.
    Attivo(t).Puntata = 0;
    Fatto(t, azione);
    if (esce)
        EsceDallaMano(t);
    NascondiComandi(t);
}

// The human's raise. In the opening round (code 7) the new figure must be strictly above
// the current one; later an entry equal to it is taken as an accept.
int32_t ChiediRilancio(Tavolo& t, bool ancheUguale, const char* pocoSoldi) {
    const Posto& umano = t.Posti[1];
    const QString domanda =
        Domanda(t, QT_TRANSLATE_NOOP("Regole", "%1, inserisci il tuo rilancio."));
    int64_t v = 0;
    // Loop guard, for a current figure of 40: in the opening round (ancheUguale false) the answer
    // must be 41 or more, while later rounds take 40 as a call.
    auto ancora = [&] { return ancheUguale ? v < t.PuntataCorrente : v <= t.PuntataCorrente; };
    while (ancora()) {
        // The proposal goes back to the current figure on every new question.
        QString proposta = NumeroSemplice(t.PuntataCorrente);
        v = ChiediImporto(t, domanda, proposta);
        if (v > t.Assetto.PuntataMassima) {
            MostraMessaggio(t, OltreIlLimite(t), MessaggioAvviso);
            v = 0;
        } else if (v - umano.Puntata > umano.Soldi && v > t.PuntataCorrente) {
            Rifiuta(t, pocoSoldi);
            v = 0;
        }
    }
    return static_cast<int32_t>(v);
}

void Rilancio(Tavolo& t, int32_t codice) {
    Posto& p = Attivo(t);
    if (!Computer(t)) {
        // Matching alone must leave money over. With a current figure of 50, 20 already in and 30
        // in hand, the human is refused because 30 ≥ 30.
        if (int64_t{t.PuntataCorrente} - p.Puntata >= p.Soldi) {
            Rifiuta(t, QT_TRANSLATE_NOOP("Regole", "Non hai abbastanza soldi per rilanciare."));
            return;
        }
        // At the limit no higher figure can be entered, so the question is never asked.
        if (t.PuntataCorrente >= t.Assetto.PuntataMassima) {
            Rifiuta(t, codice == 7
                           ? QT_TRANSLATE_NOOP(
                                 "Regole", "Il limite sulla puntata massima non consente ulteriori "
                                           "rilanci.")
                           : QT_TRANSLATE_NOOP("Regole", "Il valore dell'attuale rilancio è già "
                                                         "pari alla massima puntata ammessa."));
            return;
        }
        const int32_t v =
            codice == 7
                ? ChiediRilancio(
                      t, false,
                      QT_TRANSLATE_NOOP("Regole", "Non hai abbastanza soldi per questo rilancio."))
                : ChiediRilancio(
                      t, true,
                      QT_TRANSLATE_NOOP("Regole",
                                        "Non hai abbastanza soldi per scommettere questa somma."));
        // After the draw, only a real raise by the human moves Apertore to seat 1; an equal entry
        // leaves it as it was.
        if (codice == 17 && v > t.PuntataCorrente)
            t.Apertore = 1;
        // The human's entry becomes the figure to match even when it equals the old one.
        t.PuntataCorrente = v;
    } else {
        if (codice == 17)
            t.Apertore = t.Turno;
        t.PuntataCorrente = t.PuntataScelta;
        Parla(t, codice == 17 ? Detto::RilancioLaScommessa : Detto::Rilancio, t.PuntataCorrente);
    }
    // Only the difference is paid: with a current figure of 60 and 20 already in, the seat pays
    // 40.
    Paga(t, t.PuntataCorrente - p.Puntata);
    p.Puntata = t.PuntataCorrente;
    AggiornaUltima(t, t.PuntataCorrente);
    // Codes 7, 10 and 17 map straight onto CodiceAzione's raise values.
    Fatto(t, static_cast<CodiceAzione>(codice), t.PuntataCorrente);
    NascondiComandi(t);
}

// A call is never refused: the seat may end below zero and sits out from the next hand.
void Accetto(Tavolo& t, int32_t codice) {
    Parla(t, Detto::Accetto);
    Posto& p = Attivo(t);
    // The difference is taken without a money check, so Soldi can go negative.
    Paga(t, t.PuntataCorrente - p.Puntata);
    p.Puntata = t.PuntataCorrente;
    Fatto(t, static_cast<CodiceAzione>(codice), t.PuntataCorrente);
    NascondiComandi(t);
}

int Marcate(const Tavolo& t) {
    int n = 0;
    for (int p = 1; p <= 5; ++p)
        n += t.Carte[t.Mani[1][p]].Stato > StatoFaccia ? 1 : 0;
    return n;
}

void Cambio(Tavolo& t) {
    if (!Computer(t)) {
        // A selection that is not valid returns without a notice and leaves the turn open.
        if (!SelezioneValida(t))
            return;
        CambiaCarte(t);
    } else {
        // The computer seat makes its choice first; after a pause CambiaCarte replaces the cards.
        t.Sedie[t.Turno]->ScegliCambio(t);
        Pausa(t, Battito::SceltaDelCambio);
        CambiaCarte(t);
    }
    Fatto(t, CodiceAzione::Cambio);
    NascondiComandi(t);
}

void Servito(Tavolo& t) {
    // Marked cards mean the human meant to change them: unmark or change first.
    if (!Computer(t) && Marcate(t) > 0)
        return;
    Parla(t, Detto::Servito);
    Fatto(t, CodiceAzione::Servito);
    NascondiComandi(t);
}

int32_t ChiediScommessa(Tavolo& t) {
    const Posto& umano = t.Posti[1];
    const QString domanda =
        Domanda(t, QT_TRANSLATE_NOOP("Regole", "%1, inserisci la tua scommessa."));
    QString proposta = QStringLiteral("0");
    int64_t puntata = 0;
    while (puntata < 1) {
        puntata = ChiediImporto(t, domanda, proposta);
        // Unlike the opening, a bet is not capped by the pot, only by the limit and the human's
        // money.
        if (puntata > t.Assetto.PuntataMassima) {
            puntata = 0;
            MostraMessaggio(t, OltreIlLimite(t), MessaggioAvviso);
            proposta = NumeroSemplice(t.Assetto.PuntataMassima);
        } else if (puntata > umano.Soldi) {
            puntata = 0;
            Rifiuta(t, QT_TRANSLATE_NOOP("Regole",
                                         "Non hai abbastanza soldi per scommettere questa somma."));
            proposta = NumeroSemplice(umano.Soldi);
        }
    }
    return static_cast<int32_t>(puntata);
}

void Scommetto(Tavolo& t) {
    Posto& p = Attivo(t);
    if (!Computer(t)) {
        if (p.Soldi < 1) {
            Rifiuta(
                t, QT_TRANSLATE_NOOP("Regole", "Non hai abbastanza soldi per fare una scommessa."));
            return;
        }
        p.Puntata = ChiediScommessa(t);
    } else {
        p.Puntata = t.PuntataScelta;
        Parla(t, Detto::Scommetto, p.Puntata);
    }
    Paga(t, p.Puntata);
    FissaPuntataCorrente(t, p.Puntata);
    // The betting seat is kept in Apertore, as the opener is in Apro.
    t.Apertore = t.Turno;
    Fatto(t, CodiceAzione::Scommetto, p.Puntata);
    NascondiComandi(t);
}

} // namespace

void EseguiAzione(Tavolo& t, int32_t codice) {
    switch (codice) {
    case 1: // "Vedo le carte"
        // The first seat of the hand saying it sees its cards changes no flags. Any later seat
        // closes the counter-blinds.
        if (t.Turno != t.PrimoDiMano) {
            // The first seat to stop the counter-blinds leads the opening round.
            if (t.Apertore == 0)
                t.Apertore = t.Turno;
            t.ControbuioAmmesso = false;
        }
        Fatto(t, CodiceAzione::VedoLeCarte);
        NascondiComandi(t);
        break;
    case 2:
        Buio(t);
        break;
    case 3:
        Controbuio(t);
        break;
    case 4:
        Apro(t);
        break;
    case 5: // "Passo" in the opening round: once the pot is open it is a fold
        // Before the pot is open the seat passes and stays in the hand. After it is open the seat
        // leaves the hand.
        Lascia(t, CodiceAzione::Passo, Detto::Passo, t.Aperto);
        break;
    case 6: // "Confermo": the blind stands as the opening
        Fatto(t, CodiceAzione::Confermo);
        NascondiComandi(t);
        break;
    case 7:
    case 10:
    case 17:
        Rilancio(t, codice);
        break;
    case 8:
    case 9:
    case 16:
        Accetto(t, codice);
        break;
    case 11:
        // Giving up after the pot is open always takes the seat out of the hand.
        Lascia(t, CodiceAzione::Rinuncio, Detto::Rinuncio, true);
        break;
    case 12:
        Cambio(t);
        break;
    case 13:
        Servito(t);
        break;
    case 14:
        Scommetto(t);
        break;
    case 15:
        Parla(t, Detto::Parola);
        Fatto(t, CodiceAzione::Parola);
        NascondiComandi(t);
        break;
    case 18:
        // Passing after a bet is a fold and takes the seat out of the hand.
        Lascia(t, CodiceAzione::PassoDopoLaScommessa, Detto::Passo, true);
        break;
    // Codes outside 1..18 do nothing.
    default:
        break;
    }
}

void EsceDallaMano(Tavolo& t) {
    const int s = t.Turno;
    t.Posti[s].InGioco = false;
    // The view gathers the cards onto the middle one, then they leave the table.
    Annuncia(t, Di(TipoEvento::ManoRaccolta, s));
    Pausa(t, Battito::Raccolta);
    // Every slot is emptied. A slot holding 0 has no card, so only real cards are set undrawn and
    // marked discarded with Possessore -1.
    for (int p = 1; p <= 5; ++p) {
        const int n = t.Mani[s][p];
        if (n != 0) {
            t.Carte[n].Stato = StatoNonDisegnata;
            t.Carte[n].Possessore = -1;
        }
        t.Mani[s][p] = 0;
    }
    Annuncia(t, Di(TipoEvento::ManoTolta, s));
}

bool SelezioneValida(const Tavolo& t) {
    // Five marked cards are not a valid draw, and zero means there is nothing to change.
    const int n = Marcate(t);
    return n >= 1 && n <= 4;
}
