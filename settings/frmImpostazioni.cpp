/*
 * Builds the settings dialog over an ImpostazioniGioco and keeps the two in step. The constructor
 * makes and lays out the controls, Mostra copies the current values into them, and only after that
 * are the user-facing signals connected, so each user change calls the matching Imposta method at
 * once. The server boxes go through ServerScritto, which remembers for each box whether its last
 * text was accepted. The window is frameless and masked, paints its own felt and title, and is
 * dragged by pressing on its background.
 */
#include "settings/frmImpostazioni.h"

#include "leaderboard/DisegniWeb.h"
#include "leaderboard/PulsanteColorato.h"
#include "settings/ImpostazioniGioco.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QRadialGradient>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

namespace {

// Same gold as the style sheet in Titoletto; here it is used for the painted title.
const QColor Giallo(238, 238, 34);
const QColor OmbraVerde(16, 80, 16);
// The close button's resting colour; the brighter one below is set by the Sopra connection, and
// mouseMoveEvent sets this one back.
const QColor ColorePulsante(144, 144, 32);
const QColor ColorePulsanteAcceso(224, 224, 0);

// The colour comes from a style sheet, so headings stay gold while the other texts take white from
// the dialog's palette.
QLabel* Titoletto(const QString& testo, QWidget* genitore) {
    auto* l = new QLabel(testo, genitore);
    l->setFont(DisegniWeb::Arial(13, true));
    l->setStyleSheet(QStringLiteral("color: rgb(238, 238, 34);"));
    return l;
}

// Works for any widget type whose constructor takes a text and a parent; here that means check
// boxes, radio buttons and labels.
template <typename Scelta> Scelta* Casella(const QString& testo, QWidget* genitore) {
    auto* c = new Scelta(testo, genitore);
    c->setFont(DisegniWeb::Arial(12));
    return c;
}

// The box accepts at most 200 characters; longer pasted text is cut.
QLineEdit* Indirizzo(QWidget* genitore) {
    auto* t = new QLineEdit(genitore);
    t->setFont(DisegniWeb::Arial(11));
    t->setMaxLength(200);
    return t;
}

// Light yellow with black text for an accepted address, pink with dark red text for a rejected
// one; each call replaces the whole previous style sheet.
void Segna(QLineEdit* casella, bool valido) {
    casella->setStyleSheet(valido ? QStringLiteral("QLineEdit { background: rgb(255, 255, 192);"
                                                   " color: black; }")
                                  : QStringLiteral("QLineEdit { background: rgb(255, 214, 200);"
                                                   " color: rgb(160, 0, 0); }"));
}

} // namespace

