/*
 * Runs the bank window, a frameless dialog that lists account files, shows the selected account's
 * card and offers the commands. Choosing a row reads the account into Corrente through
 * Conto_Click. That enables the commands that need an account and fills the card's fields and
 * accessible names. The code and withdrawal panels disable the commands and are waited on in a
 * nested event loop by AttendiChiusura. The dialog ends Accepted when a match is to start
 * (AvvioPartita) and Rejected on exit. stato carries the window's position and last account across
 * openings. PulsanteAcceso tracks the one lit plaque, and background mouse moves put it out.
 */
#include "bank/frmBank.h"

#include "bank/ArtworkBanca.h"
#include "bank/ContainerCodice.h"
#include "bank/ContainerPrelievo.h"
#include "bank/Conto.h"
#include "bank/DisegniBanca.h"
#include "bank/ElencoConti.h"
#include "bank/FinestraStatistiche.h"
#include "bank/PulsanteBanca.h"
#include "bank/TempoGioco.h"
#include "core/AnelloFuoco.h"
#include "core/Cartella.h"
#include "core/Densita.h"
#include "core/Formato.h"
#include "core/PulsanteAccessibile.h"
#include "core/Segnalazioni.h"
#include "core/Sorte.h"
#include "history/ArchivioStorico.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>

// Conto_Click treats a row with this text like no selection.
QString frmBank::RigaNuovoConto() {
    return tr("<nuovo conto>");
}

namespace {

// stato.Left and stato.Top hold pixels multiplied by this. RegistraPosizione multiplies and the
// constructor divides.
constexpr int TwipPerPixel = 15;

// The colour goes in the WindowText role, which is the one a QLabel draws its text with.
QLabel* Etichetta(QWidget* genitore, const QRect& dove, const QFont& font, const QColor& colore,
                  Qt::Alignment allineamento = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* e = new QLabel(genitore);
    e->setGeometry(dove);
    e->setFont(font);
    e->setAlignment(allineamento);
    QPalette pal = e->palette();
    pal.setColor(QPalette::WindowText, colore);
    e->setPalette(pal);
    return e;
}

// Disabled text keeps the ink colour, so the names do not grey out when DisabilitaComandi disables
// the fields. BloccaCampo leaves it locked and transparent.
QLineEdit* Campo(QWidget* genitore, const QRect& dove, const QString& nome) {
    auto* c = new QLineEdit(genitore);
    c->setObjectName(nome);
    c->setGeometry(dove);
    c->setMaxLength(20);
    c->setFrame(false);
    c->setReadOnly(true);
    c->setFont(DisegnoBanca::CarattereNomi());
    QPalette pal = c->palette();
    pal.setColor(QPalette::Text, DisegnoBanca::Inchiostro);
    pal.setColor(QPalette::Disabled, QPalette::Text, DisegnoBanca::Inchiostro);
    pal.setColor(QPalette::Highlight, DisegnoBanca::Ottone);
    c->setPalette(pal);
    BloccaCampo(c, true);
    return c;
}

// A label used as a button: it tells when the mouse is over it and when it is clicked, and
// Tab, Space and Enter work it as well.
class EtichettaPulsante : public QLabel {
    Q_OBJECT
  public:
    EtichettaPulsante(QWidget* genitore, std::function<void()> sopra, std::function<void()> clic)
        : QLabel(genitore), sopra(std::move(sopra)), clic(std::move(clic)) {
        SegnaComePulsante(this);
        setMouseTracking(true);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
    }

  public slots:
    void Premi() { clic(); }

