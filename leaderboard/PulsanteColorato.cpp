/*
 * Keeps the button's background colour in its style sheet and emits Sopra on every mouse move over
 * it. The move event is accepted there, so the parent window never receives it and cannot take the
 * highlight away.
 */
#include "leaderboard/PulsanteColorato.h"

#include <QMouseEvent>

PulsanteColorato::PulsanteColorato(const QString& testo, const QColor& iniziale, QWidget* genitore)
    : QPushButton(testo, genitore) {
    setMouseTracking(true);
    ImpostaColore(iniziale);
}

void PulsanteColorato::ImpostaColore(const QColor& nuovo) {
    // The early return applies only once a style sheet exists, so the constructor's first call
    // always builds one, even for a colour equal to the default.
    if (nuovo == colore && !styleSheet().isEmpty())
        return;
    colore = nuovo;
    setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: black;"
                                 " border: 1px solid rgb(64, 48, 8); border-radius: 3px; }"
                                 " QPushButton:pressed { padding-top: 2px; padding-left: 2px; }")
                      .arg(colore.name()));
}

void PulsanteColorato::mouseMoveEvent(QMouseEvent* e) {
    emit Sopra();
    QPushButton::mouseMoveEvent(e);
    // Kept here: passed on, the move would reach the window, which takes the hover away.
    e->accept();
}
