#include "core/SegnalazioniQt.h"

#include <QApplication>
#include <QMessageBox>

void SegnalazioniQt::Beep() {
    QApplication::beep();
}

void SegnalazioniQt::Avviso(const QString& testo) {
    QMessageBox::warning(QApplication::activeWindow(), QStringLiteral("Quadrivo"), testo);
}

void SegnalazioniQt::Informazione(const QString& titolo, const QString& testo) {
    QMessageBox::information(QApplication::activeWindow(), titolo, testo);
}
