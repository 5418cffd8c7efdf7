// Times one redraw of a full hand (five cards, one selected) and the painting of the
// artwork at start-up. Runs without a display: QT_QPA_PLATFORM defaults to offscreen;
// QT_SCALE_FACTOR=2 times the same at double density.
// Besides the wall clock it reports the thread's CPU time, which other processes on a busy
// machine do not inflate.

#include "core/Sorte.h"
#include "game/Tavolo.h"
#include "game/VistaSenzaSchermo.h"
#include "table/Artwork.h"
#include "table/PittoreCarte.h"
#include "table/Trasferimento.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextStream>
#include <algorithm>
#include <ctime>

namespace {

double TempoCpuUs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e6 + ts.tv_nsec / 1e3;
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);

    QElapsedTimer orologio;
    orologio.start();
    const double inizioAvvio = TempoCpuUs();
    const Artwork& disegni = Disegni();
    const double avvioCpu = (TempoCpuUs() - inizioAvvio) / 1e3;
    const double avvio = orologio.nsecsElapsed() / 1e6;

    VistaSenzaSchermo vista;
    Sorte sorte;
    Tavolo t(vista, sorte);
    vista.T = &t;
    const int stati[5] = {StatoFaccia, StatoFacciaSelezionata, StatoFaccia, StatoFaccia,
                          StatoFaccia};
    for (int p = 1; p <= 5; ++p) {
        const int n = 6 * p; // jacks, queens, kings and aces: the busiest faces
        t.Carte[n].Valore = static_cast<int16_t>(p == 5 ? 1 : 10 + p % 4);
        t.Carte[n].Seme = static_cast<int16_t>(p % 4 + 1);
        t.Carte[n].Stato = stati[p - 1];
        t.Mani[1][p] = static_cast<int16_t>(n);
    }
    Superficie finestra(QSize(1023, 723), disegni.Scala);
    int invalidate = 0;
    finestra.Invalida = [&](const QRect&) { ++invalidate; };
    PittoreCarte pittore(disegni, finestra);

    constexpr int Giri = 20000;
    for (int i = 0; i < 1000; ++i)
        pittore.DisegnaMano(t, 1);
    double muro = 1e9;
    double cpu = 1e9;
    for (int prova = 0; prova < 5; ++prova) {
        orologio.restart();
        const double inizio = TempoCpuUs();
        for (int i = 0; i < Giri; ++i)
            pittore.DisegnaMano(t, 1);
        cpu = std::min(cpu, (TempoCpuUs() - inizio) / Giri);
        muro = std::min(muro, orologio.nsecsElapsed() / 1e3 / Giri);
    }
    out << "pictures at scale " << disegni.Scala << "\n";
    out << "artwork painted at start-up: " << QString::number(avvioCpu, 'f', 1) << " ms CPU, "
        << QString::number(avvio, 'f', 1) << " ms wall\n";
    out << "DisegnaMano (5 cards, 1 selected), best of 5 x " << Giri << ": "
        << QString::number(cpu, 'f', 1) << " us CPU, " << QString::number(muro, 'f', 1)
        << " us wall per call\n";
    return invalidate == 1000 + 5 * Giri ? 0 : 1;
}
