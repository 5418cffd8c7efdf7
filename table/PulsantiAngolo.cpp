/*
 * Makes the three corner buttons as transparent labels over the table's painted artwork. Each one
 * has a hidden highlight label on the same 21 x 21 table rectangle. A button emits Sopra on every
 * mouse move over it and Fuori when the pointer leaves, and the connections turn these into
 * showing and hiding its highlight. Clic comes either from a press followed by a release inside
 * the button or from Premi. Figure swaps the highlight pictures when the artwork's scale changes,
 * and NascondiEvidenze clears them all at once.
 */
#include "table/PulsantiAngolo.h"

#include "core/AnelloFuoco.h"
#include "core/PulsanteAccessibile.h"
#include "table/Artwork.h"
#include "table/ScalaTavolo.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

PulsanteAngolo::PulsanteAngolo(const QString& suggerimento, QWidget* genitore) : QLabel(genitore) {
    SegnaComePulsante(this);
    setToolTip(suggerimento);
    // The tooltip text doubles as the name a screen reader announces.
    setAccessibleName(suggerimento);
    setMouseTracking(true);
    // Reached by the table's own Tab round, never by a click.
    setFocusPolicy(Qt::TabFocus);
}

void PulsanteAngolo::paintEvent(QPaintEvent* e) {
    QLabel::paintEvent(e);
    // The ring is drawn over the label's own painting, and only while it has the focus; a radius
    // of half the width makes it round.
    if (hasFocus()) {
        QPainter p(this);
        DipingiAnelloFuoco(p, QRectF(rect()), width() / 2.0);
    }
}

void PulsanteAngolo::keyPressEvent(QKeyEvent* e) {
    // Any other key goes on to QLabel's own handling.
    if (PremePulsante(e))
        Premi();
    else
        QLabel::keyPressEvent(e);
}

void PulsanteAngolo::mouseMoveEvent(QMouseEvent*) {
    // Emitted on every move, not only on entry; showing a highlight that is already visible does
    // nothing.
    emit Sopra();
}

// The pointer may go straight from one button to the other without crossing the felt.
void PulsanteAngolo::leaveEvent(QEvent*) {
    emit Fuori();
}

void PulsanteAngolo::mousePressEvent(QMouseEvent*) {
    premuto = true;
}

// A click is a press and a release over the button.
void PulsanteAngolo::mouseReleaseEvent(QMouseEvent* e) {
    // A press dragged off the button and released elsewhere is no click, and premuto is cleared on
    // every release.
    const bool clic = premuto && rect().contains(e->position().toPoint());
    premuto = false;
    if (clic)
        emit Clic();
}

namespace {
QLabel* Evidenza(QWidget* finestra, QPoint dove, const QImage& figura) {
    auto* e = new QLabel(finestra);
    // Placed with Colloca so a change of scale places it again; scaled contents stretch the
    // picture to that size.
    Colloca(e, QRect(dove, QSize(21, 21)));
    e->setScaledContents(true);
    e->setPixmap(QPixmap::fromImage(figura));
    e->hide();
    return e;
}
} // namespace

PulsantiAngolo::PulsantiAngolo(QWidget* finestra, const Artwork& disegni) {
    // The highlights are created before the buttons, so the buttons stack above them and keep the
    // mouse while a highlight shows.
    pictEsci = Evidenza(finestra, {988, 15}, disegni.pictEsci);
    pictAbout = Evidenza(finestra, {964, 15}, disegni.pictAbout);
    pictImpostazioni = Evidenza(finestra, {940, 15}, disegni.pictImpostazioni);
    buttEsci =
        new PulsanteAngolo(QCoreApplication::translate("Tavolo", "Termina partita"), finestra);
    Colloca(buttEsci, QRect(988, 15, 21, 21));
    buttAbout = new PulsanteAngolo(QCoreApplication::translate("Tavolo", "Informazioni"), finestra);
    Colloca(buttAbout, QRect(964, 15, 21, 21));
    buttImpostazioni = new PulsanteAngolo(
        QCoreApplication::translate("Tavolo", "Impostazioni (Ctrl+,)"), finestra);
    Colloca(buttImpostazioni, QRect(940, 15, 21, 21));
    QObject::connect(buttImpostazioni, &PulsanteAngolo::Sopra, pictImpostazioni, &QWidget::show);
    QObject::connect(buttImpostazioni, &PulsanteAngolo::Fuori, pictImpostazioni, &QWidget::hide);
    QObject::connect(buttEsci, &PulsanteAngolo::Sopra, pictEsci, &QWidget::show);
    QObject::connect(buttAbout, &PulsanteAngolo::Sopra, pictAbout, &QWidget::show);
    QObject::connect(buttEsci, &PulsanteAngolo::Fuori, pictEsci, &QWidget::hide);
    QObject::connect(buttAbout, &PulsanteAngolo::Fuori, pictAbout, &QWidget::hide);
}

void PulsantiAngolo::Figure(const Artwork& disegni) {
    // Only the pictures change; their places follow the scale through Colloca.
    pictEsci->setPixmap(QPixmap::fromImage(disegni.pictEsci));
    pictAbout->setPixmap(QPixmap::fromImage(disegni.pictAbout));
    pictImpostazioni->setPixmap(QPixmap::fromImage(disegni.pictImpostazioni));
}

void PulsantiAngolo::NascondiEvidenze() {
    pictEsci->hide();
    pictAbout->hide();
    pictImpostazioni->hide();
}
