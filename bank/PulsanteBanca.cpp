/*
 * Paints the bank's two kinds of hand-drawn button. PulsanteBanca shows one of two pictures given
 * by the window, the normal one or the disabled one. It repaints only when the picture on show
 * changes, and takes its screen-reader name from its Tag. It emits Sopra on every mouse move so
 * the window can light it. TastoBanca paints a brass key from rounded rectangles and a gradient
 * that brightens under the mouse or focus. Its face and caption sink onto a fixed shadow while
 * pressed.
 */
#include "bank/PulsanteBanca.h"

#include "core/PulsanteAccessibile.h"

#include "bank/DisegniBanca.h"
#include "core/AnelloFuoco.h"
#include "core/Densita.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <array>

namespace {
// What each plaque says, by its picture index.
constexpr std::array<const char*, 8> Nomi{
    QT_TRANSLATE_NOOP("PulsanteBanca", "Nuova partita"),
    QT_TRANSLATE_NOOP("PulsanteBanca", "Nuovo conto"),
    QT_TRANSLATE_NOOP("PulsanteBanca", "Elimina conto"),
    QT_TRANSLATE_NOOP("PulsanteBanca", "Classifica"),
    QT_TRANSLATE_NOOP("PulsanteBanca", "Esci"),
    QT_TRANSLATE_NOOP("PulsanteBanca", "Annulla"),
    QT_TRANSLATE_NOOP("PulsanteBanca", "Conferma"),
    QT_TRANSLATE_NOOP("PulsanteBanca", "Salva conto"),
};
} // namespace

PulsanteBanca::PulsanteBanca(int tag, const QString& nome, QWidget* genitore)
    : QAbstractButton(genitore), Tag(tag) {
    setObjectName(nome);
    setMouseTracking(true);
    // Tab reaches the plaques; a click leaves the keyboard where it was.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    // Sets the accessible name from the tag once Tag is initialised.
    ImpostaTag(tag);
}

void PulsanteBanca::ImpostaTag(int tag) {
    Tag = tag;
    // A tag outside 0..7 is stored, but the accessible name set before it stays.
    if (tag >= 0 && tag < static_cast<int>(Nomi.size()))
        setAccessibleName(tr(Nomi[static_cast<size_t>(tag)]));
}

void PulsanteBanca::keyPressEvent(QKeyEvent* e) {
    if (PremePulsante(e)) {
        // A held key's auto-repeat does not click again, yet the key is still consumed rather than
        // passed to the base.
        if (!e->isAutoRepeat())
            click();
        return;
    }
    QAbstractButton::keyPressEvent(e);
}

void PulsanteBanca::ImpostaImmagine(const QImage& nuova) {
    immagine = nuova;
    // Repaints only if the picture just replaced is the one the enabled state shows. The same rule
    // applies to the disabled setter below.
    if (isEnabled())
        update();
}

void PulsanteBanca::ImpostaImmagineDisabilitata(const QImage& nuova) {
    disabilitata = nuova;
    if (!isEnabled())
        update();
}

void PulsanteBanca::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QImage& figura = isEnabled() ? immagine : disabilitata;
    // Pressed, the plaque sinks by a pixel.
    Dipingi(p, QPointF(0, isDown() ? 1 : 0), figura);
    // The focus ring is drawn over the picture, with corner radius 8.
    if (hasFocus())
        DipingiAnelloFuoco(p, QRectF(rect()), 8);
}

void PulsanteBanca::mouseMoveEvent(QMouseEvent* e) {
    emit Sopra();
    QAbstractButton::mouseMoveEvent(e);
    // The base ignores a move without a press, which would pass it on to the window: the
    // window takes a move over its background as the order to put the lit plaque out.
    e->accept();
}

TastoBanca::TastoBanca(const QString& didascalia, QWidget* genitore) : QAbstractButton(genitore) {
    setText(didascalia);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void TastoBanca::enterEvent(QEnterEvent* e) {
    sopra = true;
    update();
    QAbstractButton::enterEvent(e);
}

void TastoBanca::leaveEvent(QEvent* e) {
    sopra = false;
    update();
    QAbstractButton::leaveEvent(e);
}

void TastoBanca::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The bottom is inset 3 so the shadow, drawn 2 lower, stays inside the widget.
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -3);
    // When pressed, the face moves down the same 2 pixels and sits on its shadow.
    const qreal giu = isDown() ? 2 : 0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawRoundedRect(r.translated(0, 2), 8, 8);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    // Lighter colours while the mouse is over the key or it has the focus.
    if (sopra || hasFocus()) {
        g.setColorAt(0, QColor(255, 234, 160));
        g.setColorAt(1, QColor(196, 150, 62));
    } else {
        g.setColorAt(0, QColor(238, 206, 126));
        g.setColorAt(1, QColor(164, 120, 46));
    }
    p.setBrush(g);
    p.setPen(QPen(QColor(80, 52, 14), 1.2));
    p.drawRoundedRect(r.translated(0, giu), 8, 8);
    p.setPen(QPen(QColor(255, 248, 220, 140), 1.0));
    p.setBrush(Qt::NoBrush);
    // A thin, pale inner outline inset 2.5 moves with the face.
    p.drawRoundedRect(r.adjusted(2.5, 2.5, -2.5, -2.5).translated(0, giu), 6, 6);
    // A hidden mnemonic: "&Ok" shows as "Ok".
    QString didascalia = text();
    didascalia.remove(QLatin1Char('&'));
    // A one-character caption gets the larger size, 22. Longer ones get 18.
    p.setFont(DisegnoBanca::Carattere(didascalia.size() > 1 ? 18 : 22, true));
    p.setPen(QColor(255, 244, 206, 150));
    // A pale copy one pixel lower sits under the dark caption as an embossed highlight.
    p.drawText(r.translated(0, giu + 1), Qt::AlignCenter, didascalia);
    p.setPen(QColor(60, 34, 8));
    p.drawText(r.translated(0, giu), Qt::AlignCenter, didascalia);
}
