/*
 * Turns each game event into spoken words. The hand log is fed first, and any line it adds is
 * announced; a shown hand is spelled out card by card instead. A few events are then said from the
 * accessible model. Two flags carry state from one event to a later one: a scoperta starting at
 * seat 1 arms the next ManoAggiornata for seat 1, and a Turno for seat 1 arms the next
 * ComandiUmano while the bar is visible. Each flag speaks once and then clears.
 */
#include "table/AnnunciTavolo.h"

#include "game/Parole.h"
#include "game/ParoleRegistro.h"
#include "game/Tavolo.h"
#include "table/Annunci.h"
#include "table/ModelloAccessibile.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
QString Tr(const char* testo) {
    return QCoreApplication::translate("Accessibile", testo);
}
} // namespace

AnnunciTavolo::AnnunciTavolo(const Tavolo& tavolo, ModelloAccessibile& m, Annunci& a)
    : t(tavolo), modello(m), annunci(a), registro(tavolo) {}

void AnnunciTavolo::Evento(const EventoGioco& e) {
    // The log writes at most one line an event; it is said at once. A hand shown is said
    // with its cards in words: a reader spells the log's suit signs out, or not at all.
    const size_t prima = registro.Righe().size();
    registro.Evento(e);
    // Only a grown log is spoken, so events the log ignores say nothing here. Seats outside 1..4
    // fall back to the log's own line.
    if (registro.Righe().size() > prima) {
        if (e.Tipo == TipoEvento::ManoMostrata && e.Posto >= 1 && e.Posto <= 4)
            annunci.Di(ManoMostrata(e.Posto));
        else
            annunci.Di(registro.Righe().back().Testo);
        if (e.Tipo == TipoEvento::Azione)
            modello.ImpostaUltimaAzione(registro.Righe().back().Testo);
    }

    switch (e.Tipo) {
    case TipoEvento::DistribuzioneFinita:
        // The deal is announced only when the model has the human's first card object.
        if (modello.Presente(modello.Oggetto(OggettoTavolo::Carta, 1)))
            annunci.Di(Tr(QT_TRANSLATE_NOOP("Accessibile", "Carte distribuite. %1"))
                           .arg(modello.TestoMano()));
        break;
    case TipoEvento::ScopertaIniziata:
        nuovaMano = e.Posto == 1;
        break;
    case TipoEvento::ManoAggiornata:
        if (nuovaMano && e.Posto == 1) {
            nuovaMano = false;
            annunci.Di(
                Tr(QT_TRANSLATE_NOOP("Accessibile", "Nuove carte. %1")).arg(modello.TestoMano()));
        }
        break;
    case TipoEvento::Turno:
        turnoUmano = e.Posto == 1;
        break;
    case TipoEvento::ComandiUmano:
        if (turnoUmano && t.ToolVisibile) {
            turnoUmano = false;
            annunci.Di(modello.TestoComandi());
        }
        break;
    default:
        break;
    }
}

QString AnnunciTavolo::ManoMostrata(int posto) const {
    QStringList carte;
    for (int p = 1; p <= 5; ++p) {
        // Each of the five hand slots holds an index into Carte.
        const Carta& c = t.Carte[static_cast<size_t>(t.Mani[posto][p])];
        carte << Parole::NomeCarta(c.Valore, c.Seme);
    }
    // The seat's name, the outcome and the card names joined by ", " are shaped into one sentence.
    return ParoleRegistro::Mostra(Parole::NomeMostrato(t.Nome[static_cast<size_t>(posto)]), t.Esito,
                                  carte.join(QStringLiteral(", ")));
}
