#include "table/MouseTavolo.h"

#include "core/Segnalazioni.h"
#include "game/Selezione.h"
#include "game/Tavolo.h"
#include "table/Disposizione.h"
#include "table/PittoreCarte.h"
#include "table/Trascinamento.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace {
constexpr int X0 = PosizioneCarte[1].X;
constexpr int Y0 = PosizioneCarte[1].Y;
} // namespace

bool DentroLaMano(QPoint p) {
    return p.x() > X0 && p.x() < X0 + LarghezzaMano && p.y() > Y0 && p.y() < Y0 + AltezzaCarta;
}

MouseTavolo::MouseTavolo(QWidget& finestra, Tavolo& t, Trascinamento& presa)
    : SpostaIlSistema(QGuiApplication::platformName().startsWith(QLatin1String("wayland"))),
      finestra(finestra), t(t), presa(presa) {}

void MouseTavolo::IniziaSpostamento(const QMouseEvent* e) {
    // A window that fills the screen stays where it is.
    if (finestra.isFullScreen() || finestra.isMaximized())
        return;
    if (SpostaIlSistema && finestra.windowHandle() && finestra.windowHandle()->startSystemMove())
        return;
    SpostaFinestra = true;
    // Measured on the screen: the window's own coordinates shift under the pointer as soon
    // as it moves, before the window system has caught up.
    ancora = e->globalPosition().toPoint();
    origine = finestra.pos();
    finestra.setCursor(Qt::SizeAllCursor);
}

void MouseTavolo::Form_MouseDown(const QMouseEvent* e) {
    if (presa.InCorso()) {
        SegnalazioniCorrenti().Beep();
        return;
    }
    const QPoint p = e->position().toPoint();
    if (!DentroLaMano(p)) {
        IniziaSpostamento(e);
        return;
    }
    // Before the deal and while the hand turns face up the cards are not the human's to
    // handle: the press goes unnoticed.
    if (!t.CarteInGioco)
        return;
    presa.ScartoX = 0;
    presa.ScartoY = 0;
    PosizionePresa = PosizioneSotto(p.x());
    t.CartaPresa = t.Mani[1][PosizionePresa];
    if (t.CartaPresa == 0)
        SegnalazioniCorrenti().Beep();
    else if (e->button() == Qt::LeftButton)
        presa.IniziaTrascinamento(p.x(), p.y(), presa.Pittore().XCarta(1, PosizionePresa), Y0,
                                  t.CartaPresa, PosizionePresa);
    else if (e->button() == Qt::RightButton && t.CambioInCorso && t.Turno == 1)
        SelezionaCarta(t);
    else
        SegnalazioniCorrenti().Beep();
}

void MouseTavolo::Form_MouseMove(const QMouseEvent* e) {
    if (presa.InCorso()) {
        const QPoint p = e->position().toPoint();
        presa.MuoviCarta(p.x(), p.y());
    } else if (SpostaFinestra) {
        finestra.move(origine + e->globalPosition().toPoint() - ancora);
    }
}

void MouseTavolo::Form_MouseUp(const QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && presa.InCorso()) {
        const QPoint p = e->position().toPoint();
        presa.RilasciaCarta(p.x(), p.y());
    } else if (SpostaFinestra) {
        SpostaFinestra = false;
        finestra.unsetCursor();
    }
}

void MouseTavolo::Form_DblClick(const QMouseEvent* e) {
    // Only the card under the double click: its first click has just picked it up and put
    // it back. A double click elsewhere must not mark a card pressed some time before.
    if (!DentroLaMano(e->position().toPoint()) || !t.CarteInGioco)
        return;
    if (PosizionePresa > 0 && t.CambioInCorso && t.Turno == 1)
        SelezionaCarta(t);
}
