#include "leaderboard/frmInfo.h"

#include "core/Densita.h"
#include "core/Impostazioni.h"
#include "core/Segnalazioni.h"
#include "core/Sorte.h"
#include "core/Versione.h"
#include "leaderboard/ComeSiGioca.h"
#include "leaderboard/DisegniWeb.h"
#include "leaderboard/IndirizziServer.h"
#include "leaderboard/Notifiche.h"
#include "leaderboard/PulsanteColorato.h"
#include "leaderboard/RichiestaHttp.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {
QLabel* Etichetta(QWidget* genitore, const QRect& dove, int punti, const QColor& testo) {
    auto* l = new QLabel(genitore);
    l->setGeometry(dove);
    l->setFont(DisegniWeb::Arial(punti));
    l->setAlignment(Qt::AlignCenter);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, testo);
    l->setPalette(p);
    return l;
}
} // namespace

frmInfo::frmInfo(bool avvioProgramma, const Sorte& sorte, QWidget* genitore)
    : QDialog(genitore, Qt::Dialog | Qt::FramelessWindowHint), avvio(avvioProgramma), sorte(sorte),
      sfondo(DisegniWeb::SfondoInfo(ScalaSchermo())) {
    setWindowTitle(tr("Informazioni"));
    setFixedSize(Dimensione);
    // The corners outside the rounded frame are not the window's.
    setMask(DisegniWeb::MascheraFinestra(Dimensione));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);

    LabelVersion = Etichetta(this, QRect(83, 232, 105, 19), 12, QColor(255, 255, 0));
    LabelVersion->setText(tr("Versione %1").arg(TestoVersione()));

    labAttesa = Etichetta(this, QRect(248, 459, 233, 25), 16, Qt::white);
    labAttesa->setText(tr("Attendere, prego..."));
    labAttesa->setAutoFillBackground(true);
    QPalette rosso = labAttesa->palette();
    rosso.setColor(QPalette::Window, QColor(192, 0, 0));
    labAttesa->setPalette(rosso);
    labAttesa->hide();

    labRegole = new QLabel(this);
    labRegole->setGeometry(22, 22, 456, 414);
    labRegole->setTextFormat(Qt::RichText);
    labRegole->setWordWrap(true);
    labRegole->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labRegole->setFont(DisegniWeb::Arial(13));
    // An opaque page: the picture behind it would show through the text.
    labRegole->setStyleSheet(
        QStringLiteral("QLabel { background-color: rgb(8, 36, 14); color: rgb(240, 236, "
                       "214); border: 2px solid rgb(222, 186, 96); border-radius: 10px;"
                       " padding: 10px; }"));
    labRegole->setText(TestoComeSiGioca());
    // Moves over the page reach the window, which gives the buttons their colour back.
    labRegole->setAttribute(Qt::WA_TransparentForMouseEvents);
    labRegole->hide();
    // The page is read by its text: a name would stand in for it.
    labRegole->setAccessibleDescription(tr("Come si gioca"));
    setAccessibleName(tr("Informazioni"));

    Command1 = new PulsanteColorato(QStringLiteral("Ok"), ColoreOk, this);
    Command1->setGeometry(312, 448, 109, 28);
    Command1->setFont(DisegniWeb::Arial(14));
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Command1, &PulsanteColorato::Sopra, this,
            [this] { Command1->ImpostaColore(ColoreOkSopra); });

    buttRegole = new PulsanteColorato(tr("Come si gioca"), ColoreOk, this);
    buttRegole->setGeometry(79, 448, 150, 28);
    buttRegole->setFont(DisegniWeb::Arial(14));
    buttRegole->setAutoDefault(false);
    // Tab reaches it and Space opens the page; Enter always means "Ok".
    buttRegole->setFocusPolicy(Qt::TabFocus);
    connect(buttRegole, &QPushButton::clicked, this,
            [this] { MostraRegole(labRegole->isHidden()); });
    connect(buttRegole, &PulsanteColorato::Sopra, this,
            [this] { buttRegole->ImpostaColore(ColoreOkSopra); });

    Timer1.setSingleShot(true);
    Timer1.setTimerType(Qt::PreciseTimer); // a coarse timer may fire 5% early
    Timer1.setInterval(2000);
    connect(&Timer1, &QTimer::timeout, this, &frmInfo::Timer1_Timer);

    if (!avvio) {
        Command1->show();
        buttRegole->show();
        chiudibile = true;
        return;
    }
    Command1->hide();
    buttRegole->hide();
    labAttesa->show();
    NotificheAttive = LeggiImpostazione(SezioneNotifiche, ChiaveAttive, QStringLiteral("1")) ==
                      QLatin1String("1");
    if (NotificheAttive) {
        UltimoControllo =
            LeggiImpostazione(SezioneNotifiche, ChiaveUltimoControllo, UltimoControlloPredefinito);
        UltimoMessaggio =
            LeggiImpostazione(SezioneNotifiche, ChiaveUltimoMessaggio, QStringLiteral("0"))
                .trimmed()
                .toInt();
    }
    // Without the check the start-up showing still lasts its two seconds, then closes.
    Timer1.start();
}

