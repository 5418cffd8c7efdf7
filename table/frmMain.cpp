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
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>

namespace {
// Where a program may place the pointer. Wayland gives it no say; the offscreen and
// minimal platforms would answer with a synthetic pointer event of their own.
bool PuntatoreSpostabile() {
    const QString piattaforma = QGuiApplication::platformName();
    return !piattaforma.startsWith(QLatin1String("wayland")) &&
           piattaforma != QLatin1String("offscreen") && piattaforma != QLatin1String("minimal");
}
} // namespace

frmMain::frmMain(Procedura partita, Sorte& sorte, QWidget* genitore)
    : QDialog(genitore, Qt::Dialog | Qt::FramelessWindowHint), T(Vista, sorte),
      partita(std::move(partita)) {
    InstallaAccessibilitaTavolo();
    Sedie.Siedi(T);
    // No frame: the player moves the table by dragging the felt.
    setWindowTitle(QString());
    setFixedSize(Dimensione);
    setFocusPolicy(Qt::StrongFocus);
    // The table itself holds the keyboard when it shows, not the first corner button.
    setFocus();
    setMouseTracking(true);
    // paintEvent covers every pixel from the image: nothing to clear beforehand.
    setAttribute(Qt::WA_OpaquePaintEvent);

    const Artwork& disegni = Disegni();
    ::Trasferisci(Finestra.Immagine, {0, 0}, disegni.Tavolo, QRect(QPoint(0, 0), Dimensione),
                  Raster::Copia);
    Finestra.Invalida = [this](const QRect& r) { update(r); };
    Pittore = std::make_unique<PittoreCarte>(disegni, Finestra);
    Presa = std::make_unique<Trascinamento>(T, *Pittore);
    Mouse = std::make_unique<MouseTavolo>(*this, T, *Presa);
    if (PuntatoreSpostabile())
        Presa->TieniPuntatore = [this](QPoint p) { QCursor::setPos(mapToGlobal(p)); };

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
        case OggettoTavolo::Mano:
            return {XCarta(1, 1), PosizioneCarte[1].Y, LarghezzaMano, AltezzaCarta};
        case OggettoTavolo::Carta: {
            // Only the last card shows whole; the others show their left strip.
            const int larghezza = o->Indice == 5 ? LarghezzaCarta : PassoCarte;
            return {XCarta(1, o->Indice), PosizioneCarte[1].Y, larghezza, AltezzaCarta};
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
    if (const QScreen* schermo = QGuiApplication::primaryScreen())
        move(PosizioneTavolo(bancaLeft, bancaTop, Dimensione, schermo->availableGeometry()));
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
    DipingiParte(p, e->rect(), Finestra.Immagine);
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
    Mouse->Form_MouseDown(e);
}

void frmMain::mouseMoveEvent(QMouseEvent* e) {
    Angolo->NascondiEvidenze();
    Mouse->Form_MouseMove(e);
}

void frmMain::mouseReleaseEvent(QMouseEvent* e) {
    Mouse->Form_MouseUp(e);
}

void frmMain::mouseDoubleClickEvent(QMouseEvent* e) {
    // The second press of a left double click marks the card; any other button's second
    // press is just another press.
    if (e->button() == Qt::LeftButton)
        Mouse->Form_DblClick(e);
    else
        Mouse->Form_MouseDown(e);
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
