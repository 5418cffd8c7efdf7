#include "game/Abbandono.h"

#include "core/Globale.h"
#include "game/Messaggi.h"
#include "game/VistaTavolo.h"

void RichiestaAbbandono(Tavolo& t) {
    if (t.AbbandonoRichiesto)
        return;
    t.Vista->RilasciaPuntatore();

    QString domanda = QStringLiteral("Vuoi veramente terminare la partita?");
    // With money left the hand under way is played out first; without, the match ends
    // after the turn under way, so there is nothing more to announce.
    if (t.Posti[1].Soldi >= 1)
        domanda += QStringLiteral("\nVerrà completata l'ultima mano di gioco.");
    MostraMessaggio(t, domanda, MessaggioDomanda);

    if (Risposta == QStringLiteral("1")) {
        // A panel this question interrupted must not read the yes as its own answer.
        Risposta = QStringLiteral("0");
        t.AbbandonoRichiesto = true;
        t.Vista->MostraUltimaMano();
    }
}
