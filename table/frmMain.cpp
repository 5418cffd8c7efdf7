#include "table/frmMain.h"

#include "core/Densita.h"
#include "game/Abbandono.h"
#include "table/AccessibileTavolo.h"
#include "table/Annunci.h"
#include "table/AnnunciTavolo.h"
#include "table/Artwork.h"
#include "table/BarraComandi.h"
#include "table/Disposizione.h"
#include "table/EtichetteTavolo.h"
#include "table/FinestreEsterne.h"
#include "table/Fumetto.h"
#include "table/FuocoTavolo.h"
#include "table/Lampeggio.h"
#include "table/ModelloAccessibile.h"
#include "table/MouseTavolo.h"
#include "table/PannelloMessaggi.h"
#include "table/PannelloRegistro.h"
#include "table/PittoreCarte.h"
#include "table/Posizionamento.h"
#include "table/PulsantiAngolo.h"
#include "table/TastieraTavolo.h"
#include "table/Trascinamento.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace {
// The felt beyond the table's own picture, when the window is not of its proportions.
const QColor ColoreFeltro(22, 92, 40);

// Where a program may place the pointer. Wayland gives it no say; the offscreen and
// minimal platforms would answer with a synthetic pointer event of their own.
bool PuntatoreSpostabile() {
    const QString piattaforma = QGuiApplication::platformName();
    return !piattaforma.startsWith(QLatin1String("wayland")) &&
           piattaforma != QLatin1String("offscreen") && piattaforma != QLatin1String("minimal");
}
} // namespace

frmMain::frmMain(Procedura partita, Sorte& sorte, QWidget* genitore)
    : QDialog(genitore, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      T(Vista, sorte), partita(std::move(partita)) {
    InstallaAccessibilitaTavolo();
    Sedie.Siedi(T);
    // A window like any other: its title in the taskbar, minimised, maximised, resized; the
    // table scales to fit it. Dragging the felt still moves it.
    setWindowTitle(tr("Quadrivo"));
    setMinimumSize(DimensioneMinima);
    resize(Dimensione);
    ApplicaScala(this, scala);
    setFocusPolicy(Qt::StrongFocus);
    // The table itself holds the keyboard when it shows, not the first corner button.
    setFocus();
    setMouseTracking(true);
    // paintEvent covers every pixel from the image: nothing to clear beforehand.
    setAttribute(Qt::WA_OpaquePaintEvent);

    const Artwork& disegni = Disegni();
    ::Trasferisci(Finestra.Immagine, {0, 0}, disegni.Tavolo, QRect(QPoint(0, 0), Dimensione),
                  Raster::Copia);
    // A changed block of the table is a changed block of the window; the edges that the
    // reduction blends with their neighbours go with it.
    Finestra.Invalida = [this](const QRect& r) {
        update(scala.Finestra(r).adjusted(-1, -1, 1, 1));
    };
    Pittore = std::make_unique<PittoreCarte>(disegni, Finestra);
    Presa = std::make_unique<Trascinamento>(T, *Pittore);
    Mouse = std::make_unique<MouseTavolo>(*this, T, *Presa);
    if (PuntatoreSpostabile())
        Presa->TieniPuntatore = [this](QPoint p) {
            QCursor::setPos(mapToGlobal(scala.Finestra(p)));
        };

    // Created bottom to top: names and money, bubbles, command bar, panel, corner buttons.
    Etichette = std::make_unique<EtichetteTavolo>(this, disegni);
    Fumetti = std::make_unique<Fumetto>(this, disegni);
    Tool = new BarraComandi(T, disegni, this);
    PannelloDelRegistro = new PannelloRegistro(this);
    frameMessage = new PannelloMessaggi(disegni, this);
    Angolo = std::make_unique<PulsantiAngolo>(this, disegni);
    Lampeggi = std::make_unique<Lampeggio>(Etichette->NomeFront);
    Tastiera = std::make_unique<TastieraTavolo>(T, *Tool, *frameMessage);

    Tool->PannelloAperto = [this] { return frameMessage->Aperto(); };
    Tastiera->Abbandono = [this] { ChiediAbbandono(); };
    ApriRegistro = new PulsanteRegistro(this);
    Registro.NuovaRiga = [this](const RigaRegistro& r) { PannelloDelRegistro->Aggiungi(r); };
    Tastiera->Registro = [this] { PannelloDelRegistro->Alterna(); };
    connect(ApriRegistro, &PulsanteRegistro::Clic, PannelloDelRegistro, &PannelloRegistro::Alterna);
    connect(Angolo->buttEsci, &PulsanteAngolo::Clic, this, &frmMain::ChiediAbbandono);
    connect(Angolo->buttAbout, &PulsanteAngolo::Clic, this, &frmMain::InformazioniRichieste);
    connect(Angolo->buttImpostazioni, &PulsanteAngolo::Clic, this, &frmMain::ImpostazioniRichieste);
    auto* schermoIntero = new QShortcut(QKeySequence(Qt::Key_F11), this);
    connect(schermoIntero, &QShortcut::activated, this, [this] {
        const bool intero = !SchermoIntero();
        ImpostaSchermoIntero(intero);
        emit SchermoInteroRichiesto(intero);
    });
    auto* impostazioni = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma), this);
    connect(impostazioni, &QShortcut::activated, this, &frmMain::ImpostazioniRichieste);
    connect(this, &frmMain::InformazioniRichieste, this, [this] {
        if (FinestreDelTavolo().Informazioni)
            FinestreDelTavolo().Informazioni(this);
    });

    Vista.Collega(T, PartiTavolo{this, Etichette.get(), Tool, Fumetti.get(), frameMessage,
                                 Lampeggi.get(), Pittore.get(), Presa.get()});
    Vista.Aggiungi(&Registro);
    PreparaAccessibilita();
}

