#include "game/Abbandono.h"

#include "game/Messaggi.h"
#include "game/VistaTavolo.h"

void RichiestaAbbandono(Tavolo& t) {
    if (t.AbbandonoRichiesto)
        return;

    QString domanda = QStringLiteral("Vuoi veramente terminare la partita?");
    // With money left the hand under way is played out first; without, the match ends
    // after the turn under way, so there is nothing more to announce.
    if (t.Posti[1].Soldi >= 1)
        domanda += QStringLiteral("\nVerrà completata l'ultima mano di gioco.");
    if (ChiediConferma(t, domanda)) {
        t.AbbandonoRichiesto = true;
        Annuncia(t, {.Tipo = TipoEvento::UltimaManoAnnunciata});
    }
}