frmImpostazioni::frmImpostazioni(ImpostazioniGioco& impostazioni, QWidget* genitore)
    : QDialog(genitore, Qt::Dialog | Qt::FramelessWindowHint), imp(impostazioni) {
    setWindowTitle(tr("Impostazioni"));
    setAccessibleName(tr("Impostazioni"));
    // The size is fixed because the mask and the painted frame are both built from Dimensione.
    setFixedSize(Dimensione);
    // Clips the frameless window to the shape DisegniWeb gives the game's windows.
    setMask(DisegniWeb::MascheraFinestra(Dimensione));
    // Texts on the felt are white; the boxes keep dark marks on their light ground.
    QPalette tavolozza = palette();
    tavolozza.setColor(QPalette::WindowText, Qt::white);
    tavolozza.setColor(QPalette::Text, Qt::black);
    tavolozza.setColor(QPalette::Base, QColor(255, 255, 192));
    setPalette(tavolozza);

    chkSuoni = Casella<QCheckBox>(tr("&Suoni"), this);
    Volume = new QSlider(Qt::Horizontal, this);
    // 0..100 is the range ImpostaVolume keeps; arrow keys move the slider by 5, Page Up and Page
    // Down by 10.
    Volume->setRange(0, 100);
    Volume->setSingleStep(5);
    Volume->setPageStep(10);
    Volume->setAccessibleName(tr("Volume"));
    auto* etichettaVolume = Casella<QLabel>(tr("&Volume"), this);
    etichettaVolume->setBuddy(Volume);
    // Filled by Mostra and kept current by a valueChanged connection further down.
    labVolume = Casella<QLabel>(QString(), this);
    // A 40-pixel minimum width keeps the slider from shifting as the number grows to three digits.
    labVolume->setMinimumWidth(40);
    labVolume->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Button ids are the Velocita values, so Mostra finds the button with button(id) and the
    // idClicked handler casts the id back; each enum value needs a button here, or button() finds
    // none.
    Velocita = new QButtonGroup(this);
    auto* normale = Casella<QRadioButton>(tr("&Normale"), this);
    auto* veloce = Casella<QRadioButton>(tr("V&eloce"), this);
    auto* rapida = Casella<QRadioButton>(tr("&Rapida"), this);
    // The leading :: reaches the enum, because inside the class the member Velocita, the button
    // group, hides it.
    Velocita->addButton(normale, static_cast<int>(::Velocita::Normale));
    Velocita->addButton(veloce, static_cast<int>(::Velocita::Veloce));
    Velocita->addButton(rapida, static_cast<int>(::Velocita::Rapida));

    chkPausa = Casella<QCheckBox>(tr("&Pausa dopo ogni mano"), this);
    chkNotizie = Casella<QCheckBox>(tr("Cerca le n&ovità all'avvio"), this);

    // The languages are named in their own words, so that each reader finds theirs.
    cmbLingua = new QComboBox(this);
    cmbLingua->setFont(DisegniWeb::Arial(12));
    // Each item carries its Lingua value as data, so the list order does not matter: Mostra finds
    // the row with findData and the handler reads itemData.
    cmbLingua->addItem(tr("Automatica"), static_cast<int>(Lingua::Automatica));
    cmbLingua->addItem(QStringLiteral("Italiano"), static_cast<int>(Lingua::Italiano));
    cmbLingua->addItem(QStringLiteral("English"), static_cast<int>(Lingua::Inglese));
    // The heading names the list and carries its mnemonic.
    QLabel* titoloLingua = Titoletto(tr("Lin&gua"), this);
    titoloLingua->setBuddy(cmbLingua);
    labLingua = Casella<QLabel>(tr("Le finestre parlano la lingua scelta dalla prossima volta "
                                   "che si aprono."),
                                this);
    labLingua->setWordWrap(true);
    // Stays hidden until the user picks a language in this window.
    labLingua->hide();

    chkSchermoIntero = Casella<QCheckBox>(tr("Tavolo a schermo &intero (F11)"), this);
    chkSchermoIntero->setAccessibleName(tr("Tavolo a schermo intero"));
    cmbDimensione = new QComboBox(this);
    cmbDimensione->setFont(DisegniWeb::Arial(12));
    // These rows are read as Dimensione values by position (index 2 is CentoVenticinque), so their
    // order must match the enum.
    cmbDimensione->addItems({tr("Automatica"), tr("100 %"), tr("125 %"), tr("150 %"), tr("200 %")});
    cmbDimensione->setAccessibleName(tr("Dimensione"));
    auto* etichettaDimensione = Casella<QLabel>(tr("&Dimensione"), this);
    etichettaDimensione->setBuddy(cmbDimensione);
    auto* notaDimensione = Casella<QLabel>(tr("dal prossimo avvio"), this);

    txtClassifica = Indirizzo(this);
    txtNotifiche = Indirizzo(this);
    auto* etichettaClassifica = Casella<QLabel>(tr("Server della c&lassifica"), this);
    etichettaClassifica->setBuddy(txtClassifica);
    auto* etichettaNotifiche = Casella<QLabel>(tr("Server delle no&tizie"), this);
    etichettaNotifiche->setBuddy(txtNotifiche);
    labErrore = Casella<QLabel>(
        tr("L'indirizzo deve iniziare con http:// o https:// e nominare il server."), this);
    labErrore->setWordWrap(true);
    // Stays hidden until ServerScritto finds an address it cannot use.
    labErrore->setStyleSheet(QStringLiteral("color: rgb(255, 190, 160);"));
    labErrore->hide();

    Chiudi = new PulsanteColorato(tr("&Chiudi"), ColorePulsante, this);
    Chiudi->setFont(DisegniWeb::Arial(14));
    Chiudi->setFixedSize(109, 28);
    // As the default button, Return in the other controls closes the dialog through accept.
    Chiudi->setDefault(true);
    connect(Chiudi, &QPushButton::clicked, this, &QDialog::accept);
    connect(Chiudi, &PulsanteColorato::Sopra, this,
            [this] { Chiudi->ImpostaColore(ColorePulsanteAcceso); });

    auto* griglia = new QGridLayout(this);
    // The 64-pixel top margin leaves room for the title painted in paintEvent, whose band runs
    // from y 18 to 54.
    griglia->setContentsMargins(40, 64, 40, 30);
    griglia->setVerticalSpacing(7);
    griglia->setHorizontalSpacing(10);
    // riga advances after the last widget of each row, so a row with three cells uses it three
    // times and increments it on the third.
    int riga = 0;
    griglia->addWidget(Titoletto(tr("Suono"), this), riga++, 0, 1, 3);
    griglia->addWidget(chkSuoni, riga++, 0, 1, 3);
    griglia->addWidget(etichettaVolume, riga, 0);
    griglia->addWidget(Volume, riga, 1);
    griglia->addWidget(labVolume, riga++, 2);
    griglia->addWidget(Titoletto(tr("Velocità di gioco"), this), riga++, 0, 1, 3);
    auto* velocita = new QHBoxLayout;
    velocita->addWidget(normale);
    velocita->addWidget(veloce);
    velocita->addWidget(rapida);
    griglia->addLayout(velocita, riga++, 0, 1, 3);
    griglia->addWidget(chkPausa, riga++, 0, 1, 3);
    griglia->addWidget(Titoletto(tr("Schermo"), this), riga++, 0, 1, 3);
    griglia->addWidget(chkSchermoIntero, riga++, 0, 1, 3);
    griglia->addWidget(etichettaDimensione, riga, 0);
    griglia->addWidget(cmbDimensione, riga, 1);
    griglia->addWidget(notaDimensione, riga++, 2);
    griglia->addWidget(titoloLingua, riga++, 0, 1, 3);
    griglia->addWidget(cmbLingua, riga++, 0, 1, 2);
    griglia->addWidget(labLingua, riga++, 0, 1, 3);
    griglia->addWidget(Titoletto(tr("Rete"), this), riga++, 0, 1, 3);
    griglia->addWidget(chkNotizie, riga++, 0, 1, 3);
    griglia->addWidget(etichettaClassifica, riga++, 0, 1, 3);
    griglia->addWidget(txtClassifica, riga++, 0, 1, 3);
    griglia->addWidget(etichettaNotifiche, riga++, 0, 1, 3);
    griglia->addWidget(txtNotifiche, riga++, 0, 1, 3);
    griglia->addWidget(labErrore, riga++, 0, 1, 3);
    // The stretch row takes the spare height, so the Close button sits at the bottom right.
    griglia->setRowStretch(riga++, 1);
    griglia->addWidget(Chiudi, riga, 0, 1, 3, Qt::AlignRight);

    // Mostra runs before the connections below, so filling the controls does not write the same
    // values back to the settings.
    Mostra();
    Chiudi->setFocus();

    // From here on, each change is saved as it is made.
    connect(chkSuoni, &QCheckBox::toggled, &imp, &ImpostazioniGioco::ImpostaSuoniAttivi);
    connect(Volume, &QSlider::valueChanged, &imp, &ImpostazioniGioco::ImpostaVolume);
    connect(Volume, &QSlider::valueChanged, labVolume,
            [this](int v) { labVolume->setText(QString::number(v)); });
    connect(Velocita, &QButtonGroup::idClicked, &imp,
            [this](int id) { imp.ImpostaVelocita(static_cast<::Velocita>(id)); });
    connect(chkPausa, &QCheckBox::toggled, &imp, &ImpostazioniGioco::ImpostaPausaDopoMano);
    connect(chkNotizie, &QCheckBox::toggled, &imp, &ImpostazioniGioco::ImpostaNotizieAttive);
    // activated fires only for a user choice, not for setCurrentIndex in Mostra. The note appears
    // on every choice, even of the language already in use.
    connect(cmbLingua, &QComboBox::activated, this, [this](int indice) {
        imp.ImpostaLingua(static_cast<Lingua>(cmbLingua->itemData(indice).toInt()));
        labLingua->show();
    });
    connect(chkSchermoIntero, &QCheckBox::toggled, &imp, &ImpostazioniGioco::ImpostaSchermoIntero);
    // The combo index is cast straight to Dimensione, which depends on the item order above.
    connect(cmbDimensione, &QComboBox::activated, &imp,
            [this](int i) { imp.ImpostaDimensione(static_cast<::Dimensione>(i)); });
    // F11 at the table while the window is open.
    connect(&imp, &ImpostazioniGioco::Cambiate, this, [this] {
        // Blocks toggled while the box follows the stored value, so following it does not call
        // ImpostaSchermoIntero and emit Cambiate again. Only this box is refreshed on Cambiate.
        const QSignalBlocker fermo(chkSchermoIntero);
        chkSchermoIntero->setChecked(imp.SchermoIntero());
    });
    // textEdited comes only from typing, not from setText in Mostra, so opening the window never
    // rewrites the stored addresses.
    connect(txtClassifica, &QLineEdit::textEdited, this, [this] { ServerScritto(txtClassifica); });
    connect(txtNotifiche, &QLineEdit::textEdited, this, [this] { ServerScritto(txtNotifiche); });
}

