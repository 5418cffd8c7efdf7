/*
 * Builds the table's fonts in fixed pixel sizes and sets label colours through their palettes.
 */
#include "table/Stile.h"

#include <QLabel>
#include <QPalette>

QFont Arial(int punti, bool grassetto) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    // Points at 96 per 72, rounded to the nearest pixel by adding half of 72: 10 points gives 996
    // / 72 = 13.
    f.setPixelSize((punti * 96 + 36) / 72);
    f.setBold(grassetto);
    return f;
}

void ColoraEtichetta(QLabel* etichetta, const QColor& testo) {
    QPalette p = etichetta->palette();
    p.setColor(QPalette::WindowText, testo);
    etichetta->setPalette(p);
}

void ColoraEtichetta(QLabel* etichetta, const QColor& testo, const QColor& sfondo) {
    QPalette p = etichetta->palette();
    p.setColor(QPalette::WindowText, testo);
    p.setColor(QPalette::Window, sfondo);
    etichetta->setPalette(p);
    // Without auto fill the Window colour is never painted; the one-colour overload leaves this
    // setting as it was.
    etichetta->setAutoFillBackground(true);
}

QColor ColoreTesto(const QLabel* etichetta) {
    return etichetta->palette().color(QPalette::WindowText);
}

QColor ColoreSfondo(const QLabel* etichetta) {
    return etichetta->palette().color(QPalette::Window);
}
