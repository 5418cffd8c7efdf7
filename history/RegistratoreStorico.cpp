/*
 * Follows the match's events, passing each one to a hand log and, while the archive is open,
 * building a ManoStorica for each hand; that record is written when the next hand starts or the
 * match ends. Evento drives everything: ManoIniziata first closes the previous hand, then resets
 * the record and notes where the hand begins in the log and how much money the human holds. Later
 * events fill in the human's cards, the hands shown and any pot won. Every archive failure goes
 * through Fallito, which sets guasto so that nothing more is written. Seat 1 is the human
 * throughout.
 */
#include "history/RegistratoreStorico.h"

#include "game/Parole.h"
#include "game/ParoleRegistro.h"
#include "game/Tavolo.h"

#include <QCoreApplication>
#include <QDateTime>

// Adesso defaults to the wall clock, and registro reads the same table the recorder watches.
RegistratoreStorico::RegistratoreStorico(const Tavolo& tavolo, ArchivioStorico& a)
    : Adesso([] { return QDateTime::currentMSecsSinceEpoch(); }), t(tavolo), archivio(a),
      registro(tavolo) {}

void RegistratoreStorico::Fallito() {
    // Returning early means Avviso is called at most once, however many writes fail.
    if (guasto)
        return;
    guasto = true;
    // Clearing inCorso stops ChiudiMano from later writing a hand that was only half gathered.
    inCorso = false;
    if (Avviso)
        Avviso(QCoreApplication::translate(
            "Storico", "Non è stato possibile conservare lo storico di questa partita. La "
                       "partita continua e il conto viene salvato come sempre."));
}

// The human's cards as they lie, while it holds five.
void RegistratoreStorico::LeggiCarteUmano() {
    int16_t valori[5], semi[5];
    QStringList carte;
    // Reads slots 1 to 5 of seat 1's row. A slot whose card number is outside 1..32, or whose card
    // no longer belongs to seat 1, abandons the read and leaves the cards and score last stored in
    // mano as they were.
    for (int p = 1; p <= 5; ++p) {
        const int16_t n = t.Mani[1][p];
        if (n < 1 || n > 32 || t.Carte[static_cast<size_t>(n)].Possessore != 1)
            return;
        const Carta& c = t.Carte[static_cast<size_t>(n)];
        valori[p - 1] = c.Valore;
        semi[p - 1] = c.Seme;
        carte << ParoleRegistro::Carta(c.Valore, c.Seme);
    }
    // PunteggioCinque scores all five values and suits, which is why the loop returns early rather
    // than scoring a partial hand.
    const EsitoMano esito = PunteggioCinque(valori, semi);
    mano.CarteUmano = carte.join(QLatin1Char(' '));
    mano.PunteggioUmano = esito.Punteggio;
    mano.ManoUmano = Parole::DescrizioneMano(esito);
}

void RegistratoreStorico::ChiudiMano() {
    if (!inCorso)
        return;
    inCorso = false;
    const auto& righe = registro.Righe();
    // The hand's lines run from primaRiga to the end of the log, starting with the ManoIniziata
    // line itself.
    for (size_t i = primaRiga; i < righe.size(); ++i)
        mano.Righe << righe[i].Testo;
    // The human's money now minus its amount at ManoIniziata, widened to 64 bits before
    // subtracting: 1200 at the start and 950 now gives -250.
    mano.Differenza = int64_t{t.Posti[1].Soldi} - soldiAllInizio;
    if (!archivio.RegistraMano(partita, mano))
        Fallito();
}

void RegistratoreStorico::Evento(const EventoGioco& e) {
    // The hand before is complete before the new one's first line is written.
    if (e.Tipo == TipoEvento::ManoIniziata && !guasto)
        ChiudiMano();
    registro.Evento(e);
    // With the archive closed, only PartitaIniziata calls Fallito, so the notice is shown once per
    // match; every other event only feeds the log.
    if (guasto || !archivio.Aperto()) {
        if (!guasto && e.Tipo == TipoEvento::PartitaIniziata)
            Fallito();
        return;
    }
    switch (e.Tipo) {
    case TipoEvento::PartitaIniziata:
        // A match id of 0 counts as a failure, and ManoIniziata then gathers no hands for that
        // match.
        partita = archivio.IniziaPartita(t.Conto, Adesso());
        if (partita == 0)
            Fallito();
        break;
    case TipoEvento::ManoIniziata:
        if (partita == 0)
            break;
        inCorso = true;
        mano = ManoStorica{};
        umanoMostrato = false;
        mano.Numero = e.Numero;
        // registro has already written this event's line, so the log's last line is the hand's
        // first. An empty log gives 0.
        primaRiga = registro.Righe().empty() ? 0 : registro.Righe().size() - 1;
        soldiAllInizio = t.Posti[1].Soldi;
        break;
    case TipoEvento::DistribuzioneFinita:
    case TipoEvento::ManoAggiornata:
    case TipoEvento::ScopertaIniziata:
    case TipoEvento::CartaMostrata:
        if (inCorso)
            LeggiCarteUmano();
        break;
    case TipoEvento::ManoMostrata:
        // umanoMostrato records only whether seat 1 was shown. Confronto is also set by
        // ManoScartata, so it marks seat 1 taking part in the showdown either way.
        umanoMostrato = umanoMostrato || e.Posto == 1;
        mano.Confronto = mano.Confronto || e.Posto == 1;
        // Appends the line registro has just written for this shown hand, with line feeds between
        // the hands.
        if (inCorso && !registro.Righe().empty())
            mano.CarteMostrate +=
                (mano.CarteMostrate.isEmpty() ? QString() : QStringLiteral("\n")) +
                registro.Righe().back().Testo;
        break;
    case TipoEvento::ManoScartata:
        mano.Confronto = mano.Confronto || e.Posto == 1;
        break;
    case TipoEvento::PiattoVinto:
        if (inCorso && e.Posto == 1) {
            mano.Vinta = true;
            mano.PiattoVinto = e.Importo;
            // A pot won without the human's hand being shown is stored with AlConfronto false.
            mano.AlConfronto = umanoMostrato;
        }
        break;
    case TipoEvento::PiattoDiviso:
        // The human's share of a split pot uses integer division: 1000 split 3 ways records 333.
        // Requiring Quante above 0 keeps zero out of the divisor.
        if (inCorso && t.Posti[1].InGioco && e.Quante > 0) {
            mano.Vinta = true;
            mano.AlConfronto = true;
            mano.PiattoVinto = e.Importo / e.Quante;
        }
        break;
    case TipoEvento::PartitaFinita:
        ChiudiMano();
        // The last hand is written before the match is closed with e.Importo and the account's
        // balance; a failure at either step reaches Fallito.
        if (!guasto && !archivio.ChiudiPartita(partita, Adesso(), e.Importo, t.Conto.Saldo))
            Fallito();
        break;
    default:
        break;
    }
}
