#include "core/Attendi.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

void Attendi(int ms) {
    if (ms <= 0)
        return;
    QElapsedTimer trascorso; // monotonic: no wrap, no jumps with the wall clock
    trascorso.start();
    QEventLoop ciclo;
    QTimer sveglia;
    sveglia.setSingleShot(true);
    sveglia.setTimerType(Qt::PreciseTimer);
    QObject::connect(&sveglia, &QTimer::timeout, &ciclo, &QEventLoop::quit);
    // A nested loop can be told to quit early (the application closing); wait out the rest.
    while (trascorso.elapsed() < ms && !QCoreApplication::closingDown()) {
        sveglia.start(static_cast<int>(ms - trascorso.elapsed()));
        ciclo.exec();
    }
}
