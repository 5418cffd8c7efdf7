#include "leaderboard/PulsanteFigura.h"

#include "core/Densita.h"

#include <QMouseEvent>
#include <QPainter>

PulsanteFigura::PulsanteFigura(QWidget* genitore) : QAbstractButton(genitore) {
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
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
}

void PulsanteFigura::mouseMoveEvent(QMouseEvent* e) {
    emit Sopra();
    QAbstractButton::mouseMoveEvent(e);
    // Kept here: passed on, the move would reach the window, which takes the hover away.
    e->accept();
}