void frmImpostazioni::Mostra() {
    chkSuoni->setChecked(imp.SuoniAttivi());
    Volume->setValue(imp.Volume());
    labVolume->setText(QString::number(imp.Volume()));
    Velocita->button(static_cast<int>(imp.VelocitaGioco()))->setChecked(true);
    chkPausa->setChecked(imp.PausaDopoMano());
    chkNotizie->setChecked(imp.NotizieAttive());
    cmbLingua->setCurrentIndex(cmbLingua->findData(static_cast<int>(imp.LinguaScelta())));
    chkSchermoIntero->setChecked(imp.SchermoIntero());
    cmbDimensione->setCurrentIndex(static_cast<int>(imp.DimensioneFinestre()));
    txtClassifica->setText(imp.ServerClassifica());
    txtNotifiche->setText(imp.ServerNotifiche());
    // Both boxes start marked as accepted, matching the initial values of classificaValida and
    // notificheValida.
    Segna(txtClassifica, true);
    Segna(txtNotifiche, true);
}

// Each keystroke that leaves a usable address applies it; an unusable one is shown as such
// and the address in use stays.
void frmImpostazioni::ServerScritto(QLineEdit* casella) {
    // Only the edited box's flag changes; the other keeps the result of its own last edit.
    if (casella == txtClassifica)
        classificaValida = imp.ImpostaServerClassifica(casella->text());
    else
        notificheValida = imp.ImpostaServerNotifiche(casella->text());
    // Both boxes are marked again, and one shared error label shows while either flag is false.
    // For example, a bad leaderboard address stays red while the news box is edited to a good one.
    Segna(txtClassifica, classificaValida);
    Segna(txtNotifiche, notificheValida);
    labErrore->setVisible(!classificaValida || !notificheValida);
}

