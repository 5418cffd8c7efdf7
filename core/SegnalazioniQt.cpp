#include "core/SegnalazioniQt.h"

#include <QApplication>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

void SegnalazioniQt::Beep() {
    QApplication::beep();
}

void SegnalazioniQt::Avviso(const QString& testo) {
    QMessageBox::warning(QApplication::activeWindow(), QStringLiteral("Quadrivo"), testo);
}

bool SegnalazioniQt::Domanda(const QString& testo, const QString& titolo) {
    QMessageBox domanda(QMessageBox::Question, titolo, testo, QMessageBox::NoButton,
                        QApplication::activeWindow());
    QAbstractButton* si =
        domanda.addButton(QCoreApplication::translate("Segnalazioni", "&Sì"), QMessageBox::YesRole);
    QAbstractButton* no =
        domanda.addButton(QCoreApplication::translate("Segnalazioni", "&No"), QMessageBox::NoRole);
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
    QMessageBox scatola(QMessageBox::Information, titolo, testo, QMessageBox::Ok,
                        QApplication::activeWindow());
    // A short text makes a narrow box, and the window manager then cuts its title
    // ("Aggiornam... di Quadrivo"): the box is kept wide enough for the whole title.
    if (auto* griglia = qobject_cast<QGridLayout*>(scatola.layout()))
        griglia->addItem(new QSpacerItem(LarghezzaPerTitolo(scatola, titolo), 0,
                                         QSizePolicy::Minimum, QSizePolicy::Fixed),
                         griglia->rowCount(), 0, 1, griglia->columnCount());
    scatola.exec();
}

int LarghezzaPerTitolo(const QWidget& finestra, const QString& titolo) {
    // The title bar's font is the window manager's, often larger and bold: a fifth more
    // than the box's own, and room for the icon and the buttons of the bar.
    return finestra.fontMetrics().horizontalAdvance(titolo) * 6 / 5 + 120;
}
