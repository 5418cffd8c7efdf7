/*
 * Routes the table window's key presses. The message panel takes every key while open; otherwise
 * Escape, L, the question letters and Space work at any time, and Enter, the arrows and the digits
 * 1 to 5 work only on seat 1's turn with the command bar shown. Optional actions are std::function
 * members that stay silent when empty. SegnaCarta and ScegliRiga repeat the turn checks, so
 * callers other than Premuto cannot bypass them.
 */
#include "table/TastieraTavolo.h"

#include "game/Abbandono.h"
#include "game/Selezione.h"
#include "game/Tavolo.h"
#include "table/BarraComandi.h"
#include "table/PannelloMessaggi.h"

#include <QKeyEvent>
#include <utility>

TastieraTavolo::TastieraTavolo(Tavolo& t, BarraComandi& barra, PannelloMessaggi& pannello)
    : Abbandono([&t] { RichiestaAbbandono(t); }), t(t), barra(barra), pannello(pannello) {}

void TastieraTavolo::Premuto(QKeyEvent* e) {
    if (pannello.Aperto()) {
        // Enter and Escape still answer the panel, whatever has the focus.
        pannello.Tasto(e);
        return;
    }
    // Every key that gets past the panel is marked handled, including keys that end up doing
    // nothing.
    e->accept();
    if (e->key() == Qt::Key_Escape) {
        Abbandono();
        return;
    }
    // L with Ctrl or Alt held does not open the log; Shift does not stop it.
    if (e->key() == Qt::Key_L && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (Registro)
            Registro();
        return;
    }
    const bool nessunModificatore = !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    const std::pair<int, Domanda> domande[] = {{Qt::Key_M, Domanda::Mano},
                                               {Qt::Key_S, Domanda::Soldi},
                                               {Qt::Key_U, Domanda::UltimaAzione},
                                               {Qt::Key_A, Domanda::Apertura}};
    for (const auto& [tasto, domanda] : domande) {
        if (e->key() == tasto && nessunModificatore) {
            if (Chiedi)
                Chiedi(domanda);
            return;
        }
    }
    if (e->key() == Qt::Key_Space && nessunModificatore) {
        if (Attiva)
            Attiva();
        return;
    }
    // Every key below this point acts only on seat 1's turn with the bar shown.
    if (!t.ToolVisibile || t.Turno != 1)
        return;

    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        barra.ScegliEvidenziata();
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        barra.SpostaEvidenza(e->key() == Qt::Key_Up ? -1 : +1);
        if (EvidenzaSpostata)
            EvidenzaSpostata();
        break;
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4:
    case Qt::Key_5:
        // The keypad's digits are not card keys.
        if (!(e->modifiers() & Qt::KeypadModifier))
            SegnaCarta(e->key() - Qt::Key_0);
        break;
    default:
        break;
    }
}

void TastieraTavolo::SegnaCarta(int posizione) {
    // Marking also needs a draw in progress; positions outside 1..5 are ignored, matching the
    // hand's 1-based indexing.
    if (pannello.Aperto() || !t.ToolVisibile || t.Turno != 1 || !t.CambioInCorso)
        return;
    if (posizione < 1 || posizione > 5)
        return;
    t.CartaPresa = t.Mani[1][posizione];
    SelezionaCarta(t);
}

void TastieraTavolo::ScegliRiga(int riga) {
    if (pannello.Aperto() || !t.ToolVisibile || t.Turno != 1 || riga < 0 || riga > 2)
        return;
    // Highlighting first and then choosing acts the same as moving the highlight and pressing
    // Enter.
    barra.Evidenzia(riga);
    barra.ScegliEvidenziata();
}