  protected:
    void paintEvent(QPaintEvent* e) override {
        QLabel::paintEvent(e);
        if (hasFocus()) {
            QPainter p(this);
            // The corner radius is half the width, which gives a round ring on a square label.
            DipingiAnelloFuoco(p, QRectF(rect()), width() / 2.0);
        }
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (PremePulsante(e))
            clic();
        else
            QLabel::keyPressEvent(e);
    }
    // Every move over the label calls sopra, which shows the matching corner picture. The window's
    // own mouseMoveEvent hides it again.
    void mouseMoveEvent(QMouseEvent*) override { sopra(); }
    void mousePressEvent(QMouseEvent*) override { premuto = true; }
    // Clicks only when the press was on this label and the release is still inside it. Dragging
    // out cancels the click.
    void mouseReleaseEvent(QMouseEvent* e) override {
        const bool fatto = premuto && rect().contains(e->position().toPoint());
        premuto = false;
        if (fatto)
            clic();
    }

  private:
    std::function<void()> sopra, clic;
    bool premuto = false;
};

} // namespace

// Transparent base in all three colour groups, so the background drawing shows through whether the
// window is active, inactive or disabled.
void BloccaCampo(QLineEdit* campo, bool bloccato) {
    campo->setReadOnly(bloccato);
    // Locked, the name reads as ink on the card; open for typing, it gets a white field.
    QPalette pal = campo->palette();
    for (const auto gruppo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(gruppo, QPalette::Base, bloccato ? QColor(0, 0, 0, 0) : QColor(255, 253, 245));
    campo->setPalette(pal);
}

frmBank::frmBank(Sorte& sorte, StatoBanca& stato, QWidget* genitore)
    // A main window of its own, though drawn without a frame: its title in the taskbar, from
    // which it is minimised and restored.
    : QDialog(genitore, Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint |
                            Qt::WindowSystemMenuHint),
      sorte(sorte), stato(stato) {
    // The wait cursor covers the whole setup and is restored at the end of the constructor.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The window centres itself the first time; afterwards it opens where it was left.
    const bool primaVolta = !stato.Caricata;
    // The random source is seeded from the current time in milliseconds, cut to 32 bits.
    sorte.Semina(static_cast<uint32_t>(sorte.Adesso().toMSecsSinceEpoch()));
    AvvioPartita = false;

    setWindowTitle(QStringLiteral("Quadrivo"));
    setFixedSize(Banca::Dimensione);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    CreaControlli();
    // Needs the controls from CreaControlli, since selecting a row runs Conto_Click, which fills
    // the card and enables plaques.
    CaricaElenco();

    Avversari = ::Avversari();
    containerPrelievo->RiempiPrelievi();
    PrelievoConfermato = true;

    PulsanteAcceso = nullptr;
    const ArtworkBanca& d = DisegniBanca();
    // Each plaque takes its normal and disabled pictures by Tag, the two withdrawal-panel buttons
    // included.
    for (PulsanteBanca* b : {NuovaPartita, NuovoConto, EliminaConto, Classifica, Esci,
                             containerPrelievo->Command3, containerPrelievo->Command1}) {
        b->ImpostaImmagine(d.pButtonOff[b->Tag]);
        b->ImpostaImmagineDisabilitata(d.Disabilitato[b->Tag]);
    }
    // NuovoConto's disabled picture replaces the one set by tag. Illumina swaps it with
    // pSalvaDisabled when the plaque's Tag is 7.
    NuovoConto->ImpostaImmagineDisabilitata(d.pNuovoDisabled);

    if (primaVolta) {
        if (const QScreen* schermo = QGuiApplication::primaryScreen())
            move(schermo->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    } else {
        // The stored position is turned back into pixels.
        move(stato.Left / TwipPerPixel, stato.Top / TwipPerPixel);
    }
    stato.Caricata = true;
    QGuiApplication::restoreOverrideCursor();
}

frmBank::~frmBank() = default;

void frmBank::CreaControlli() {
    using namespace DisegnoBanca;
    Cognome = Campo(this, Banca::RettCognome, QStringLiteral("Cognome"));
    Nome = Campo(this, Banca::RettNome, QStringLiteral("Nome"));
    Tempo = Etichetta(this, Banca::RettTempo, CarattereDate(), Inchiostro);
    // A line edit keeps its text a little off its left edge: the play time starts where
    // the names above it do.
    Tempo->setContentsMargins(2, 0, 0, 0);
    Saldo = Etichetta(this, Banca::RettSaldo, CarattereSaldo(), Inchiostro,
                      Qt::AlignRight | Qt::AlignVCenter);
    Creazione = Etichetta(this, Banca::RettCreazione, CarattereDate(), Inchiostro);
    Ultimo = Etichetta(this, Banca::RettUltimo, CarattereDate(), Inchiostro);

    Conto = new QListWidget(this);
    Conto->setObjectName(QStringLiteral("Conto"));
    Conto->setGeometry(Banca::RettConto);
    Conto->setFrameShape(QFrame::NoFrame);
    Conto->setFont(Carattere(17, true));
    Conto->setUniformItemSizes(true);
    Conto->setSpacing(1);
    QPalette pal = Conto->palette();
    pal.setColor(QPalette::Base, Carta);
    pal.setColor(QPalette::Text, Inchiostro);
    pal.setColor(QPalette::Highlight, QColor(150, 96, 34));
    pal.setColor(QPalette::HighlightedText, QColor(255, 240, 200));
    pal.setColor(QPalette::Disabled, QPalette::Base, QColor(214, 206, 186));
    pal.setColor(QPalette::Disabled, QPalette::Highlight, QColor(150, 120, 80));
    pal.setColor(QPalette::Disabled, QPalette::HighlightedText, QColor(240, 230, 210));
    Conto->setPalette(pal);
    // Selection changes drive Conto_Click. CaricaElenco and SelezionaRiga block this signal and
    // call Conto_Click themselves.
    connect(Conto, &QListWidget::currentRowChanged, this, [this] { Conto_Click(); });
    setAccessibleName(tr("Banca di Quadrivo"));
    Conto->setAccessibleName(tr("Conti"));
    Cognome->setAccessibleName(tr("Cognome"));
    Nome->setAccessibleName(tr("Nome"));
    DescriviDettagli();

    // Each plaque sits at PulsantiX and the row's PulsantiY, and lights itself when the mouse
    // moves over it.
    auto pulsante = [this](int tag, const QString& nome, int riga) {
        auto* b = new PulsanteBanca(tag, nome, this);
        b->setGeometry(
            QRect(QPoint(Banca::PulsantiX, Banca::PulsantiY[riga]), Banca::DimensionePulsante));
        connect(b, &PulsanteBanca::Sopra, this, [this, b] { Illumina(b); });
        return b;
    };
    NuovaPartita = pulsante(0, QStringLiteral("NuovaPartita"), 0);
    NuovoConto = pulsante(1, QStringLiteral("NuovoConto"), 1);
    EliminaConto = pulsante(2, QStringLiteral("EliminaConto"), 2);
    Classifica = pulsante(3, QStringLiteral("Classifica"), 3);
    Esci = pulsante(4, QStringLiteral("Esci"), 4);
    // These two stay disabled until Conto_Click reads an account.
    NuovaPartita->setEnabled(false);
    EliminaConto->setEnabled(false);
    connect(NuovaPartita, &QAbstractButton::clicked, this, &frmBank::NuovaPartita_Click);
    connect(NuovoConto, &QAbstractButton::clicked, this, &frmBank::NuovoConto_Click);
    connect(EliminaConto, &QAbstractButton::clicked, this, &frmBank::EliminaConto_Click);
    connect(Classifica, &QAbstractButton::clicked, this, &frmBank::Classifica_Click);
    connect(Esci, &QAbstractButton::clicked, this, &frmBank::Esci_Click);

    pictAbout = new QLabel(this);
    pictAbout->setGeometry(Banca::RettAbout);
    pictAbout->setPixmap(QPixmap::fromImage(DisegniBanca().pictAbout));
    pictAbout->hide();
    // The picture label starts hidden. The transparent EtichettaPulsante on top of it shows the
    // picture under the mouse and emits the request on a click.
    buttAbout = new EtichettaPulsante(
        this, [this] { pictAbout->show(); }, [this] { emit InformazioniRichieste(); });
    buttAbout->setObjectName(QStringLiteral("buttAbout"));
    buttAbout->setGeometry(Banca::RettAbout);
    buttAbout->setToolTip(tr("Informazioni"));
    buttAbout->setAccessibleName(tr("Informazioni"));
    pictImpostazioni = new QLabel(this);
    pictImpostazioni->setGeometry(Banca::RettImpostazioni);
    pictImpostazioni->setPixmap(QPixmap::fromImage(DisegniBanca().pictImpostazioni));
    pictImpostazioni->hide();
    buttImpostazioni = new EtichettaPulsante(
        this, [this] { pictImpostazioni->show(); }, [this] { emit ImpostazioniRichieste(); });
    buttImpostazioni->setObjectName(QStringLiteral("buttImpostazioni"));
    buttImpostazioni->setGeometry(Banca::RettImpostazioni);
    buttImpostazioni->setToolTip(tr("Impostazioni (Ctrl+,)"));
    buttImpostazioni->setAccessibleName(tr("Impostazioni (Ctrl+,)"));
    auto* scorciatoia = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma), this);
    connect(scorciatoia, &QShortcut::activated, this, &frmBank::ImpostazioniRichieste);
    pictStatistiche = new QLabel(this);
    pictStatistiche->setGeometry(Banca::RettStatistiche);
    pictStatistiche->setPixmap(QPixmap::fromImage(DisegniBanca().pictStatistiche));
    pictStatistiche->hide();
    buttStatistiche = new EtichettaPulsante(
        this, [this] { pictStatistiche->show(); }, [this] { ApriStatistiche(); });
    buttStatistiche->setObjectName(QStringLiteral("buttStatistiche"));
    buttStatistiche->setGeometry(Banca::RettStatistiche);
    buttStatistiche->setToolTip(tr("Statistiche e storico del conto (Ctrl+H)"));
    buttStatistiche->setAccessibleName(tr("Statistiche e storico del conto"));
    auto* statistiche = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_H), this);
    connect(statistiche, &QShortcut::activated, this, [this] { ApriStatistiche(); });

    // The keyboard's order: the list and the card, the commands, then the corner buttons.
    QWidget* precedente = Conto;
    // Each widget is chained after the previous one, starting from the list.
    for (QWidget* w : std::initializer_list<QWidget*>{
             Cognome, Nome, NuovaPartita, NuovoConto, EliminaConto, Classifica, Esci,
             buttStatistiche, buttImpostazioni, buttAbout}) {
        setTabOrder(precedente, w);
        precedente = w;
    }

    containerCodice = new ContainerCodice(this);
    // Closing the code panel gives the commands back.
    connect(containerCodice, &ContainerCodice::Chiuso, this, &frmBank::AbilitaComandi);
    containerPrelievo = new ContainerPrelievo(this);
    ContainerPrelievo* cp = containerPrelievo;
    for (PulsanteBanca* b : {cp->Command1, cp->Command3})
        connect(b, &PulsanteBanca::Sopra, this, [this, b] { Illumina(b); });
    connect(cp, &ContainerPrelievo::SopraSfondo, this, &frmBank::Spegni);
    connect(cp->Command1, &QAbstractButton::clicked, this, &frmBank::ConfermaPrelievo);
    // Marked as cancelled before the shared handler, so ConfermaPrelievo hides the panel whatever
    // the balance.
    connect(cp->Command3, &QAbstractButton::clicked, this, [this] {
        PrelievoConfermato = false;
        ConfermaPrelievo();
    });
}

