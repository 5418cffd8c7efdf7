/*
 * Gives Qt's accessibility layer interfaces for things it cannot describe on its own: the table
 * objects of ModelloAccessibile, the status voices of Annunci, the message panel and the widget of
 * class frmMain. Fabbrica picks the interface for each object. The window's children are rebuilt
 * by Figli on every query, and cards hang below the hand instead of the window. Names,
 * descriptions, state, rectangles and actions are read from the model at call time, and
 * SegnalaCambiamenti turns the model's Cambiato signal into events that make a reader ask again.
 */
#include "table/AccessibileTavolo.h"

#include "table/Annunci.h"
#include "table/ModelloAccessibile.h"
#include "table/PannelloMessaggi.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QWidget>

namespace {

// The "Accessibile" context matches the QT_TRANSLATE_NOOP marks below, so the marked texts are
// looked up under the same context.
QString Tr(const char* testo) {
    return QCoreApplication::translate("Accessibile", testo);
}

// The window that holds a painted thing: the model is its child.
QWidget* Finestra(const QObject* o) {
    // The walk starts at the parent. A table object's parent is the model, a plain QObject, so the
    // first widget above it is the window; the result is null if there is none.
    for (QObject* p = o->parent(); p; p = p->parent()) {
        if (p->isWidgetType())
            return static_cast<QWidget*>(p);
    }
    return nullptr;
}

// The children a reader walks: the painted things first, then the window's named controls.
// The labels that draw names and money are left out: the seats already say them.
QList<QObject*> Figli(QWidget* finestra) {
    QList<QObject*> figli;
    // Only direct children count, so a model belonging to a nested widget is not picked up.
    auto* modello = finestra->findChild<ModelloAccessibile*>(QString(), Qt::FindDirectChildrenOnly);
    if (modello) {
        for (OggettoTavolo* o : modello->Oggetti()) {
            // Cards are left out here; they are reached through the hand's child().
            if (o->Genere != OggettoTavolo::Carta)
                figli << o;
        }
    }
    if (auto* annunci = finestra->findChild<Annunci*>(QString(), Qt::FindDirectChildrenOnly)) {
        for (VoceAnnunci* v : annunci->Voci())
            figli << v;
    }
    // Keeps only named widgets that are not separate windows; this test drops the unnamed labels.
    for (QWidget* w : finestra->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!w->accessibleName().isEmpty() && !w->isWindow())
            figli << w;
    }
    return figli;
}

class AccessibileOggetto : public QAccessibleObject, public QAccessibleActionInterface {
  public:
    explicit AccessibileOggetto(OggettoTavolo* o) : QAccessibleObject(o) {}

    OggettoTavolo* Oggetto() const { return static_cast<OggettoTavolo*>(object()); }
    ModelloAccessibile* Modello() const {
        return static_cast<ModelloAccessibile*>(Oggetto()->parent());
    }

