/*
 * Turns each game event into a sound and a side and plays it through the output given at
 * construction. Evento first follows the ante: the start of a hand arms invitoDaSentire, and the
 * first rise of the pot before dealing or any action plays one chip sound from the middle. SuonoDi
 * then picks the event's own sound. Suona applies the on/off switch and the volume before handing
 * on.
 */
#include "table/SuoniTavolo.h"

namespace {

// Sets s and returns true for actions that have a sound; Nessuna, VedoLeCarte and Confermo leave s
// as it was and return false.
bool SuonoDellAzione(CodiceAzione a, Suono& s) {
    switch (a) {
    case CodiceAzione::Buio:
    case CodiceAzione::Controbuio:
    case CodiceAzione::Apro:
    case CodiceAzione::RilancioInApertura:
    case CodiceAzione::AccettoInApertura:
    case CodiceAzione::Accetto:
    case CodiceAzione::Rilancio:
    case CodiceAzione::Scommetto:
    case CodiceAzione::AccettoLaScommessa:
    case CodiceAzione::RilancioLaScommessa:
        s = Suono::Fiche;
        return true;
    case CodiceAzione::Passo:
    case CodiceAzione::Parola:
    case CodiceAzione::Servito:
        s = Suono::Bussata;
        return true;
    case CodiceAzione::Rinuncio:
    case CodiceAzione::PassoDopoLaScommessa:
        s = Suono::Rinuncia;
        return true;
    case CodiceAzione::Cambio:
        s = Suono::Cambio;
        return true;
    case CodiceAzione::Nessuna:
    case CodiceAzione::VedoLeCarte:
    case CodiceAzione::Confermo:
        break;
    }
    return false;
}

} // namespace

bool SuoniTavolo::SuonoDi(const EventoGioco& e, Suono& s, Lato& l) {
    // The side is set before the switch, so every case keeps the seat's side except a split pot;
    // unlisted events return false with s unset.
    l = LatoDelPosto(e.Posto);
    switch (e.Tipo) {
    case TipoEvento::CartaDistribuita:
        s = Suono::Carta;
        return true;
    case TipoEvento::Azione:
        return SuonoDellAzione(e.Azione, s);
    case TipoEvento::PiattoIncassato:
        s = Suono::Piatto;
        return true;
    case TipoEvento::PiattoDiviso:
        s = Suono::Piatto;
        l = Lato::Centro;
        return true;
    case TipoEvento::Turno:
        s = Suono::Turno;
        // Only seat 1's turn is heard; other seats' turns return false.
        return e.Posto == 1;
    case TipoEvento::PartitaFinita:
        // A positive amount is a win and a negative one a loss; zero plays nothing.
        s = e.Importo > 0 ? Suono::Vittoria : Suono::Sconfitta;
        return e.Importo != 0;
    default:
        return false;
    }
}

void SuoniTavolo::Evento(const EventoGioco& e) {
    // The ante goes in seat by seat with no action of its own: one handful of chips, from
    // the middle, when the pot first grows in a hand.
    if (e.Tipo == TipoEvento::ManoIniziata) {
        invitoDaSentire = true;
    } else if (e.Tipo == TipoEvento::DistribuzioneIniziata || e.Tipo == TipoEvento::Azione) {
        invitoDaSentire = false;
    } else if (e.Tipo == TipoEvento::PiattoCambiato) {
        if (invitoDaSentire && e.Importo > piatto) {
            invitoDaSentire = false;
            Suona(Suono::Fiche, Lato::Centro);
        }
        // The pot is stored on every change, sounded or not, so the next comparison is against the
        // last amount told.
        piatto = e.Importo;
    }
    Suono s;
    Lato l;
    if (SuonoDi(e, s, l))
        Suona(s, l);
}

void SuoniTavolo::Suona(Suono s, Lato l) {
    if (!Attivi || Volume <= 0)
        return;
    // The slider moves by what the ear hears: loudness goes roughly with the square.
    const double v = Volume >= 100 ? 1.0 : Volume / 100.0;
    uscita.Suona(s, l, v * v);
}