void frmMain::PreparaAccessibilita() {
    setAccessibleName(tr("Tavolo da gioco"));
    Accessibile = new ModelloAccessibile(T, this);
    Voce = new Annunci(this);
    Cronista = std::make_unique<AnnunciTavolo>(T, *Accessibile, *Voce);
    // The model first: the announcements read the table's words from it.
    Vista.Aggiungi(Accessibile);
    Vista.Aggiungi(Cronista.get());
    frameMessage->Annuncia = [this](const QString& testo) { Voce->Di(testo); };

    Accessibile->Rettangolo = [this](const OggettoTavolo* o) -> QRect {
        switch (o->Genere) {
        case OggettoTavolo::Posto:
            return Etichette->NomeFront[static_cast<size_t>(o->Indice - 1)]->geometry().united(
                Etichette->LSoldi[static_cast<size_t>(o->Indice - 1)]->geometry());
        // The cards are placed in the table's own pixels, the labels are widgets already
        // in the window's.
        case OggettoTavolo::Mano:
            return scala.Finestra(
                QRect(XCarta(1, 1), PosizioneCarte[1].Y, LarghezzaMano, AltezzaCarta));
        case OggettoTavolo::Carta: {
            // Only the last card shows whole; the others show their left strip.
            const int larghezza = o->Indice == 5 ? LarghezzaCarta : PassoCarte;
            return scala.Finestra(
                QRect(XCarta(1, o->Indice), PosizioneCarte[1].Y, larghezza, AltezzaCarta));
        }
        case OggettoTavolo::Piatto:
            return Etichette->LPiatto->geometry();
        case OggettoTavolo::Ultima:
            return Etichette->LUltima->geometry();
        case OggettoTavolo::Apertura:
            return Etichette->LPiatto->geometry().united(Etichette->LUltima->geometry());
        case OggettoTavolo::Comando:
            return Tool->Comando[static_cast<size_t>(o->Indice)]->geometry().translated(
                Tool->pos());
        }
        return {};
    };
    Fuoco = new FuocoTavolo(*Accessibile, this);
    Fuoco->Pulsanti = {ApriRegistro, Angolo->buttImpostazioni, Angolo->buttAbout, Angolo->buttEsci};
    Fuoco->Preso = [this](OggettoTavolo* o) {
        if (o->Genere == OggettoTavolo::Comando && T.ToolVisibile && T.Turno == 1 &&
            Tool->Evidenziata() != o->Indice)
            Tool->Evidenzia(o->Indice);
    };
    Accessibile->Scegli = [this](int riga) { Tastiera->ScegliRiga(riga); };
    Accessibile->Segna = [this](int posizione) { Tastiera->SegnaCarta(posizione); };
    Accessibile->Focalizza = [this](OggettoTavolo* o) { Fuoco->Focalizza(o); };
    Tastiera->EvidenzaSpostata = [this] {
        const int riga = Tool->Evidenziata();
        if (riga >= 0)
            Fuoco->Focalizza(Accessibile->Oggetto(OggettoTavolo::Comando, riga));
    };
    Tastiera->Attiva = [this] {
        const OggettoTavolo* o = Accessibile->Fuoco;
        if (!o || !hasFocus())
            return;
        if (o->Genere == OggettoTavolo::Comando)
            Tastiera->ScegliRiga(o->Indice);
        else if (o->Genere == OggettoTavolo::Carta)
            Tastiera->SegnaCarta(o->Indice);
    };
    Tastiera->Chiedi = [this](TastieraTavolo::Domanda d) {
        switch (d) {
        case TastieraTavolo::Domanda::Mano:
            Voce->Di(Accessibile->TestoMano());
            break;
        case TastieraTavolo::Domanda::Soldi:
            Voce->Di(Accessibile->TestoSoldi());
            break;
        case TastieraTavolo::Domanda::UltimaAzione:
            Voce->Di(Accessibile->UltimaAzione().isEmpty() ? tr("Nessuna azione in questa mano.")
                                                           : Accessibile->UltimaAzione());
            break;
        case TastieraTavolo::Domanda::Apertura:
            Voce->Di(Accessibile->TestoApertura());
            break;
        }
    };
    SegnalaCambiamenti(*Accessibile);
}