void frmInfo::Timer1_Timer() {
    controlloInCorso = true;
    if (NotificheAttive)
        ControllaNotifiche();
    controlloInCorso = false;
    chiudibile = true;
    accept();
}

void frmInfo::SaltaAttesa() {
    if (chiudibile)
        return;
    if (controlloInCorso) {
        // The tick closes the window once the request has ended; while the news box is
        // open there is nothing to give up.
        InterrompiRichiesta();
        return;
    }
    Timer1.stop();
    chiudibile = true;
    accept();
}

// Every failure is silent: the window closes and the settings stay as they were, so the
// next start tries again.
void frmInfo::ControllaNotifiche() {
    if (!ControlloDovuto(UltimoControllo, sorte.Adesso()) || RichiestaInCorso())
        return;
    const std::optional<QByteArray> risposta =
        RichiestaGet(UrlNotifiche(IndirizzoServer(ChiaveServerNotifiche), UltimoMessaggio),
                     TempoMassimoNotifiche);
    if (!risposta)
        return;
    const Notifica notizia = LeggiNotifiche(QString::fromUtf8(*risposta));
    if (notizia.Numero) {
        UltimoMessaggio = *notizia.Numero;
        ScriviImpostazione(SezioneNotifiche, ChiaveUltimoMessaggio,
                           QString::number(UltimoMessaggio));
        SegnalazioniCorrenti().Informazione(tr("Aggiornamenti di Quadrivo"), notizia.Testo);
    }
    ScriviImpostazione(SezioneNotifiche, ChiaveUltimoControllo, TestoControllo(sorte.Adesso()));
}

void frmInfo::MostraRegole(bool mostra) {
    labRegole->setVisible(mostra);
    buttRegole->setText(mostra ? tr("Indietro") : tr("Come si gioca"));
}

void frmInfo::reject() {
    if (chiudibile)
        QDialog::reject();
    else
        SaltaAttesa();
}

void frmInfo::closeEvent(QCloseEvent* e) {
    if (chiudibile) {
        QDialog::closeEvent(e);
        return;
    }
    // The start-up showing closes through its tick or SaltaAttesa, which end the wait first.
    e->ignore();
    SaltaAttesa();
}

// At start-up there is no button: Enter, like Escape, gives the wait up.
void frmInfo::keyPressEvent(QKeyEvent* e) {
    if (!chiudibile && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        SaltaAttesa();
        return;
    }
    QDialog::keyPressEvent(e);
}

void frmInfo::mousePressEvent(QMouseEvent* e) {
    if (!chiudibile) {
        SaltaAttesa();
        return;
    }
    QDialog::mousePressEvent(e);
}

void frmInfo::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    DipingiParte(p, e->rect(), sfondo);
}

// Over the background every button gets its resting colour back.
void frmInfo::mouseMoveEvent(QMouseEvent* e) {
    Command1->ImpostaColore(ColoreOk);
    buttRegole->ImpostaColore(ColoreOk);
    QDialog::mouseMoveEvent(e);
}