// ---- The list and the selected account ----

QListWidgetItem* frmBank::AggiungiRiga(const QString& testo) {
    // Scans for the first row the new text should come before by PrimaNellElenco, so the list
    // stays sorted. Without one, the row goes last.
    int dove = 0;
    while (dove < Conto->count() && !PrimaNellElenco(testo, Conto->item(dove)->text()))
        ++dove;
    auto* riga = new QListWidgetItem(testo);
    Conto->insertItem(dove, riga);
    return riga;
}

void frmBank::CaricaElenco() {
    {
        // Signals are blocked, so inserting rows does not run Conto_Click once per row.
        const QSignalBlocker zitto(Conto);
        for (const QString& nome : ElencoConti(PercorsoProgramma()))
            AggiungiRiga(nome);
    }
    // With no accounts nothing is selected, and the commands that need an account stay disabled.
    if (Conto->count() == 0)
        return;
    // The account of the previous match in this run, or the first one.
    int riga = 0;
    // Selects the row whose text equals stato.UltimoConto. With no match, row 0 stays.
    for (int i = 0; i < Conto->count(); ++i)
        if (Conto->item(i)->text() == stato.UltimoConto) {
            riga = i;
            break;
        }
    SelezionaRiga(riga);
}

// Sets the row silently, and -1 also clears the selection. Then Conto_Click runs exactly once,
// even when the row did not change and the signal would not have fired.
void frmBank::SelezionaRiga(int riga) {
    {
        const QSignalBlocker zitto(Conto);
        Conto->setCurrentRow(riga);
        if (riga < 0)
            Conto->clearSelection();
    }
    Conto_Click();
}

