/*
 * Builds the keypad panel that asks for the five-digit code over the bank's lower part: five star
 * cells, a grid of keys and the don't-ask box. Apri resets and shows it; the digit, clear and Ok
 * keys, clicked or typed, edit CodiceDigitato. Ok with exactly five digits copies them to
 * CodiceInserito, stores the box as NonChiedere, sets Confermato and emits Chiuso; Annulla also
 * emits Chiuso, with Confermato false. Between uses the panel is hidden and disabled, and the
 * caller reads its public fields after Chiuso.
 */
#include "bank/ContainerCodice.h"

#include "bank/ArtworkBanca.h"
#include "bank/DisegniBanca.h"
#include "bank/PulsanteBanca.h"
#include "core/Cartella.h"
#include "core/Densita.h"
#include "core/Segnalazioni.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace {
// The length Ok requires and the number of cells; the accessible text's 5 matches it.
constexpr int Cifre = 5;
const QString Asterisco = QStringLiteral("*");
} // namespace

ContainerCodice::ContainerCodice(QWidget* genitore) : QWidget(genitore) {
    setObjectName(QStringLiteral("ContainerCodice"));
    setGeometry(QRect(Banca::AngoloPannelli, Banca::DimensionePannelli));
    // paintEvent covers the whole panel with its picture, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);

    int colonna = 0;
    for (QLabel*& cella : Schermo) {
        cella = new QLabel(this);
        // The cells lie side by side, one CellaPasso apart: the third starts at 274 + 2 × 52 =
        // 378.
        cella->setGeometry(Banca::CelleX + colonna++ * Banca::CellaPasso, Banca::CelleY,
                           Banca::CellaLato, Banca::CellaLato);
        cella->setAlignment(Qt::AlignCenter);
        cella->setContentsMargins(0, 12, 0, 0); // the star sits high in its line
        cella->setFont(DisegnoBanca::Carattere(34, true));
        QPalette pal = cella->palette();
        pal.setColor(QPalette::WindowText, QColor(170, 240, 160));
        cella->setPalette(pal);
    }

    // An automatic teller's layout: 1 2 3 / 4 5 6 / 7 8 9 / C 0 Ok.
    auto tasto = [this](const QString& didascalia, int colonna, int riga) {
        auto* t = new TastoBanca(didascalia, this);
        t->setGeometry(QRect(QPoint(Banca::TastiX + colonna * Banca::TastoPassoX,
                                    Banca::TastiY + riga * Banca::TastoPassoY),
                             Banca::DimensioneTasto));
        return t;
    };
    for (int i = 1; i <= 9; ++i)
        Cifra[i] = tasto(QString::number(i), (i - 1) % 3, (i - 1) / 3);
    Cifra[0] = tasto(QStringLiteral("0"), 1, 3);
    CancellaCifra = tasto(QStringLiteral("C"), 0, 3);
    Invio = tasto(QStringLiteral("&Ok"), 2, 3);
    for (int i = 0; i <= 9; ++i)
        connect(Cifra[i], &QAbstractButton::clicked, this, [this, i] { Cifra_Click(i); });
    connect(CancellaCifra, &QAbstractButton::clicked, this, &ContainerCodice::CancellaCifra_Click);
    connect(Invio, &QAbstractButton::clicked, this, &ContainerCodice::Invio_Click);
    // The tab order follows the keys as they are laid out.
    QWidget* precedente = nullptr;
    for (QWidget* t : std::initializer_list<QWidget*>{Cifra[1], Cifra[2], Cifra[3], Cifra[4],
                                                      Cifra[5], Cifra[6], Cifra[7], Cifra[8],
                                                      Cifra[9], CancellaCifra, Cifra[0], Invio}) {
        if (precedente)
            setTabOrder(precedente, t);
        precedente = t;
    }

    DontAskForPassword = new QCheckBox(tr("Non chiedere più la password per questo conto"), this);
    DontAskForPassword->setGeometry(Banca::RettNonChiedere);
    DontAskForPassword->setFont(DisegnoBanca::Carattere(13, false));
    QPalette pal = DontAskForPassword->palette();
    pal.setColor(QPalette::WindowText, QColor(240, 224, 180));
    DontAskForPassword->setPalette(pal);
    // The box follows Ok in the tab order.
    setTabOrder(Invio, DontAskForPassword);
    setAccessibleName(tr("Codice segreto"));
    CancellaCifra->setAccessibleName(tr("Cancella l'ultima cifra"));
    Invio->setAccessibleName(tr("Ok"));
    for (QLabel* cella : Schermo)
        cella->setAccessibleName(tr("Cifra del codice"));
    DontAskForPassword->setText(tr("Non chiedere più la password per questo conto"));

    // Hidden and disabled until Apri is called.
    hide();
    setEnabled(false);
}

