/*
 * Builds the withdrawal panel from two non-editable choice lists in the bank's colours and two
 * plaques, hidden and disabled until shown. RiempiPrelievi fills the withdrawal list once. Each
 * choice in that list refills the maximum-bet list and picks its last entry, so Prelievo and
 * PuntataMassima follow the lists' current items. QComboBox::activated fires only on a user's
 * choice, so code that selects an item must call the matching handler itself, as
 * ScegliPrimoPrelievo does. RiempiPrelievi must run before ScegliPrimoPrelievo.
 */
#include "bank/ContainerPrelievo.h"

#include "bank/ArtworkBanca.h"
#include "bank/DisegniBanca.h"
#include "bank/PulsanteBanca.h"
#include "core/Cartella.h"
#include "core/Densita.h"
#include "core/Formato.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <array>

namespace {
// The two arrays are paired by index: withdrawal k allows the bets 0 to k, so they must keep the
// same length and order.
constexpr std::array<int32_t, 5> ImportiPrelievo{500, 1500, 2500, 3500, 5000};
constexpr std::array<int32_t, 5> ImportiPuntata{100, 250, 500, 750, 1000};

QComboBox* Elenco(QWidget* genitore, const QRect& dove, const QString& nome) {
    auto* c = new QComboBox(genitore);
    c->setObjectName(nome);
    c->setGeometry(dove);
    c->setEditable(false);
    c->setFont(DisegnoBanca::Carattere(16, true));
    c->setView(new QListView(c)); // plain rows, the same font as the box
    QPalette pal = c->palette();
    pal.setColor(QPalette::Button, DisegnoBanca::Carta);
    pal.setColor(QPalette::Base, DisegnoBanca::Carta);
    pal.setColor(QPalette::ButtonText, DisegnoBanca::Inchiostro);
    pal.setColor(QPalette::Text, DisegnoBanca::Inchiostro);
    pal.setColor(QPalette::Highlight, DisegnoBanca::Ottone);
    pal.setColor(QPalette::HighlightedText, QColor(40, 20, 4));
    c->setPalette(pal);
    return c;
}
} // namespace

QString VoceImporto(int32_t importo) {
    return QCoreApplication::translate("Banca", "€ %1").arg(FormatoImporto(importo));
}

ContainerPrelievo::ContainerPrelievo(QWidget* genitore) : QWidget(genitore) {
    setObjectName(QStringLiteral("ContainerPrelievo"));
    setGeometry(QRect(Banca::AngoloPannelli, Banca::DimensionePannelli));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tracking makes mouseMoveEvent arrive without a button held, so SopraSfondo is emitted on
    // every move over the background.
    setMouseTracking(true);
    Prelievi = Elenco(this, Banca::RettPrelievi, QStringLiteral("Prelievi"));
    LPuntataMax = Elenco(this, Banca::RettPuntataMax, QStringLiteral("LPuntataMax"));
    Command1 = new PulsanteBanca(6, QStringLiteral("Command1"), this);
    Command1->setGeometry(QRect(Banca::PosConferma, Banca::DimensionePulsante));
    Command3 = new PulsanteBanca(5, QStringLiteral("Command3"), this);
    Command3->setGeometry(QRect(Banca::PosAnnulla, Banca::DimensionePulsante));
    setAccessibleName(tr("Prelievo"));
    // On Linux a drop-down list is read by its current item: what it is for goes in the
    // description as well.
    Prelievi->setAccessibleName(tr("Soldi da portare al tavolo"));
    Prelievi->setAccessibleDescription(tr("Soldi da portare al tavolo"));
    LPuntataMax->setAccessibleName(tr("Puntata massima"));
    LPuntataMax->setAccessibleDescription(tr("Puntata massima"));
    setTabOrder(Prelievi, LPuntataMax);
    setTabOrder(LPuntataMax, Command1);
    setTabOrder(Command1, Command3);
    connect(Prelievi, &QComboBox::activated, this, &ContainerPrelievo::Prelievi_Click);
    connect(LPuntataMax, &QComboBox::activated, this, &ContainerPrelievo::LPuntataMax_Click);
    hide();
    setEnabled(false);
}

void ContainerPrelievo::RiempiPrelievi() {
    for (const int32_t importo : ImportiPrelievo)
        Prelievi->addItem(VoceImporto(importo), importo);
}

void ContainerPrelievo::ScegliPrimoPrelievo() {
    Prelievi->setCurrentIndex(0);
    Prelievi_Click(0);
}

void ContainerPrelievo::Prelievi_Click(int indice) {
    // The list is cleared first, so an index of -1 (an empty list) leaves no bets to choose and
    // keeps Prelievo as it was.
    LPuntataMax->clear();
    if (indice < 0)
        return;
    Prelievo = Prelievi->itemData(indice).toInt();
    // 500 allows the first maximum bet, 1500 two, 2500 three, 3500 four, 5000 all five.
    for (size_t k = 0; k < ImportiPrelievo.size(); ++k)
        if (ImportiPrelievo[k] == Prelievo)
            for (size_t j = 0; j <= k; ++j)
                LPuntataMax->addItem(VoceImporto(ImportiPuntata[j]), ImportiPuntata[j]);
    // For example, 2500 matches k = 2, so the list holds 100, 250 and 500, ultima is 2 and
    // PuntataMassima becomes 500. An amount not in ImportiPrelievo leaves the list empty, ultima
    // at -1 and PuntataMassima unchanged.
    const int ultima = LPuntataMax->count() - 1;
    LPuntataMax->setCurrentIndex(ultima);
    LPuntataMax_Click(ultima);
}

void ContainerPrelievo::LPuntataMax_Click(int indice) {
    if (indice >= 0)
        PuntataMassima = LPuntataMax->itemData(indice).toInt();
}

void ContainerPrelievo::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The panel is marked opaque, so Qt does not clear it first: the background picture painted
    // here is what shows under the lists and plaques.
    Dipingi(p, QPointF(0, 0), SfondoPrelievo());
}

void ContainerPrelievo::mouseMoveEvent(QMouseEvent* e) {
    emit SopraSfondo();
    e->ignore(); // on to the window, which moves itself while it is dragged
}

void ContainerPrelievo::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Command1->click();
        break;
    case Qt::Key_Escape:
        Command3->click();
        break;
    default:
        // Other keys go to the base class, which ignores them so that the parent receives them.
        QWidget::keyPressEvent(e);
    }
}
