#include "core/SegnalazioniQt.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

void SegnalazioniQt::Beep() {
    QApplication::beep();
}

void SegnalazioniQt::Avviso(const QString& testo) {
    QMessageBox::warning(QApplication::activeWindow(), QStringLiteral("Quadrivo"), testo);
}

bool SegnalazioniQt::Domanda(const QString& testo, const QString& titolo) {
    QMessageBox domanda(QMessageBox::Question, titolo, testo, QMessageBox::NoButton,
                        QApplication::activeWindow());
    QAbstractButton* si = domanda.addButton(QStringLiteral("&Sì"), QMessageBox::YesRole);
    QAbstractButton* no = domanda.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    domanda.setEscapeButton(no);
    domanda.setDefaultButton(qobject_cast<QPushButton*>(si));
    domanda.exec();
    return domanda.clickedButton() == si;
}

QString SegnalazioniQt::Richiesta(const QString& domanda, const QString& titolo,
                                  const QString& proposta) {
    bool ok = false;
    const QString testo = QInputDialog::getText(QApplication::activeWindow(), titolo, domanda,
                                                QLineEdit::Normal, proposta, &ok);
    return ok ? testo : QString();
}

void SegnalazioniQt::Informazione(const QString& titolo, const QString& testo) {
    QMessageBox::information(QApplication::activeWindow(), titolo, testo);
}