void ContainerCodice::Apri(int16_t nonChiedere) {
    CodiceInserito.clear();
    CodiceDigitato.clear();
    for (QLabel* cella : Schermo)
        cella->clear();
    // The box shows the account's current flag: 1 means checked.
    DontAskForPassword->setChecked(nonChiedere == 1);
    setAccessibleDescription(tr("Cifre digitate: %1 su 5").arg(CodiceDigitato.size()));
    setEnabled(true);
    show();
    raise();
    // Reset on each opening, so a true from the last use cannot carry over.
    Confermato = false;
    // Focus on a key of the panel, so typed digits reach keyPressEvent.
    Cifra[1]->setFocus();
}

void ContainerCodice::Cifra_Click(int i) {
    // A sixth digit only beeps; nothing is added.
    if (CodiceDigitato.size() >= Cifre) {
        SegnalazioniCorrenti().Beep();
        return;
    }
    CodiceDigitato += QChar(u'0' + i);
    // The new digit's cell, shown only as a star: the third digit fills Schermo[2].
    Schermo[CodiceDigitato.size() - 1]->setText(Asterisco);
    setAccessibleDescription(tr("Cifre digitate: %1 su 5").arg(CodiceDigitato.size()));
}

void ContainerCodice::CancellaCifra_Click() {
    if (CodiceDigitato.isEmpty()) {
        SegnalazioniCorrenti().Beep();
        return;
    }
    // The cell is cleared before chop, while the size still points at the last digit.
    Schermo[CodiceDigitato.size() - 1]->clear();
    CodiceDigitato.chop(1);
    setAccessibleDescription(tr("Cifre digitate: %1 su 5").arg(CodiceDigitato.size()));
}

void ContainerCodice::Invio_Click() {
    // Fewer than five digits beeps and leaves the panel open.
    if (CodiceDigitato.size() != Cifre) {
        SegnalazioniCorrenti().Beep();
        return;
    }
    CodiceInserito = CodiceDigitato;
    NonChiedere = DontAskForPassword->isChecked() ? 1 : 0;
    Confermato = true;
    hide();
    setEnabled(false);
    emit Chiuso();
}

// CodiceInserito and NonChiedere are left as they were; Apri has already cleared CodiceInserito.
void ContainerCodice::Annulla() {
    CodiceDigitato.clear();
    for (QLabel* cella : Schermo)
        cella->clear();
    Confermato = false;
    hide();
    setEnabled(false);
    emit Chiuso();
}

void ContainerCodice::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // SfondoCodice is painted on the first call and kept, so later paints reuse it.
    Dipingi(p, QPointF(0, 0), SfondoCodice());
}

void ContainerCodice::keyPressEvent(QKeyEvent* e) {
    const int k = e->key();
    // Keys go through click(), so typing runs the same handlers as the mouse: Key_7 clicks
    // Cifra[7]. Escape calls Annulla, and any other key goes to the base class.
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        Cifra[k - Qt::Key_0]->click();
    else if (k == Qt::Key_Backspace || k == Qt::Key_Delete)
        CancellaCifra->click();
    else if (k == Qt::Key_Return || k == Qt::Key_Enter)
        Invio->click();
    else if (k == Qt::Key_Escape)
        Annulla();
    else
        QWidget::keyPressEvent(e);
}
