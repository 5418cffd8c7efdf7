/*
 * Overlays the table with a focus ring and walks keyboard focus over the model's painted objects
 * and then the corner buttons. Sposta rebuilds the stop list on every call, finds the current
 * stop, steps with wraparound, and either gives the model the focus through Focalizza or clears it
 * and hands Qt focus to a button. Aggiorna puts the ring around the focused object's rectangle and
 * hides it otherwise; it reruns on model changes for the focused object and on every application
 * focus change.
 */
#include "table/FuocoTavolo.h"

#include "core/AnelloFuoco.h"
#include "table/ModelloAccessibile.h"

#include <QAccessible>
#include <QApplication>
#include <QPainter>
#include <algorithm>

namespace {
constexpr int Margine = 4; // the ring lies this far outside the thing
} // namespace

FuocoTavolo::FuocoTavolo(ModelloAccessibile& m, QWidget* tavolo) : QWidget(tavolo), modello(m) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    // Changes to other objects do not move the ring.
    connect(&modello, &ModelloAccessibile::Cambiato, this, [this](OggettoTavolo* o) {
        if (o == modello.Fuoco)
            Aggiorna();
    });
    // While the message panel or a corner button holds the keyboard, the ring goes.
    connect(qApp, &QApplication::focusChanged, this, &FuocoTavolo::Aggiorna);
}

std::vector<QObject*> FuocoTavolo::Tappe() const {
    std::vector<QObject*> tappe;
    for (OggettoTavolo* o : modello.Oggetti()) {
        // The whole hand is never a stop, and absent things (empty seats, undrawn cards, hidden
        // command lines) are skipped.
        if (o->Genere != OggettoTavolo::Mano && modello.Presente(o))
            tappe.push_back(o);
    }
    for (QWidget* w : Pulsanti) {
        if (w->isVisible() && w->isEnabled())
            tappe.push_back(w);
    }
    return tappe;
}

bool FuocoTavolo::Sposta(int verso) {
    const std::vector<QObject*> tappe = Tappe();
    if (tappe.empty())
        return false;
    QObject* attuale = modello.Fuoco;
    // With no painted thing focused, the current stop may be a corner button holding Qt focus.
    if (!attuale) {
        for (QWidget* w : Pulsanti) {
            if (w->hasFocus())
                attuale = w;
        }
    }
    const auto dove = std::find(tappe.begin(), tappe.end(), attuale);
    const int n = static_cast<int>(tappe.size());
    int i = 0;
    // A current stop not in the list: Tab starts at the first stop, Shift+Tab at the last.
    if (dove == tappe.end())
        i = verso > 0 ? 0 : n - 1;
    else
        i = (static_cast<int>(dove - tappe.begin()) + verso + n) % n;
    QObject* prossima = tappe[static_cast<size_t>(i)];
    if (auto* o = qobject_cast<OggettoTavolo*>(prossima)) {
        Focalizza(o);
    } else {
        // The model's focus is cleared first so Aggiorna hides the ring while the button shows its
        // own focus.
        modello.Fuoco = nullptr;
        Aggiorna();
        static_cast<QWidget*>(prossima)->setFocus(verso > 0 ? Qt::TabFocusReason
                                                            : Qt::BacktabFocusReason);
    }
    return true;
}

void FuocoTavolo::Focalizza(OggettoTavolo* o) {
    modello.Fuoco = o;
    if (Preso)
        Preso(o);
    QWidget* tavolo = parentWidget();
    // Aggiorna shows the ring only while the table itself holds the keyboard, so the table takes
    // it first.
    if (!tavolo->hasFocus())
        tavolo->setFocus(Qt::OtherFocusReason);
    Aggiorna();
    // The focus event goes to the reader only when an assistive tool is listening.
    if (QAccessible::isActive()) {
        QAccessibleEvent fuoco(o, QAccessible::Focus);
        QAccessible::updateAccessibility(&fuoco);
    }
}

void FuocoTavolo::Aggiorna() {
    const OggettoTavolo* o = modello.Fuoco;
    // Rettangolo is a callback that may be unset; without it there is no place for the ring.
    if (!o || !modello.Presente(o) || !modello.Rettangolo || !parentWidget()->hasFocus()) {
        hide();
        return;
    }
    // The ring lies 4 px outside the thing on every side.
    setGeometry(modello.Rettangolo(o).adjusted(-Margine, -Margine, Margine, Margine));
    show();
    raise();
    update();
}

void FuocoTavolo::paintEvent(QPaintEvent*) {
    QPainter p(this);
    DipingiAnelloFuoco(p, QRectF(rect()), 8);
}
