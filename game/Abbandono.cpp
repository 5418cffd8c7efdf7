#include "game/Abbandono.h"

#include "game/Messaggi.h"
#include "game/Parole.h"
#include "game/VistaTavolo.h"

void RichiestaAbbandono(Tavolo& t) {
    if (t.AbbandonoRichiesto)
        return;

    QString domanda =
        Parole::Testo(QT_TRANSLATE_NOOP("Regole", "Vuoi veramente terminare la partita?"));
    // With money left the hand under way is played out first; without, the match ends
    // after the turn under way, so there is nothing more to announce.
    if (t.Posti[1].Soldi >= 1)
        domanda += Parole::Testo(
            QT_TRANSLATE_NOOP("Regole", "\nVerrà completata l'ultima mano di gioco."));
    if (ChiediConferma(t, domanda)) {
        t.AbbandonoRichiesto = true;
        Annuncia(t, {.Tipo = TipoEvento::UltimaManoAnnunciata});
    }
}
