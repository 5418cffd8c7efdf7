#include "table/TastieraTavolo.h"

#include "game/Abbandono.h"
#include "game/Selezione.h"
#include "game/Tavolo.h"
#include "table/BarraComandi.h"
#include "table/PannelloMessaggi.h"

#include <QKeyEvent>

TastieraTavolo::TastieraTavolo(Tavolo& t, BarraComandi& barra, PannelloMessaggi& pannello)
    : Abbandono([&t] { RichiestaAbbandono(t); }), t(t), barra(barra), pannello(pannello) {}

void TastieraTavolo::Premuto(QKeyEvent* e) {
    if (pannello.Aperto()) {
        // Enter and Escape still answer the panel, whatever has the focus.
        pannello.Tasto(e);
        return;
    }
    e->accept();
    if (e->key() == Qt::Key_Escape) {
        Abbandono();
        return;
    }
    if (e->key() == Qt::Key_L && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (Registro)
            Registro();
        return;
    }
    if (!t.ToolVisibile || t.Turno != 1)
        return;

    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        barra.ScegliEvidenziata();
        break;
    case Qt::Key_Up:
        barra.SpostaEvidenza(-1);
        break;
    case Qt::Key_Down:
        barra.SpostaEvidenza(+1);
        break;
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4:
    case Qt::Key_5:
        // The keypad's digits are not card keys.
        if (t.CambioInCorso && !(e->modifiers() & Qt::KeypadModifier)) {
            t.CartaPresa = t.Mani[1][e->key() - Qt::Key_0];
            SelezionaCarta(t);
        }
        break;
    default:
        break;
    }
}
