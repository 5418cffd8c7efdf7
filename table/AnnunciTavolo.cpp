#include "table/AnnunciTavolo.h"

#include "game/Tavolo.h"
#include "table/Annunci.h"
#include "table/ModelloAccessibile.h"

#include <QCoreApplication>

namespace {
QString Tr(const char* testo) {
    return QCoreApplication::translate("Accessibile", testo);
}
} // namespace

AnnunciTavolo::AnnunciTavolo(const Tavolo& tavolo, ModelloAccessibile& m, Annunci& a)
    : t(tavolo), modello(m), annunci(a), registro(tavolo) {}

void AnnunciTavolo::Evento(const EventoGioco& e) {
    // The log writes at most one line an event; it is said at once.
    const size_t prima = registro.Righe().size();
    registro.Evento(e);
    if (registro.Righe().size() > prima) {
        annunci.Di(registro.Righe().back().Testo);
        if (e.Tipo == TipoEvento::Azione)
            modello.ImpostaUltimaAzione(registro.Righe().back().Testo);
    }

    switch (e.Tipo) {
    case TipoEvento::DistribuzioneFinita:
        if (modello.Presente(modello.Oggetto(OggettoTavolo::Carta, 1)))
            annunci.Di(Tr("Carte distribuite. %1").arg(modello.TestoMano()));
        break;
    case TipoEvento::ScopertaIniziata:
        nuovaMano = e.Posto == 1;
        break;
    case TipoEvento::ManoAggiornata:
        if (nuovaMano && e.Posto == 1) {
            nuovaMano = false;
            annunci.Di(Tr("Nuove carte. %1").arg(modello.TestoMano()));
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