void frmBank::Conto_Click() {
    const QListWidgetItem* riga = Conto->currentItem();
    const QString testo = riga ? riga->text() : QString();
    // No row, or the placeholder row: only the play minutes and Elimina conto are reset, and the
    // card and Nuova partita are left as they were.
    if (testo.isEmpty() || testo == RigaNuovoConto()) {
        MinutiGiocati = 0;
        EliminaConto->setEnabled(false);
        return;
    }
    // LeggiConto fills Corrente. On failure the card is cleared and the selection removed with
    // signals blocked, so this method is not entered again.
    if (!LeggiConto(testo, Corrente)) {
        // Removed since the list was read, or damaged: the bank goes on without it.
        NessunConto();
        {
            const QSignalBlocker zitto(Conto);
            Conto->setCurrentRow(-1);
            Conto->clearSelection();
        }
        SegnalazioniCorrenti().Avviso(
            tr("Il conto \"%1\" non può essere letto: il file è danneggiato o non "
               "esiste più.")
                .arg(testo));
        return;
    }
    stato.UltimoConto = Corrente.NomeFile;
    MostraDettagli();
    // MinutiDiGioco may rewrite Corrente's hours and minutes before the next line shows them.
    MinutiGiocati = MinutiDiGioco(Corrente.OreGioco, Corrente.MinutiGioco);
    Tempo->setText(TempoInParole(Corrente.OreGioco, Corrente.MinutiGioco));
    DescriviDettagli();
    // The entered code is cleared whenever another account is read.
    CodiceInserito.clear();
    NuovaPartita->setEnabled(true);
    EliminaConto->setEnabled(true);
}

