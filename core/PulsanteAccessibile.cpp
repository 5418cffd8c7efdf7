/*
 * SegnaComePulsante tags a widget with a dynamic property and installs a factory. When
 * accessibility asks for that widget's interface, the factory sees the property and returns a
 * button interface whose name comes from the accessible name or, failing that, the tooltip. Its
 * press action queues a call to the widget's Premi slot.
 */
#include "core/PulsanteAccessibile.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMetaObject>
#include <QWidget>

namespace {

constexpr const char* Proprieta = "pulsanteDipinto";

class AccessibilePulsanteDipinto : public QAccessibleWidget {
  public:
    explicit AccessibilePulsanteDipinto(QWidget* w) : QAccessibleWidget(w, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        // The accessible name wins; the tooltip is the fallback, so artwork with only a tooltip
        // still has a name.
        if (t == QAccessible::Name && !widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        if (t == QAccessible::Name)
            return widget()->toolTip();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        // Press comes first, ahead of whatever the base widget offers.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& azione) override {
        // Later, from the event loop: the click may open a window that waits, and the
        // reader's call must have its answer first.
        if (azione == pressAction() && widget()->isEnabled())
            QMetaObject::invokeMethod(widget(), "Premi", Qt::QueuedConnection);
        else
            QAccessibleWidget::doAction(azione);
    }
};

QAccessibleInterface* Fabbrica(const QString&, QObject* o) {
    // Null for every other object, so only widgets carrying the property get the button interface
    // here.
    if (o && o->isWidgetType() && o->property(Proprieta).toBool())
        return new AccessibilePulsanteDipinto(static_cast<QWidget*>(o));
    return nullptr;
}

} // namespace

void SegnaComePulsante(QWidget* w) {
    QAccessible::installFactory(Fabbrica);
    w->setProperty(Proprieta, true);
}

bool PremePulsante(const QKeyEvent* e) {
    return e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}