bool frmMain::focusNextPrevChild(bool avanti) {
    if (frameMessage->Aperto() || !Fuoco)
        return QDialog::focusNextPrevChild(avanti);
    return Fuoco->Sposta(avanti ? +1 : -1);
}

void frmMain::PosizionaDallaBanca(int32_t bancaLeft, int32_t bancaTop) {
    const QScreen* schermo = QGuiApplication::primaryScreen();
    if (!schermo)
        return;
    const QRect libero = schermo->availableGeometry();
    // A small screen gets the whole table, smaller, rather than a window beyond its edges.
    const QSize dimensione = size().boundedTo(libero.size()).expandedTo(minimumSize());
    resize(dimensione);
    move(PosizioneTavolo(bancaLeft, bancaTop, dimensione, libero));
    daTenereNelloSchermo = true;
}

bool frmMain::SchermoIntero() const {
    return windowState().testFlag(Qt::WindowFullScreen);
}

void frmMain::ImpostaSchermoIntero(bool intero) {
    if (intero == SchermoIntero())
        return;
    if (!isVisible()) {
        setWindowState(windowState().setFlag(Qt::WindowFullScreen, intero));
        return;
    }
    if (intero)
        showFullScreen();
    else if (windowState().testFlag(Qt::WindowMaximized))
        showMaximized();
    else
        showNormal();
}

void frmMain::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    Adatta();
}

void frmMain::moveEvent(QMoveEvent* e) {
    QDialog::moveEvent(e);
    if (daTenereNelloSchermo && isVisible() && frameGeometry() != geometry()) {
        daTenereNelloSchermo = false;
        TieniNelloSchermo();
    }
}

void frmMain::TieniNelloSchermo() {
    const QScreen* schermo = screen();
    if (!schermo || windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized))
        return;
    const QRect libero = schermo->availableGeometry();
    const QRect cornice = frameGeometry();
    if (libero.contains(cornice))
        return;
    const QSize bordi = cornice.size() - size();
    resize(size().boundedTo(libero.size() - bordi).expandedTo(minimumSize()));
    const QSize fuori = frameGeometry().size();
    move(std::clamp(cornice.x(), libero.left(),
                    std::max(libero.left(), libero.right() - fuori.width() + 1)),
         std::clamp(cornice.y(), libero.top(),
                    std::max(libero.top(), libero.bottom() - fuori.height() + 1)));
}

void frmMain::Adatta() {
    if (!Presa)
        return;
    const ScalaTavolo nuova(size());
    if (!(nuova == scala)) {
        scala = nuova;
        ApplicaScala(this, scala);
        frameMessage->AggiornaMaschera();
        if (Fuoco)
            Fuoco->Aggiorna();
    }
    const int figure = scala.ScalaFigure(devicePixelRatioF());
    if (figure != Finestra.Scala() && !Presa->InCorso())
        CambiaFigure(figure);
    update();
}

void frmMain::CambiaFigure(int s) {
    const Artwork& disegni = Disegni(s);
    Finestra.Immagine = NuovaImmagine(Dimensione, disegni.Scala);
    ::Trasferisci(Finestra.Immagine, {0, 0}, disegni.Tavolo, QRect(QPoint(0, 0), Dimensione),
                  Raster::Copia);
    Pittore->CambiaDisegni(disegni);
    Etichette->Figure(disegni);
    Fumetti->Figure(disegni);
    Angolo->Figure(disegni);
    Tool->Figure(disegni);
    frameMessage->Figure(disegni);
    for (int posto = 1; posto <= 4; ++posto)
        Vista.DisegnaMano(posto);
}

