#include "table/Annunci.h"

#include <QAccessible>

Annunci::Annunci(QObject* genitore) : QObject(genitore) {
    for (VoceAnnunci*& v : voci)
        v = new VoceAnnunci(this);
}

void Annunci::Di(const QString& nuovo) {
    if (nuovo.isEmpty())
        return;
    testo = nuovo;
    VoceAnnunci* voce = voci[prossima];
    prossima = (prossima + 1) % voci.size();
    voce->Testo = testo;
    emit Detto(testo);
    if (!QAccessible::isActive())
        return;
    // The name carries the words; hiding and showing again is what readers take as a new
    // notification.
    QAccessibleEvent nome(voce, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nome);
    QAccessibleEvent nascosto(voce, QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&nascosto);
    QAccessibleEvent mostrato(voce, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&mostrato);
}