void frmBank::MostraDettagli() {
    Cognome->setText(Corrente.Cognome);
    Nome->setText(Corrente.Nome);
    Cognome->setCursorPosition(0);
    Nome->setCursorPosition(0);
    Saldo->setText(DisegnoBanca::TestoSaldo(Corrente.Saldo));
    Creazione->setText(Corrente.DataCreazione);
    Ultimo->setText(Corrente.DataUltimaPartita);
    DescriviDettagli();
}

void frmBank::SvuotaDettagli() {
    for (QLineEdit* c : {Cognome, Nome})
        c->clear();
    for (QLabel* e : {Saldo, Creazione, Ultimo, Tempo})
        e->clear();
    DescriviDettagli();
}

// The card's figures are bare numbers and dates: a reader says what each one is.
void frmBank::DescriviDettagli() {
    // Gives names such as "Saldo in euro: 1.200". An empty label gets just its caption.
    const auto descrivi = [](QLabel* e, const QString& nome) {
        e->setAccessibleName(e->text().isEmpty() ? nome
                                                 : QStringLiteral("%1: %2").arg(nome, e->text()));
    };
    descrivi(Saldo, tr("Saldo in euro"));
    descrivi(Creazione, tr("Conto aperto il"));
    descrivi(Ultimo, tr("Ultima partita"));
    descrivi(Tempo, tr("Tempo di gioco"));
}

