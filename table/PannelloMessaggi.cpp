#include "table/PannelloMessaggi.h"

#include "core/Segnalazioni.h"
#include "game/VistaTavolo.h"
#include "table/Artwork.h"
#include "table/Forma.h"
#include "table/ScalaTavolo.h"
#include "table/Stile.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace {
constexpr int PannelloX = 367;
constexpr int Larghezza = 300;
constexpr QRect RettTesto(24, 24, 249, 161);
constexpr int RigaPulsanti = 192;
const QColor OmbraTesto(64, 64, 0);
const QColor GialloChiaro(255, 255, 192);

QLabel* Testo(QWidget* genitore, QRect dove, const QColor& colore) {
    auto* e = new QLabel(genitore);
    Colloca(e, dove);
    Carattere(e, Arial(18, true));
    e->setAlignment(Qt::AlignCenter);
    e->setWordWrap(true);
    e->setTextFormat(Qt::PlainText);
    ColoraEtichetta(e, colore);
    return e;
}

QPushButton* Pulsante(QWidget* genitore, const QString& testo) {
    auto* b = new QPushButton(testo, genitore);
    Colloca(b, QRect(0, 0, 89, 29));
    Carattere(b, Arial(10));
    // Enter is handled by the panel, which knows the mode's default button.
    b->setAutoDefault(false);
    return b;
}

void Mostra(QWidget* w, bool mostra) {
    w->setVisible(mostra);
    w->setEnabled(mostra);
}
} // namespace

PannelloMessaggi::PannelloMessaggi(const Artwork& disegni, QWidget* finestra) : QFrame(finestra) {
    setObjectName(QStringLiteral("frameMessage"));
    Colloca(this, QRect(PannelloX, 236, Larghezza, 235));
    setFocusPolicy(Qt::ClickFocus);
    setAutoFillBackground(true);

    frameMessageBackground = new QLabel(this);
    Colloca(frameMessageBackground, QRect(0, 0, Larghezza, 230));
    frameMessageBackground->setScaledContents(true);
    Figure(disegni);
    frameMessageShape = new Forma(Forma::Contorno, Qt::white, 6, this);
    Colloca(frameMessageShape, QRect(0, 0, Larghezza, 234));
    // 40 twips: the shadow lies about 3 pixels right of and below the text.
    frameMessageTesto2 = Testo(this, RettTesto.translated(3, 3), OmbraTesto);
    frameMessageTesto = Testo(this, RettTesto, Qt::white);

    BoxTesto = new QLineEdit(this);
    Colloca(BoxTesto, QRect(24, RigaPulsanti, 161, 29));
    Carattere(BoxTesto, Arial(14));
    QPalette pb = BoxTesto->palette();
    pb.setColor(QPalette::Base, GialloChiaro);
    pb.setColor(QPalette::Text, Qt::black);
    BoxTesto->setPalette(pb);
    BoxTesto->installEventFilter(this);

    Ok = Pulsante(this, tr("&Ok"));
    Annulla = Pulsante(this, tr("&No"));
    Colloca(Ok, QPoint(112, RigaPulsanti));
    Colloca(Annulla, QPoint(56, RigaPulsanti));
    connect(Ok, &QPushButton::clicked, this, &PannelloMessaggi::OkClic);
    connect(Annulla, &QPushButton::clicked, this, &PannelloMessaggi::AnnullaClic);
    setAccessibleName(tr("Messaggio"));
    BoxTesto->setAccessibleName(tr("Importo in euro"));

    Timer1.setInterval(2000);
    Timer1.setSingleShot(true);
    // A coarse timer may fire up to 5% early: the notice stays its full two seconds.
    Timer1.setTimerType(Qt::PreciseTimer);
    connect(&Timer1, &QTimer::timeout, this, &PannelloMessaggi::Timer1Scaduto);
    // A click on the felt or on the panel's face would take the keyboard away from it.
    installEventFilter(this);
    if (finestra)
        finestra->installEventFilter(this);
    hide();
}

void PannelloMessaggi::Disponi(int m) {
    modo = m;
    if (m == MessaggioTemporaneo) {
        Colloca(this, QRect(PannelloX, 255, Larghezza, 198));
        Ridimensiona(frameMessageShape, QSize(Larghezza, 197));
        AggiornaMaschera();
        Mostra(Ok, false);
        Mostra(Annulla, false);
        Mostra(BoxTesto, false);
        return;
    }
    Colloca(this, QRect(PannelloX, 236, Larghezza, 235));
    Ridimensiona(frameMessageShape, QSize(Larghezza, 234));
    AggiornaMaschera();
    Mostra(Ok, true);
    Mostra(Annulla, m == MessaggioDomanda);
    Mostra(BoxTesto, m == MessaggioImporto);
    Ok->setText(m == MessaggioDomanda ? tr("&Si") : tr("&Ok"));
    Colloca(Ok, QPoint(m == MessaggioDomanda   ? 168
                       : m == MessaggioImporto ? 192
                                               : 112,
                       RigaPulsanti));
    Ok->setDefault(m != MessaggioDomanda);
    Annulla->setDefault(m == MessaggioDomanda);
}

