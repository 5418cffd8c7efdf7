#include "table/Annunci.h"

#include <QAccessible>

Annunci::Annunci(QObject* genitore) : QObject(genitore) {}

void Annunci::Di(const QString& nuovo) {
    if (nuovo.isEmpty())
        return;
    testo = nuovo;
    emit Detto(testo);
    if (!QAccessible::isActive())
        return;
    // The name carries the words; hiding and showing again is what readers take as a new
    // notification, even when the words are the same as the last ones.
    QAccessibleEvent nome(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nome);
    QAccessibleEvent nascosto(this, QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&nascosto);
    QAccessibleEvent mostrato(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&mostrato);
}