// An empty NomeFile is what ApriStatistiche checks to mean that no account is loaded.
void frmBank::NessunConto() {
    Corrente.NomeFile.clear();
    MinutiGiocati = 0;
    CodiceInserito.clear();
    SvuotaDettagli();
    NuovaPartita->setEnabled(false);
    EliminaConto->setEnabled(false);
}

// ---- Commands ----

FinestraStatistiche* frmBank::ApriStatistiche() {
    // Nothing to show while an account is being entered or a panel is open.
    if (Corrente.NomeFile.isEmpty() || NuovoContoInCorso() || !Conto->isEnabled())
        return nullptr;
    // With no history archive, or one that failed to open, a warning replaces the window.
    if (!Storico || !Storico->Aperto()) {
        SegnalazioniCorrenti().Avviso(
            tr("Lo storico delle partite non è disponibile: il file non può essere aperto."));
        return nullptr;
    }
    auto* f = new FinestraStatistiche(*Storico, Corrente, this);
    // Deletes itself on close and blocks only the bank. The caller gets the pointer, or null when
    // nothing opened.
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->setWindowModality(Qt::WindowModal);
    f->show();
    // Without a window manager that hands it the keyboard, its keys would go to the bank.
    f->activateWindow();
    return f;
}

// Turns off the eight widgets that AbilitaComandi turns back on.
void frmBank::DisabilitaComandi() {
    for (QWidget* w : std::initializer_list<QWidget*>{Conto, NuovaPartita, Nome, Cognome,
                                                      NuovoConto, EliminaConto, Classifica, Esci})
        w->setEnabled(false);
}

void frmBank::AbilitaComandi() {
    for (QWidget* w : std::initializer_list<QWidget*>{Conto, NuovaPartita, Nome, Cognome,
                                                      NuovoConto, EliminaConto, Classifica, Esci})
        w->setEnabled(true);
}

// Gives a plaque a new role and its pictures. A plaque that is lit now gets the lit picture of its
// new role.
void frmBank::ImpostaRuolo(PulsanteBanca* pulsante, int tag) {
    const ArtworkBanca& d = DisegniBanca();
    pulsante->ImpostaTag(tag);
    pulsante->ImpostaImmagine(PulsanteAcceso == pulsante ? d.pButtonOn[tag] : d.pButtonOff[tag]);
    pulsante->ImpostaImmagineDisabilitata(d.Disabilitato[tag]);
}

// Lit plaques are compared by Tag, so moving over the one already lit changes nothing. Otherwise
// the previous plaque is put out and this one lit.
void frmBank::Illumina(PulsanteBanca* pulsante) {
    const ArtworkBanca& d = DisegniBanca();
    if (PulsanteAcceso) {
        if (PulsanteAcceso->Tag == pulsante->Tag)
            return;
        PulsanteAcceso->ImpostaImmagine(d.pButtonOff[PulsanteAcceso->Tag]);
    }
    pulsante->ImpostaImmagine(d.pButtonOn[pulsante->Tag]);
    // NuovoConto's disabled picture follows its role: tag 7 is "Salva conto".
    if (pulsante == NuovoConto)
        pulsante->ImpostaImmagineDisabilitata(pulsante->Tag == 7 ? d.pSalvaDisabled
                                                                 : d.pNuovoDisabled);
    PulsanteAcceso = pulsante;
}

void frmBank::Spegni() {
    if (!PulsanteAcceso)
        return;
    PulsanteAcceso->ImpostaImmagine(DisegniBanca().pButtonOff[PulsanteAcceso->Tag]);
    PulsanteAcceso = nullptr;
}

void frmBank::Esci_Click() {
    AvvioPartita = false;
    done(QDialog::Rejected);
}

void frmBank::NuovoConto_Click() {
    // Tag 1 is the "Nuovo conto" role. Any other tag means the plaque is in its save role.
    if (NuovoConto->Tag != 1)
        SalvaNuovoConto();
    else
        IniziaNuovoConto();
}

