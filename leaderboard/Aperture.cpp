/*
 * Builds each dialog on the stack, places it and runs it with exec, so each call blocks until its
 * window is closed.
 */
#include "leaderboard/Aperture.h"

#include "leaderboard/frmClassifica.h"
#include "leaderboard/frmInfo.h"

#include <QGuiApplication>
#include <QScreen>

void ApriClassifica(QWidget* posizione, int32_t punteggio, const QString& nome) {
    frmClassifica classifica(punteggio, nome, posizione);
    if (posizione)
        classifica.move(posizione->pos());
    classifica.exec();
}

void ApriInformazioni(bool avvio, const Sorte& sorte, QWidget* sopra) {
    frmInfo info(avvio, sorte, sopra);
    QRect area;
    if (sopra && sopra->isVisible())
        area = sopra->frameGeometry();
    else if (const QScreen* schermo = QGuiApplication::primaryScreen())
        area = schermo->availableGeometry();
    // Centres on frmInfo::Dimensione rather than the dialog's actual size; if no valid area is
    // found, Qt's placement stands.
    if (area.isValid())
        info.move(area.center() -
                  QPoint(frmInfo::Dimensione.width() / 2, frmInfo::Dimensione.height() / 2));
    info.exec();
}