void frmImpostazioni::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    // The felt, lit from above, inside the gold frame of the game's other windows.
    QRadialGradient panno(r.center() - QPointF(0, r.height() / 4), r.height());
    panno.setColorAt(0, QColor(48, 138, 64));
    panno.setColorAt(1, QColor(18, 74, 32));
    const QPainterPath forma = DisegniWeb::FormaFinestra(Dimensione);
    p.fillPath(forma, panno);
    // A 5-pixel gold outline along the shape, then a thin rounded rectangle 12 pixels inside the
    // edges.
    p.setPen(QPen(QColor(212, 172, 60), 5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(forma);
    p.setPen(QPen(QColor(120, 90, 24), 1.2));
    p.drawRoundedRect(r.adjusted(12, 12, -12, -12), 10, 10);

    p.setFont(DisegniWeb::Arial(20, true));
    const QRectF titolo(0, 18, r.width(), 36);
    p.setPen(OmbraVerde);
    // The shadow is drawn first, 2 pixels right and down, so the gold text lies over it.
    p.drawText(titolo.translated(2, 2), Qt::AlignCenter, windowTitle());
    p.setPen(Giallo);
    p.drawText(titolo, Qt::AlignCenter, windowTitle());
}

void frmImpostazioni::mousePressEvent(QMouseEvent* e) {
    // Only the left button starts a drag, but the anchor is taken for any button.
    sposta = e->button() == Qt::LeftButton;
    ancora = e->position().toPoint();
}

void frmImpostazioni::mouseMoveEvent(QMouseEvent* e) {
    Chiudi->ImpostaColore(ColorePulsante);
    // Each move shifts the window by the pointer's offset from the anchor. If the press was at
    // (50, 20) and a move is reported at (60, 25), the window moves 10 right and 5 down, which
    // puts the pointer back at the anchor.
    if (sposta)
        move(pos() + e->position().toPoint() - ancora);
}

void frmImpostazioni::mouseReleaseEvent(QMouseEvent*) {
    // Any button release ends the drag.
    sposta = false;
}