void frmBank::Classifica_Click() {
    emit ClassificaRichiesta();
}

// Runs a nested event loop until the panel hides or is destroyed. If it is already hidden, returns
// at once.
void frmBank::AttendiChiusura(QWidget* pannello) {
    if (pannello->isHidden())
        return;
    QEventLoop attesa;
    QPointer<QWidget> guardia(pannello);
    struct Filtro : QObject {
        QEventLoop& ciclo;
        explicit Filtro(QEventLoop& c) : ciclo(c) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Hide)
                ciclo.quit();
            // Returns false so the Hide event still reaches the panel.
            return false;
        }
    } filtro(attesa);
    pannello->installEventFilter(&filtro);
    connect(pannello, &QObject::destroyed, &attesa, &QEventLoop::quit);
    attesa.exec();
    // The filter lives on this stack frame. It is removed only if the panel still exists.
    if (guardia)
        pannello->removeEventFilter(&filtro);
}

// ---- Window events ----

bool frmBank::event(QEvent* e) {
    // Activation records the position, as the end of a drag does.
    if (e->type() == QEvent::WindowActivate)
        RegistraPosizione();
    // A modal window over the bank has closed (a message box, the leaderboard, the
    // information window): without a window manager that hands the keyboard back, Enter
    // and Escape would reach nothing until the player clicked the bank.
    if (e->type() == QEvent::WindowUnblocked && isVisible())
        activateWindow();
    return QDialog::event(e);
}

void frmBank::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    RegistraPosizione();
}

void frmBank::RegistraPosizione() {
    // Converts from pixels using TwipPerPixel, so the constructor can divide it back.
    stato.Left = x() * TwipPerPixel;
    stato.Top = y() * TwipPerPixel;
}

void frmBank::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    // Repaints only the damaged part of the background. WA_OpaquePaintEvent spares Qt from erasing
    // it first.
    DipingiParte(p, e->rect(), DisegniBanca().Sfondo);
}

void frmBank::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter starts a match only when Nuova partita is enabled, and it is consumed either way.
        if (NuovaPartita->isEnabled())
            NuovaPartita->click();
        return;
    case Qt::Key_Escape:
        // Escape goes through the overridden reject.
        reject();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

void frmBank::reject() {
    // The window is left only through the Esci plaque, and never while a panel is shown.
    if (Esci->isEnabled() && !containerCodice->isVisible() && !containerPrelievo->isVisible())
        Esci->click();
}

void frmBank::closeEvent(QCloseEvent* e) {
    // A panel's wait is under way: the close would leave it waiting on a closed window.
    if (containerCodice->isVisible() || containerPrelievo->isVisible()) {
        e->ignore();
        return;
    }
    e->accept();
    // A close reports Accepted only while a match start is under way.
    done(AvvioPartita ? QDialog::Accepted : QDialog::Rejected);
}

void frmBank::mousePressEvent(QMouseEvent* e) {
    // A press on the background starts a drag. The anchor is the point in window coordinates.
    spostaFinestra = true;
    ancora = e->position().toPoint();
    setCursor(Qt::SizeAllCursor);
}

void frmBank::mouseMoveEvent(QMouseEvent* e) {
    pictAbout->hide();
    pictImpostazioni->hide();
    pictStatistiche->hide();
    // While a plaque is lit, a move only puts it out, and the drag waits for the next move.
    if (PulsanteAcceso) {
        Spegni();
        return;
    }
    if (spostaFinestra) {
        // The anchor is in window coordinates, so moving the window by the pointer's offset from
        // it keeps the same point under the cursor.
        move(pos() + e->position().toPoint() - ancora);
        RegistraPosizione();
    }
}

void frmBank::mouseReleaseEvent(QMouseEvent*) {
    if (spostaFinestra) {
        spostaFinestra = false;
        unsetCursor();
    }
}

#include "frmBank.moc"