void PannelloMessaggi::Figure(const Artwork& disegni) {
    // The strip below the 230-pixel picture takes the picture's own bottom colour.
    QPalette p = palette();
    p.setColor(QPalette::Window,
               disegni.SfondoMessaggio.pixelColor(QPoint(Larghezza / 2, 229) * disegni.Scala));
    setPalette(p);
    frameMessageBackground->setPixmap(QPixmap::fromImage(disegni.SfondoMessaggio));
}

void PannelloMessaggi::AggiornaMaschera() {
    // The wood under the border's rounded corners stays off the table.
    setMask(frameMessageShape->Sagoma());
}

QString PannelloMessaggi::MostraMessaggio(const QString& testo, int m, const QString& proposta) {
    const int questa = ++domanda;
    if (m == MessaggioImporto)
        BoxTesto->setText(proposta);
    frameMessageTesto->setText(testo);
    frameMessageTesto2->setText(testo);
    Disponi(m);
    // The focus lands on a button or the amount box: the reader says the message with it.
    setAccessibleDescription(testo);
    for (QWidget* w : std::initializer_list<QWidget*>{Ok, Annulla, BoxTesto})
        w->setAccessibleDescription(testo);
    if (Annuncia)
        Annuncia(testo);
    if (m == MessaggioAvviso || m == MessaggioFisso || m == MessaggioDomanda)
        SegnalazioniCorrenti().Beep();

    show();
    raise();
    if (m == MessaggioImporto)
        fuoco = BoxTesto;
    else if (m == MessaggioDomanda)
        fuoco = Annulla;
    else if (m == MessaggioTemporaneo)
        fuoco = this;
    else
        fuoco = Ok;
    fuoco->setFocus();
    if (m == MessaggioImporto)
        BoxTesto->selectAll();
    Timer1.start();

    // Nothing of the panel is touched after the wait: the window may be going away.
    QPointer<PannelloMessaggi> io(this);
    QEventLoop attesa;
    connect(this, &PannelloMessaggi::Chiuso, &attesa, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &attesa, &QEventLoop::quit);
    attesa.exec();
    if (!io || risposto != questa)
        return QStringLiteral("0");
    return risposta;
}

void PannelloMessaggi::OkClic() {
    risposta = BoxTesto->isHidden() ? QStringLiteral("1") : BoxTesto->text();
    risposto = domanda;
    Chiudi();
}

void PannelloMessaggi::AnnullaClic() {
    risposta = QStringLiteral("0");
    risposto = domanda;
    Chiudi();
}

void PannelloMessaggi::Timer1Scaduto() {
    if (!Ok->isEnabled())
        Chiudi();
    Timer1.stop();
}

void PannelloMessaggi::Chiudi() {
    Timer1.stop();
    const bool avevaFuoco = isAncestorOf(QWidget::focusWidget()) || hasFocus();
    hide();
    // The table's keys go back to the window.
    if (avevaFuoco && parentWidget())
        parentWidget()->setFocus();
    emit Chiuso();
}

void PannelloMessaggi::Tasto(QKeyEvent* e) {
    e->accept();
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        auto* fuoco = qobject_cast<QPushButton*>(QWidget::focusWidget());
        if (fuoco && isAncestorOf(fuoco) && fuoco->isEnabled())
            fuoco->click();
        else if (modo == MessaggioDomanda)
            Annulla->click();
        else if (Ok->isEnabled())
            Ok->click();
    } else if (e->key() == Qt::Key_Escape) {
        if (!Annulla->isHidden() && Annulla->isEnabled())
            Annulla->click();
    }
}

void PannelloMessaggi::keyPressEvent(QKeyEvent* e) {
    Tasto(e);
}

bool PannelloMessaggi::eventFilter(QObject* oggetto, QEvent* e) {
    // While the panel is open the window or the panel itself never keeps the keyboard: it
    // goes back where the panel put it, so what is typed reaches the box. A press on the
    // felt still moves the window, since only the focus is taken back.
    if (e->type() == QEvent::FocusIn && Aperto() && fuoco && oggetto != fuoco &&
        (oggetto == parentWidget() || oggetto == this))
        fuoco->setFocus(Qt::OtherFocusReason);
    // Typing replaces the proposed amount.
    if (oggetto == BoxTesto && e->type() == QEvent::FocusIn)
        BoxTesto->selectAll();
    return QFrame::eventFilter(oggetto, e);
}