    QAccessibleInterface* parent() const override {
        // A card reports the hand as its parent, which matches the tree that the hand's child()
        // builds downward.
        if (Oggetto()->Genere == OggettoTavolo::Carta)
            return QAccessible::queryAccessibleInterface(Modello()->Oggetto(OggettoTavolo::Mano));
        return QAccessible::queryAccessibleInterface(Finestra(Oggetto()));
    }
    // The hand always reports five children, whatever the model holds.
    int childCount() const override { return Oggetto()->Genere == OggettoTavolo::Mano ? 5 : 0; }
    QAccessibleInterface* child(int i) const override {
        if (Oggetto()->Genere != OggettoTavolo::Mano || i < 0 || i >= 5)
            return nullptr;
        // Card indices start at 1: child 0 is card 1 and child 4 is card 5.
        return QAccessible::queryAccessibleInterface(
            Modello()->Oggetto(OggettoTavolo::Carta, i + 1));
    }
    int indexOfChild(const QAccessibleInterface* figlio) const override {
        for (int i = 0; i < childCount(); ++i) {
            // Compares pointers, which relies on Qt handing out one cached interface per object.
            if (child(i) == figlio)
                return i;
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The search starts from the last card, so where rectangles overlap, the higher-numbered
        // card wins.
        for (int i = childCount() - 1; i >= 0; --i) {
            if (child(i)->rect().contains(x, y))
                return child(i);
        }
        return nullptr;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return Modello()->Nome(Oggetto());
        if (t == QAccessible::Description)
            return Modello()->Descrizione(Oggetto());
        return {};
    }
    QAccessible::Role role() const override {
        switch (Oggetto()->Genere) {
        case OggettoTavolo::Posto:
            return QAccessible::Grouping;
        case OggettoTavolo::Mano:
            return QAccessible::List;
        case OggettoTavolo::Carta:
            return QAccessible::ListItem;
        case OggettoTavolo::Comando:
            return QAccessible::Button;
        default:
            return QAccessible::StaticText;
        }
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        const ModelloAccessibile* m = Modello();
        const QWidget* w = Finestra(Oggetto());
        // The object is hidden when the model says it is absent or when the window is not shown;
        // offscreen follows the same value.
        s.invisible = !m->Presente(Oggetto()) || !w || !w->isVisible();
        s.offscreen = s.invisible;
        s.focusable = Oggetto()->Genere != OggettoTavolo::Mano;
        // Needs both the model's focus on this object and keyboard focus on the window, the same
        // test focusChild makes.
        s.focused = m->Fuoco == Oggetto() && w && w->hasFocus();
        s.disabled = !m->Ammesso(Oggetto());
        // Only cards can be checked; checked reflects the model's Segnata.
        if (Oggetto()->Genere == OggettoTavolo::Carta) {
            s.checkable = true;
            s.checked = m->Segnata(Oggetto());
        }
        return s;
    }
    QRect rect() const override {
        const QWidget* w = Finestra(Oggetto());
        // Rettangolo is optional; without it, or without a window, the rectangle is empty.
        if (!w || !Modello()->Rettangolo)
            return {};
        const QRect r = Modello()->Rettangolo(Oggetto());
        // The model gives rectangles in window coordinates, and they are mapped to screen
        // coordinates here.
        return QRect(w->mapToGlobal(r.topLeft()), r.size());
    }
    void* interface_cast(QAccessible::InterfaceType tipo) override {
        if (tipo == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return QAccessibleObject::interface_cast(tipo);
    }

    QStringList actionNames() const override {
        QStringList azioni;
        const OggettoTavolo* o = Oggetto();
        // Press is offered only for a command that is present, toggle only for cards while the
        // model's Cambio holds, and focus for everything except the hand.
        if (o->Genere == OggettoTavolo::Comando && Modello()->Presente(o))
            azioni << pressAction();
        if (o->Genere == OggettoTavolo::Carta && Modello()->Cambio())
            azioni << toggleAction();
        if (o->Genere != OggettoTavolo::Mano)
            azioni << setFocusAction();
        return azioni;
    }
    QStringList keyBindingsForAction(const QString& azione) const override {
        const OggettoTavolo* o = Oggetto();
        if (azione == toggleAction())
            return {QString::number(o->Indice)};
        if (azione == pressAction())
            return {QStringLiteral("Return")};
        return {};
    }
    void doAction(const QString& azione) override {
        // Later, from the event loop: an action may ask for an amount and wait, and the
        // reader's call must have its answer first.
        ModelloAccessibile* m = Modello();
        OggettoTavolo* o = Oggetto();
        const int indice = o->Indice;
        // Only the model pointer and the index go into the queued calls. Setting focus is done at
        // once, since it waits for nothing.
        if (azione == pressAction() && o->Genere == OggettoTavolo::Comando && m->Scegli)
            QMetaObject::invokeMethod(
                m, [m, indice] { m->Scegli(indice); }, Qt::QueuedConnection);
        else if (azione == toggleAction() && o->Genere == OggettoTavolo::Carta && m->Segna)
            QMetaObject::invokeMethod(
                m, [m, indice] { m->Segna(indice); }, Qt::QueuedConnection);
        else if (azione == setFocusAction() && m->Focalizza)
            m->Focalizza(o);
    }
};

// A live status object: a notification nobody sees, whose name is what it said last.
class AccessibileAnnunci : public QAccessibleObject {
  public:
    explicit AccessibileAnnunci(VoceAnnunci* v) : QAccessibleObject(v) {}
    // Listed among the table's children, but it says the application is its parent: a
    // reader speaks a notification after the names of its ancestors, and the table's name
    // and labels before every action would bury what was said.
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(qApp);
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        // The name is the text that Annunci::Di last gave this voice.
        return t == QAccessible::Name ? static_cast<VoceAnnunci*>(object())->Testo : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
    QRect rect() const override {
        const QWidget* w = Finestra(object());
        // A one-pixel rectangle at the window's top-left, found by walking from the voice up
        // through Annunci to the window.
        return w ? QRect(w->mapToGlobal(QPoint(0, 0)), QSize(1, 1)) : QRect();
    }
};

class AccessibileFinestraTavolo : public QAccessibleWidget {
  public:
    explicit AccessibileFinestraTavolo(QWidget* w) : QAccessibleWidget(w, QAccessible::Dialog) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return Tr(QT_TRANSLATE_NOOP("Accessibile", "Tavolo da gioco"));
        if (t == QAccessible::Description)
            return Tr(QT_TRANSLATE_NOOP(
                "Accessibile",
                "Tab passa da una cosa all'altra del tavolo; M legge la mano, S piatto e "
                "soldi, U l'ultima azione, A l'apertura minima"));
        return QAccessibleWidget::text(t);
    }
    // Figli is rebuilt on every call, so counts and indices follow the table as it changes, and an
    // index may differ between two queries.
    int childCount() const override { return static_cast<int>(Figli(widget()).size()); }
    QAccessibleInterface* child(int i) const override {
        const QList<QObject*> figli = Figli(widget());
        if (i < 0 || i >= figli.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(figli[i]);
    }
    int indexOfChild(const QAccessibleInterface* figlio) const override {
        if (!figlio)
            return -1;
        // The object is looked up in the list Figli builds; the result is -1 if it is not there.
        return static_cast<int>(Figli(widget()).indexOf(figlio->object()));
    }
    QAccessibleInterface* focusChild() const override {
        auto* m = widget()->findChild<ModelloAccessibile*>(QString(), Qt::FindDirectChildrenOnly);
        // The painted focus counts only while the window has keyboard focus; otherwise Qt's
        // default answer for the widget is used.
        if (m && m->Fuoco && widget()->hasFocus())
            return QAccessible::queryAccessibleInterface(m->Fuoco);
        return QAccessibleWidget::focusChild();
    }
};

// The message panel: its text, the amount box and its buttons. The picture behind, the
// border and the text's shadow are left out, or a reader would say the message twice.
class AccessibilePannello : public QAccessibleWidget {
  public:
    explicit AccessibilePannello(PannelloMessaggi* p)
        : QAccessibleWidget(p, QAccessible::Grouping) {}

    // The order is fixed (text, amount box, Cancel, Ok), and widgets hidden with hide() are
    // dropped, so child indices shift as the box or a button appears. isHidden looks only at the
    // widget itself, not at its ancestors.
    QList<QWidget*> Parti() const {
        auto* p = static_cast<PannelloMessaggi*>(widget());
        QList<QWidget*> parti;
        for (QWidget* w : std::initializer_list<QWidget*>{p->frameMessageTesto, p->BoxTesto,
                                                          p->Annulla, p->Ok}) {
            if (!w->isHidden())
                parti << w;
        }
        return parti;
    }
    int childCount() const override { return static_cast<int>(Parti().size()); }
    QAccessibleInterface* child(int i) const override {
        const QList<QWidget*> parti = Parti();
        return i >= 0 && i < parti.size() ? QAccessible::queryAccessibleInterface(parti[i])
                                          : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* figlio) const override {
        // qobject_cast gives null for an object that is not a widget, and indexOf then reports -1.
        return figlio ? static_cast<int>(Parti().indexOf(qobject_cast<QWidget*>(figlio->object())))
                      : -1;
    }
};

// Qt calls this for each object it needs an interface for; returning nullptr leaves the object to
// Qt's own interfaces.
QAccessibleInterface* Fabbrica(const QString& classe, QObject* o) {
    if (auto* oggetto = qobject_cast<OggettoTavolo*>(o))
        return new AccessibileOggetto(oggetto);
    if (auto* voce = qobject_cast<VoceAnnunci*>(o))
        return new AccessibileAnnunci(voce);
    if (auto* pannello = qobject_cast<PannelloMessaggi*>(o))
        return new AccessibilePannello(pannello);
    // The window is matched by class name, so any widget class named frmMain gets the table
    // interface.
    if (classe == QLatin1String("frmMain") && o && o->isWidgetType())
        return new AccessibileFinestraTavolo(static_cast<QWidget*>(o));
    return nullptr;
}

} // namespace

void InstallaAccessibilitaTavolo() {
    QAccessible::installFactory(Fabbrica);
}

void SegnalaCambiamenti(ModelloAccessibile& modello) {
    // The model is the context object, so the connection ends when the model is destroyed.
    QObject::connect(&modello, &ModelloAccessibile::Cambiato, &modello, [](OggettoTavolo* o) {
        // When no assistive technology is listening, no events are sent.
        if (!QAccessible::isActive())
            return;
        QAccessibleEvent nome(o, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nome);
        QAccessibleEvent descrizione(o, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&descrizione);
        QAccessible::State cambiati;
        // These three flags are the parts of state() that come from the model: presence, marking
        // and permission.
        cambiati.invisible = cambiati.checked = cambiati.disabled = true;
        QAccessibleStateChangeEvent stato(o, cambiati);
        QAccessible::updateAccessibility(&stato);
    });
}
