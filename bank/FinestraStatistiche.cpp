/*
 * Builds the statistics window for one account. The constructor asks the archive for the account's
 * figures once. It lays them out as caption and value rows on a painted card and passes the series
 * of balances after each match to the chart. It then adds the button to the history and the close
 * button. The figures stay as they were when the window opened. ApriStorico opens a new history
 * window over this one on each call.
 */
#include "bank/FinestraStatistiche.h"

#include "bank/DisegniBanca.h"
#include "bank/FinestraStorico.h"
#include "bank/GraficoSaldo.h"
#include "bank/ParoleStatistiche.h"
#include "history/ArchivioStorico.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The figures' card: cream paper with a brass edge, like the bank's ledger card.
class Scheda : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    // The rectangle is inset by half a pixel so the one-pixel brass edge falls wholly inside the
    // widget instead of being half clipped at its border.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(DisegnoBanca::OttoneScuro, 1));
        p.setBrush(DisegnoBanca::Carta);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }
};

} // namespace

FinestraStatistiche::FinestraStatistiche(const ArchivioStorico& a, const DatiConto& c,
                                         QWidget* genitore)
    : FinestraCuoio(genitore), archivio(a), conto(c) {
    setWindowTitle(tr("Statistiche di %1").arg(conto.NomeFile));
    setAccessibleName(windowTitle());
    // Read once here into a local: nothing in this window recomputes the figures afterwards.
    const StatisticheConto s = archivio.Statistiche(conto);

    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(22, 18, 22, 20);
    colonna->setSpacing(10);
    colonna->addWidget(
        Titolo(tr("%1 %2 — %3").arg(conto.Cognome, conto.Nome, conto.NomeFile), this));

    auto* scheda = new Scheda(this);
    auto* griglia = new QGridLayout(scheda);
    griglia->setContentsMargins(16, 10, 16, 10);
    griglia->setHorizontalSpacing(18);
    griglia->setVerticalSpacing(4);
    int riga = 0;
    // Each caption and value pair from Cifre becomes one grid row, with the caption in column 0
    // and the value in column 1. Valori collects the value labels in the same order.
    for (const auto& [didascalia, valore] : ParoleStatistiche::Cifre(s)) {
        auto* d = new QLabel(didascalia, scheda);
        d->setFont(DisegnoBanca::Carattere(12, true));
        d->setStyleSheet(QStringLiteral("color: rgb(110, 78, 40);"));
        auto* v = new QLabel(valore, scheda);
        v->setFont(DisegnoBanca::Carattere(14, true));
        v->setStyleSheet(QStringLiteral("color: rgb(28, 34, 62);"));
        v->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // The value is named after its caption, so an assistive reader announces what the figure
        // is; the buddy ties the caption to the same label.
        v->setAccessibleName(didascalia);
        d->setBuddy(v);
        griglia->addWidget(d, riga, 0);
        griglia->addWidget(v, riga, 1);
        Valori.push_back(v);
        ++riga;
    }
    // Only the value column stretches, so extra width goes to the figures and the captions stay as
    // wide as their text.
    griglia->setColumnStretch(1, 1);
    colonna->addWidget(scheda);

    auto* didascaliaGrafico = new QLabel(tr("Saldo dopo ogni partita"), this);
    didascaliaGrafico->setFont(DisegnoBanca::Carattere(12, true));
    didascaliaGrafico->setStyleSheet(QStringLiteral("color: rgb(214, 176, 94);"));
    colonna->addWidget(didascaliaGrafico);
    Grafico = new GraficoSaldo(this);
    Grafico->ImpostaSaldi(s.SaldoDopoPartita);
    Grafico->setMinimumHeight(170);
    // Stretch 1 gives the chart whatever height the window has beyond the other rows.
    colonna->addWidget(Grafico, 1);

    auto* pulsanti = new QHBoxLayout;
    Storico = Pulsante(tr("&Storico delle partite…"), tr("Storico delle partite"), this);
    Chiudi = Pulsante(tr("&Chiudi"), tr("Chiudi"), this);
    pulsanti->addWidget(Storico);
    pulsanti->addStretch(1);
    pulsanti->addWidget(Chiudi);
    colonna->addLayout(pulsanti);
    connect(Storico, &QPushButton::clicked, this, &FinestraStatistiche::ApriStorico);
    connect(Chiudi, &QPushButton::clicked, this, &QDialog::accept);
    // Enter closes the window through the default button, while the keyboard focus starts on the
    // history button.
    Chiudi->setDefault(true);
    Storico->setFocus();

    resize(520, 560);
}

void FinestraStatistiche::ApriStorico() {
    // Each call makes a new window parented to this one; deleted on close, it does not pile up.
    // Window modality blocks this window while the history is open.
    auto* f = new FinestraStorico(archivio, conto, this);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->setWindowModality(Qt::WindowModal);
    f->show();
    f->activateWindow();
}
