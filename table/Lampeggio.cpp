#include "table/Lampeggio.h"

#include "table/Stile.h"

#include <QLabel>

namespace {
const QColor GialloNome(238, 238, 34);
const QColor RossoLampeggio(255, 96, 64);
} // namespace

Lampeggio::Lampeggio(const std::array<QLabel*, 4>& nomi) : nomi(nomi) {
    Timer2.setInterval(500);
    Timer2.setTimerType(Qt::PreciseTimer);
    connect(&Timer2, &QTimer::timeout, this, &Lampeggio::Scatto);
}

void Lampeggio::LampeggiaNome(int posto) {
    NomeLampeggiante = posto - 1;
    Timer2.start();
}

void Lampeggio::FermaLampeggio() {
    ColoraEtichetta(nomi[NomeLampeggiante], GialloNome);
    Timer2.stop();
}

// White turns red and anything else white, so the first tick turns the yellow name white.
void Lampeggio::Scatto() {
    QLabel* nome = nomi[NomeLampeggiante];
    ColoraEtichetta(nome,
                    ColoreTesto(nome) == QColor(Qt::white) ? RossoLampeggio : QColor(Qt::white));
}