QMouseEvent frmMain::SulTavolo(const QMouseEvent* e) const {
    return QMouseEvent(e->type(), QPointF(scala.Tavolo(e->position())), e->scenePosition(),
                       e->globalPosition(), e->button(), e->buttons(), e->modifiers(),
                       e->pointingDevice());
}

frmMain::~frmMain() {
    // The parts refer to the table state and the image, which go before QWidget would
    // delete its children: delete them first.
    Lampeggi.reset();
    const auto figli = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    qDeleteAll(figli);
}

void frmMain::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The screen is known now: its pixel ratio may want another scale of pictures, and so
    // may another screen's when the window is moved there.
    Adatta();
    if (QWindow* w = windowHandle())
        connect(w, &QWindow::screenChanged, this, &frmMain::Adatta, Qt::UniqueConnection);
    // Every change to a hand is drawn into the window's image when it happens, so a
    // repaint only copies the image. The hands are drawn afresh when the window shows
    // rather than on each paint: drawing from paintEvent would schedule further paints.
    for (int posto = 1; posto <= 4; ++posto)
        Vista.DisegnaMano(posto);
    // The match starts from the event loop, once the window is on screen.
    if (!T.PartitaAvviata)
        QMetaObject::invokeMethod(this, &frmMain::AvviaPartita, Qt::QueuedConnection);
}

void frmMain::AvviaPartita() {
    if (T.PartitaAvviata)
        return;
    T.PartitaAvviata = true;
    if (partita)
        partita(T);
    partitaFinita = true;
    accept();
}

void frmMain::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const QRect tavolo = scala.Finestra(QRect(QPoint(0, 0), Dimensione));
    // Around a table narrower or shorter than the window: plain felt.
    const QRegion fuori = QRegion(e->rect()) - tavolo;
    for (const QRect& r : fuori)
        p.fillRect(r, ColoreFeltro);
    const QRect parte = scala.TavoloCoperto(e->rect());
    if (parte.isEmpty())
        return;
    const QImage& img = Finestra.Immagine;
    const QRect sorgente = InPixel(parte, Finestra.Scala());
    const double pixel = scala.Fattore() * devicePixelRatioF();
    // Pixel for pixel when the pictures' scale is the screen's; reduced smoothly otherwise.
    if (std::abs(pixel - Finestra.Scala()) > 1e-6)
        p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setClipRect(tavolo.intersected(e->rect()));
    p.drawImage(scala.FinestraEsatta(QRectF(parte)), img, QRectF(sorgente));
}

void frmMain::keyPressEvent(QKeyEvent* e) {
    // A key that ends the pause after a hand does nothing else.
    if (Vista.FineManoVista())
        return;
    Tastiera->Premuto(e);
}

void frmMain::mousePressEvent(QMouseEvent* e) {
    if (Vista.FineManoVista())
        return;
    const QMouseEvent m = SulTavolo(e);
    Mouse->Form_MouseDown(&m);
}

void frmMain::mouseMoveEvent(QMouseEvent* e) {
    Angolo->NascondiEvidenze();
    const QMouseEvent m = SulTavolo(e);
    Mouse->Form_MouseMove(&m);
}

void frmMain::mouseReleaseEvent(QMouseEvent* e) {
    const QMouseEvent m = SulTavolo(e);
    Mouse->Form_MouseUp(&m);
    // A change of size made while a card was held waited for it to be dropped.
    if (!Presa->InCorso() && scala.ScalaFigure(devicePixelRatioF()) != Finestra.Scala())
        Adatta();
}

void frmMain::mouseDoubleClickEvent(QMouseEvent* e) {
    const QMouseEvent m = SulTavolo(e);
    // The second press of a left double click marks the card; any other button's second
    // press is just another press.
    if (e->button() == Qt::LeftButton)
        Mouse->Form_DblClick(&m);
    else
        Mouse->Form_MouseDown(&m);
}

void frmMain::closeEvent(QCloseEvent* e) {
    if (partitaFinita) {
        QDialog::closeEvent(e);
        return;
    }
    e->ignore();
    ChiediAbbandono();
}

void frmMain::reject() {
    if (partitaFinita)
        QDialog::reject();
    else
        ChiediAbbandono();
}

void frmMain::ChiediAbbandono() {
    if (T.AbbandonoRichiesto)
        return;
    // A card held in a drag lets go of the pointer before the question shows.
    Vista.RilasciaPuntatore();
    RichiestaAbbandono(T);
}
