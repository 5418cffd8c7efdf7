#include "leaderboard/PulsanteFigura.h"

#include "core/AnelloFuoco.h"
#include "core/Densita.h"

#include <QMouseEvent>
#include <QPainter>

PulsanteFigura::PulsanteFigura(QWidget* genitore) : QAbstractButton(genitore) {
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    // Tab reaches it; a click leaves the keyboard where it was.
    setFocusPolicy(Qt::TabFocus);
}

void PulsanteFigura::ImpostaFigura(const QImage& nuova) {
    figura = nuova;
    update();
}

void PulsanteFigura::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QSize lato = figura.deviceIndependentSize().toSize();
    const QPoint angolo((width() - lato.width()) / 2, (height() - lato.height()) / 2);
    // Pressed, the picture sinks by a pixel.
    Dipingi(p, angolo + (isDown() ? QPoint(1, 1) : QPoint()), figura);
    if (hasFocus())
        DipingiAnelloFuoco(p, QRectF(QPointF(angolo), QSizeF(lato)), 6);
}

void PulsanteFigura::mouseMoveEvent(QMouseEvent* e) {
    emit Sopra();
    QAbstractButton::mouseMoveEvent(e);
    // Kept here: passed on, the move would reach the window, which takes the hover away.
    e->accept();
}
