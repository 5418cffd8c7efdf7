#include "core/SegnalazioniQt.h"

#include <QApplication>
#include <QMessageBox>

void SegnalazioniQt::Beep() {
    QApplication::beep();
}

void SegnalazioniQt::Avviso(const QString& testo) {
    QMessageBox::warning(QApplication::activeWindow(), QStringLiteral("Quadrivo"), testo);
}
