/*
 * Shows the leaderboard in a fixed-size frameless dialog with ten rows of three labels. Once
 * shown, it queues Carica, which blocks in RichiestaGet inside a nested event loop. The flags
 * inAttesa and chiusa let done() abort that wait, and let Carica find out afterwards that the
 * window closed. The close button uses its hover picture while Sopra fires, and the dialog's own
 * mouse moves restore the resting picture.
 */
#include "leaderboard/frmClassifica.h"

#include "core/Densita.h"
#include "core/Segnalazioni.h"
#include "leaderboard/DisegniWeb.h"
#include "leaderboard/IndirizziServer.h"
#include "leaderboard/LetturaClassifica.h"
#include "leaderboard/PulsanteFigura.h"
#include "leaderboard/RichiestaClassifica.h"
#include "leaderboard/RichiestaHttp.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace {
// The top y of each of the ten rows; each row's labels are 33 pixels tall.
constexpr std::array<int, 10> CimeRighe{136, 176, 216, 256, 295, 335, 375, 415, 456, 496};

QLabel* Etichetta(QWidget* genitore, const QRect& dove, const QColor& colore,
                  Qt::Alignment allineamento) {
    auto* l = new QLabel(genitore);
    l->setGeometry(dove);
    l->setFont(DisegniWeb::Arial(22, true));
    l->setAlignment(allineamento | Qt::AlignVCenter);
    l->setTextFormat(Qt::PlainText); // names come from other players: never markup
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colore);
    l->setPalette(p);
    // Mouse moves over the labels reach the dialog, so its mouseMoveEvent can still reset the
    // button's picture.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}
} // namespace

frmClassifica::frmClassifica(int32_t punteggio, const QString& nome, QWidget* genitore)
    : QDialog(genitore, Qt::Dialog | Qt::FramelessWindowHint),
      pButtonOff(DisegniWeb::PulsanteClassifica(false, ScalaSchermo())),
      pButtonOn(DisegniWeb::PulsanteClassifica(true, ScalaSchermo())),
      sfondo(DisegniWeb::SfondoClassifica(ScalaSchermo())), punteggioDaInviare(punteggio),
      nomeGiocatore(nome) {
    setWindowTitle(tr("Classifica"));
    setFixedSize(Dimensione);
    // The corners outside the rounded frame are not the window's.
    setMask(DisegniWeb::MascheraFinestra(Dimensione));
    setMouseTracking(true);
    // paintEvent fills every damaged area with the background, so Qt does not need to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);

    for (size_t i = 0; i < 10; ++i) {
        const int y = CimeRighe[i];
        Progr[i] = Etichetta(this, QRect(67, y, 33, 33), QColor(32, 71, 32), Qt::AlignHCenter);
        Nickname[i] = Etichetta(this, QRect(112, y, 417, 33), QColor(192, 255, 192), Qt::AlignLeft);
        Punteggio[i] =
            Etichetta(this, QRect(544, y, 185, 33), QColor(255, 255, 128), Qt::AlignRight);
    }

    // Spans all three columns of the first row, from x 67 to 729.
    labVuota =
        Etichetta(this, QRect(67, CimeRighe[0], 662, 33), QColor(192, 255, 192), Qt::AlignHCenter);
    labVuota->setFont(DisegniWeb::Arial(18));
    labVuota->setText(tr("Nessuno ha ancora inviato un punteggio."));
    labVuota->hide();

    Command1 = new PulsanteFigura(this);
    Command1->setGeometry(640, 557, 92, 35);
    Command1->setToolTip(tr("Chiudi"));
    Command1->setAccessibleName(tr("Chiudi"));
    setAccessibleName(tr("Classifica"));
    Command1->ImpostaFigura(pButtonOff);
    connect(Command1, &PulsanteFigura::clicked, this, &QDialog::accept);
    // The resting picture comes back only in this dialog's mouseMoveEvent or at the end of Carica.
    connect(Command1, &PulsanteFigura::Sopra, this, [this] {
        Command1->ImpostaFigura(pButtonOn);
        PulsanteEvidenziato = true;
    });
}

void frmClassifica::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The request starts once the window is on screen, so it paints while it waits.
    if (!caricamentoAvviato) {
        caricamentoAvviato = true;
        // Queued so that showEvent returns and the window paints before the blocking request
        // starts; caricamentoAvviato makes later shows skip this.
        QMetaObject::invokeMethod(this, &frmClassifica::Carica, Qt::QueuedConnection);
    }
}

void frmClassifica::Carica() {
    // The window may have closed between the show and the queued call.
    if (chiusa)
        return;
    ClassificaCaricata = false;
    const QUrl url =
        UrlClassifica(IndirizzoServer(ChiaveServerClassifica), punteggioDaInviare, nomeGiocatore);
    // While this is true, done() aborts the request instead of leaving the nested loop waiting up
    // to its time-out.
    inAttesa = true;
    const std::optional<QByteArray> risposta = RichiestaGet(url, TempoMassimoClassifica);
    inAttesa = false;
    if (chiusa) {
        emit Caricata(); // closed by the player while it waited: nothing more to say
        return;
    }

    if (risposta) {
        const Classifica c = LeggiClassifica(QString::fromUtf8(*risposta));
        // Indexes the ten-label arrays directly, so LeggiClassifica must return at most ten rows.
        // Rows past the answer keep whatever text they had.
        for (qsizetype i = 0; i < c.Righe.size(); ++i) {
            const auto r = static_cast<size_t>(i);
            Progr[r]->setText(c.Righe[i].Progr);
            Nickname[r]->setText(c.Righe[i].Nickname);
            Punteggio[r]->setText(c.Righe[i].Punteggio);
        }
        // Both a full board and a well-formed empty one count as read. No answer, or an answer
        // with neither flag set, leads to the warning.
        ClassificaCaricata = c.Caricata || c.Vuota;
        labVuota->setVisible(c.Vuota);
    }
    // The hover state may be stale after the wait, so the button goes back to rest.
    Command1->ImpostaFigura(pButtonOff);
    PulsanteEvidenziato = false;

    if (!ClassificaCaricata) {
        SegnalazioniCorrenti().Avviso(
            tr("Si è verificato un problema durante la connessione con il server.\n"
               "Riprovare."));
        // reject() passes through done(), which sets chiusa. Caricata is still emitted below.
        reject();
    }
    emit Caricata();
}

void frmClassifica::done(int risultato) {
    // Set before the abort so that Carica, resuming after RichiestaGet returns, sees the window is
    // closed.
    chiusa = true;
    if (inAttesa)
        InterrompiRichiesta();
    QDialog::done(risultato);
}

void frmClassifica::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    // Only the damaged rectangle of the background is redrawn.
    DipingiParte(p, e->rect(), sfondo);
}

void frmClassifica::mouseMoveEvent(QMouseEvent* e) {
    // Swapping only when highlighted avoids redrawing the button on every move.
    if (PulsanteEvidenziato) {
        Command1->ImpostaFigura(pButtonOff);
        PulsanteEvidenziato = false;
    }
    QDialog::mouseMoveEvent(e);
}

// The close button is both the default and the cancel button.
void frmClassifica::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // Goes through clicked, so Escape accepts the dialog rather than rejecting it.
        Command1->click();
        break;
    default:
        QDialog::keyPressEvent(e);
    }
}
