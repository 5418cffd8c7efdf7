/*
 * Draws the three command lines over the painted bar background and turns mouse input on them into
 * choices; Evidenzia, SpostaEvidenza and ScegliEvidenziata serve the keyboard. Codes and highlight
 * flags are read from and written to the Tavolo, so Dipingi must run after each change to one line
 * and Aggiorna after the table changes. A chosen code goes to Esegui; a refused choice beeps.
 */
#include "table/BarraComandi.h"

#include "core/Segnalazioni.h"
#include "game/Azioni.h"
#include "game/Parole.h"
#include "game/Tavolo.h"
#include "table/Artwork.h"
#include "table/ScalaTavolo.h"
#include "table/Stile.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {
const QColor SfondoNormale(128, 64, 0);
const QColor SfondoEvidenziato(0, 128, 0);
const QColor TestoAmmesso(176, 176, 176);
const QColor TestoNonAmmesso(170, 89, 0);
const QColor TestoAmmessoEvidenziato(Qt::white);
const QColor TestoNonAmmessoEvidenziato(32, 92, 32);
// These are the top edges of the lines inside the bar, in game pixels; each line is 22 tall.
constexpr int RigaY[3] = {7, 31, 56};
} // namespace

BarraComandi::BarraComandi(Tavolo& t, const Artwork& disegni, QWidget* finestra)
    : QWidget(finestra), Esegui(EseguiAzione), t(t), sfondo(disegni.SfondoTool) {
    Colloca(this, QRect(645, 560, 218, 90));
    for (int i = 0; i < 3; ++i) {
        Comando[i] = new QLabel(this);
        Colloca(Comando[i], QRect(7, RigaY[i], 198, 22));
        Carattere(Comando[i], Arial(14));
        Comando[i]->setAlignment(Qt::AlignCenter);
        Comando[i]->setMouseTracking(true);
        Comando[i]->installEventFilter(this);
        Dipingi(i);
    }
    hide();
}

void BarraComandi::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Painted at or above the screen's pixels: reduced to the bar, never enlarged.
    if (!qFuzzyCompare(devicePixelRatioF() * width(), sfondo.width() * 1.0))
        p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(rect()), sfondo);
}

void BarraComandi::Figure(const Artwork& disegni) {
    sfondo = disegni.SfondoTool;
    update();
}

void BarraComandi::Dipingi(int riga) {
    const auto& r = t.Comando[riga];
    // Negative codes keep their caption in the not-allowed colours; only code 0 empties the line.
    const bool ammesso = r.Codice > 0;
    const QColor testo = r.Evidenziata
                             ? (ammesso ? TestoAmmessoEvidenziato : TestoNonAmmessoEvidenziato)
                             : (ammesso ? TestoAmmesso : TestoNonAmmesso);
    ColoraEtichetta(Comando[riga], testo, r.Evidenziata ? SfondoEvidenziato : SfondoNormale);
    // The draw's first line says how many cards are marked.
    int marcate = 0;
    for (int p = 1; p <= 5; ++p)
        marcate += t.Carte[t.Mani[1][p]].Stato >= StatoDorsoSelezionato ? 1 : 0;
    Comando[riga]->setText(r.Codice == 0 ? QString() : Parole::Comando(r.Azione(), marcate));
}

void BarraComandi::Aggiorna() {
    for (int i = 0; i < 3; ++i)
        Dipingi(i);
    setVisible(t.ToolVisibile);
    // Nascosta is emitted on every Aggiorna that finds the bar hidden, even when it was hidden
    // already.
    if (!t.ToolVisibile)
        emit Nascosta();
}

int BarraComandi::Evidenziata() const {
    for (int i = 0; i < 3; ++i) {
        if (t.Comando[i].Evidenziata)
            return i;
    }
    return -1;
}

void BarraComandi::Evidenzia(int i) {
    for (int j = 0; j < 3; ++j) {
        t.Comando[j].Evidenziata = j == i;
        Dipingi(j);
    }
}

void BarraComandi::SpostaEvidenza(int verso) {
    const int attuale = Evidenziata();
    if (attuale < 0)
        Evidenzia(verso < 0 ? 2 : 0);
    else
        Evidenzia((attuale + verso + 3) % 3);
}

void BarraComandi::ScegliEvidenziata() {
    const int i = Evidenziata();
    if (i < 0)
        return;
    // Unlike Clic, this checks neither the turn nor the message panel; only the code's sign
    // decides.
    if (t.Comando[i].Codice > 0)
        Esegui(t, t.Comando[i].Codice);
    else
        SegnalazioniCorrenti().Beep();
}

void BarraComandi::Clic(int riga) {
    const int32_t codice = t.Comando[riga].Codice;
    // An unset PannelloAperto counts as no panel open.
    const bool pannelloAperto = PannelloAperto && PannelloAperto();
    // All four must hold: an allowed code, seat 1's turn, the left button and no open panel. A
    // right click on an allowed line therefore beeps.
    if (codice > 0 && t.Turno == 1 && TastoSinistro && !pannelloAperto)
        Esegui(t, codice);
    else
        SegnalazioniCorrenti().Beep();
}

bool BarraComandi::eventFilter(QObject* oggetto, QEvent* e) {
    int riga = -1;
    for (int i = 0; i < 3; ++i) {
        if (oggetto == Comando[i])
            riga = i;
    }
    // Events for objects other than the three labels go to the base filter unchanged.
    if (riga < 0)
        return QWidget::eventFilter(oggetto, e);

    switch (e->type()) {
    case QEvent::MouseMove:
        // Only from the normal state: pointing at the highlighted line changes nothing.
        if (t.Turno == 1 && !t.Comando[riga].Evidenziata)
            Evidenzia(riga);
        return true;
    case QEvent::MouseButtonPress:
        rigaPremuta = riga;
        return true;
    case QEvent::MouseButtonDblClick:
        // The second press of a double click is no second click.
        rigaPremuta = -1;
        return true;
    case QEvent::MouseButtonRelease: {
        const auto* m = static_cast<QMouseEvent*>(e);
        // This is recorded before the click test, so it reflects this release even when the
        // release makes no click.
        TastoSinistro = m->button() == Qt::LeftButton;
        // A click is a press and a release on the same line, whichever the button.
        const bool clic =
            rigaPremuta == riga && Comando[riga]->rect().contains(m->position().toPoint());
        rigaPremuta = -1;
        if (clic)
            Clic(riga);
        return true;
    }
    default:
        return QWidget::eventFilter(oggetto, e);
    }
}
