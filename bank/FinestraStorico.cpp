/*
 * Shows an account's match history in three linked panes: matches, the chosen match's hands, and
 * the chosen hand's text. The constructor loads the matches once, reverses them and fills the
 * tree, so tree row i is always partite[i]. Choosing a match runs MostraPartita, which loads that
 * match's hands from the archive into mani and the list. Choosing a hand runs MostraMano, which
 * shows TestoManoScelta. Ctrl+C reaches CopiaMano both through the event filter on the three panes
 * and through the dialog's own key handler.
 */
#include "bank/FinestraStorico.h"

#include "bank/ParoleStatistiche.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The caption's mnemonic moves the focus to the pane it is buddied with, for example Alt+M to the
// hands list.
QLabel* Didascalia(const QString& testo, QWidget* per, QWidget* genitore) {
    auto* d = new QLabel(testo, genitore);
    d->setStyleSheet(QStringLiteral("color: rgb(214, 176, 94); font-weight: bold;"));
    d->setBuddy(per);
    return d;
}

} // namespace

FinestraStorico::FinestraStorico(const ArchivioStorico& a, const DatiConto& conto,
                                 QWidget* genitore)
    : FinestraCuoio(genitore), archivio(a) {
    setWindowTitle(tr("Storico delle partite di %1").arg(conto.NomeFile));
    setAccessibleName(windowTitle());

    Partite = new QTreeWidget(this);
    Partite->setAccessibleName(tr("Partite"));
    Partite->setHeaderLabels({tr("Data"), tr("Durata"), tr("Risultato"), tr("Mani")});
    Partite->setRootIsDecorated(false);
    Partite->setUniformRowHeights(true);
    Partite->setAllColumnsShowFocus(true);
    // Widths from the widest text each column can hold: sizing them to their contents would
    // measure every row, and an account may have played thousands of matches.
    // The style sheet sets the list's font: polished first, it is measured as shown.
    Partite->ensurePolished();
    const QFontMetrics metriche(Partite->font());
    // Samples of the widest text each column shows; the result column has two, an amount or the
    // text of an unfinished match, and the wider one wins.
    const QStringList campioni[4] = {{QStringLiteral("00/00/0000 00:00")},
                                     {tr("00 ore e 00 min.")},
                                     {QStringLiteral("-000.000 €"), tr("non conclusa")},
                                     {QStringLiteral("0000")}};
    int larghezza = 0;
    for (int c = 0; c < 4; ++c) {
        int w = metriche.horizontalAdvance(Partite->headerItem()->text(c));
        for (const QString& t : campioni[c])
            w = std::max(w, metriche.horizontalAdvance(t));
        // Each column is its widest sample or header plus a fixed margin for the cell's padding.
        w += 24;
        Partite->setColumnWidth(c, w);
        larghezza += w;
    }
    Partite->header()->setStretchLastSection(true);
    Partite->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With the horizontal scroll bar turned off, this minimum keeps every column and the vertical
    // scroll bar visible.
    Partite->setMinimumWidth(larghezza + Partite->verticalScrollBar()->sizeHint().width() + 8);
    Mani = new QListWidget(this);
    Mani->setAccessibleName(tr("Mani della partita"));
    Righe = new QPlainTextEdit(this);
    Righe->setAccessibleName(tr("Svolgimento della mano"));
    Righe->setReadOnly(true);
    Righe->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Ctrl+C pressed in these panes reaches eventFilter before the pane can act on it, so the
    // whole hand can be copied from any of them.
    for (QWidget* w : std::initializer_list<QWidget*>{Partite, Mani, Righe})
        w->installEventFilter(this);

    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(22, 18, 22, 20);
    colonna->setSpacing(8);
    colonna->addWidget(Titolo(tr("Storico delle partite — %1").arg(conto.NomeFile), this));
    auto* riquadri = new QHBoxLayout;
    riquadri->setSpacing(12);
    // Puts a caption above a pane. A positive width sets the pane's minimum width, and allunga is
    // its share of extra width, given here only to the hand's text.
    const auto riquadro = [&](const QString& testo, QWidget* w, int larghezza, int allunga) {
        auto* c = new QVBoxLayout;
        c->setSpacing(4);
        c->addWidget(Didascalia(testo, w, this));
        c->addWidget(w, 1);
        if (larghezza > 0)
            w->setMinimumWidth(larghezza);
        riquadri->addLayout(c, allunga);
    };
    riquadro(tr("&Partite"), Partite, 0, 0);
    riquadro(tr("&Mani"), Mani, 150, 0);
    riquadro(tr("&Svolgimento"), Righe, 340, 1);
    colonna->addLayout(riquadri, 1);

    auto* pulsanti = new QHBoxLayout;
    Copia = Pulsante(tr("C&opia la mano"), tr("Copia la mano"), this);
    Copia->setToolTip(tr("Copia il testo della mano negli appunti (Ctrl+C)"));
    Chiudi = Pulsante(tr("&Chiudi"), tr("Chiudi"), this);
    pulsanti->addWidget(Copia);
    pulsanti->addStretch(1);
    pulsanti->addWidget(Chiudi);
    colonna->addLayout(pulsanti);
    connect(Copia, &QPushButton::clicked, this, &FinestraStorico::CopiaMano);
    connect(Chiudi, &QPushButton::clicked, this, &QDialog::accept);

    // Reversed so the tree lists the matches newest first, as the member's comment states; the
    // tree's row indices depend on this order.
    partite = archivio.Partite(conto);
    std::reverse(partite.begin(), partite.end());
    for (const PartitaStorica& p : partite) {
        // Only a finished match has a length, in whole seconds: a match that ran 125,900 ms is
        // passed as 125.
        const QString durata =
            p.Chiusa ? ParoleStatistiche::Durata((p.FineMs - p.InizioMs) / 1000) : QString();
        auto* r = new QTreeWidgetItem(Partite,
                                      {ParoleStatistiche::Data(p.InizioMs), durata,
                                       ParoleStatistiche::Risultato(p), QString::number(p.Mani)});
        r->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        r->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Connected after filling, so that setCurrentItem below fires MostraPartita and shows the
    // first match's hands.
    connect(Partite, &QTreeWidget::currentItemChanged, this, &FinestraStorico::MostraPartita);
    connect(Mani, &QListWidget::currentRowChanged, this, &FinestraStorico::MostraMano);
    // With no matches there is no current item, so MostraPartita never runs and the placeholder
    // text stays.
    if (partite.empty()) {
        Righe->setPlainText(tr("Nessuna partita registrata per questo conto."));
        Copia->setEnabled(false);
    } else {
        Partite->setCurrentItem(Partite->topLevelItem(0));
    }
    Partite->setFocus();
    resize(980, 540);
}

void FinestraStorico::MostraPartita() {
    // Without a current item i is -1, and mani becomes empty.
    const int i = Partite->indexOfTopLevelItem(Partite->currentItem());
    mani = i >= 0 ? archivio.Mani(partite[static_cast<size_t>(i)].Id) : std::vector<ManoStorica>{};
    {
        // Blocked so that clearing and refilling the list does not run MostraMano while mani and
        // the list are out of step.
        const QSignalBlocker zitto(Mani);
        Mani->clear();
        for (const ManoStorica& m : mani)
            Mani->addItem(ParoleStatistiche::TitoloMano(m));
    }
    // MostraMano is then called directly, because setCurrentRow may emit no signal when the row
    // does not change. The text is therefore refreshed either way, at worst twice.
    Mani->setCurrentRow(mani.empty() ? -1 : 0);
    MostraMano();
}

void FinestraStorico::MostraMano() {
    const QString testo = TestoManoScelta();
    // An empty text means no hand is chosen, so the placeholder is shown and copying is disabled.
    Righe->setPlainText(testo.isEmpty() ? tr("Nessuna mano registrata in questa partita.") : testo);
    Copia->setEnabled(!testo.isEmpty());
}

QString FinestraStorico::TestoManoScelta() const {
    const int i = Mani->currentRow();
    // The bounds check keeps a stale row from indexing past mani.
    return i >= 0 && i < static_cast<int>(mani.size())
               ? ParoleStatistiche::TestoMano(mani[static_cast<size_t>(i)])
               : QString();
}

void FinestraStorico::CopiaMano() {
    const QString testo = TestoManoScelta();
    // With no hand chosen, nothing is copied and the clipboard keeps its contents.
    if (!testo.isEmpty())
        QGuiApplication::clipboard()->setText(testo);
}

// Ctrl+C copies the whole hand wherever the focus is, except over a piece of text the player
// has selected in the hand's lines: that piece is copied as in any text.
bool FinestraStorico::eventFilter(QObject* oggetto, QEvent* e) {
    // The match uses the platform's copy binding rather than a fixed key. Returning true consumes
    // the event so the pane does nothing more with it; returning false lets the text box copy its
    // own selection.
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->matches(QKeySequence::Copy)) {
        if (oggetto == Righe && Righe->textCursor().hasSelection())
            return false;
        CopiaMano();
        return true;
    }
    return FinestraCuoio::eventFilter(oggetto, e);
}

void FinestraStorico::keyPressEvent(QKeyEvent* e) {
    // This covers Ctrl+C pressed while the focus is on a widget without the filter, such as a
    // button, since the key then travels up to the dialog.
    if (e->matches(QKeySequence::Copy)) {
        CopiaMano();
        return;
    }
    FinestraCuoio::keyPressEvent(e);
}
