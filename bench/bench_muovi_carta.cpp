// Times one move of a dragged card on the real table window: mostly small steps, as a
// hand moves a mouse, and now and then a jump of 100 pixels (the whole-rectangle case).
// The window's pending repaints are handled between batches, outside the timing, as the
// event loop does between pointer events. Runs without a display: QT_QPA_PLATFORM
// defaults to offscreen.
//
//   QT_QPA_PLATFORM=offscreen ./bench/bench_muovi_carta

#include "CarteDiProva.h"
#include "core/Sorte.h"
#include "table/Disposizione.h"
#include "table/Trascinamento.h"
#include "table/frmMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <ctime>
#include <vector>

namespace {

double TempoCpuUs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e6 + ts.tv_nsec / 1e3;
}

// Pointer positions: a walk of 1..6 pixels a step that turns at the band's edges, with a
// 100-pixel jump every 25 steps.
std::vector<QPoint> Percorso(QPoint partenza, int passi) {
    std::vector<QPoint> p;
    p.reserve(static_cast<size_t>(passi));
    QPoint q = partenza;
    int vx = 3;
    int vy = 2;
    for (int i = 0; i < passi; ++i) {
        if (i % 25 == 24) {
            q.rx() += q.x() > partenza.x() ? -100 : 100;
        } else {
            q += QPoint(vx, vy);
            if (q.x() < partenza.x() - 60 || q.x() > partenza.x() + 80)
                vx = -vx + (i % 3) - 1;
            if (q.y() < partenza.y() - 40 || q.y() > partenza.y() + 40)
                vy = -vy;
            vx = std::clamp(vx == 0 ? 1 : vx, -6, 6);
        }
        p.push_back(q);
    }
    return p;
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);

    Sorte sorte;
    frmMain f{frmMain::Procedura{}, sorte};
    f.T.PartitaAvviata = true; // no match: the bench drives the table itself
    f.show();
    ManoDiProva(f.T, 1, QStringLiteral("7c 8q 9f 10p Rc"));
    ManoDiProva(f.T, 2, QStringLiteral("Ac Aq Af Ap 7q"));
    ManoDiProva(f.T, 3, QStringLiteral("8c 8f 8p 9c 9q"));
    ManoDiProva(f.T, 4, QStringLiteral("Fc Fq Ff Dc Dq"));
    f.T.CarteInGioco = true;
    for (int posto = 1; posto <= 4; ++posto)
        f.Vista.DisegnaMano(posto);
    QCoreApplication::sendPostedEvents();

    const QPoint presa(PosizioneCarte[1].X + 50 + 12, PosizioneCarte[1].Y + 60);
    Trascinamento& d = *f.Presa;
    d.IniziaTrascinamento(presa.x(), presa.y(), PosizioneCarte[1].X + 50, PosizioneCarte[1].Y,
                          f.T.Mani[1][3], 3);

    constexpr int Giri = 20000;
    constexpr int Lotto = 100;
    const std::vector<QPoint> percorso = Percorso(presa, Giri);
    double migliorCpu = 1e9;
    double migliorMuro = 1e9;
    for (int prova = 0; prova < 6; ++prova) {
        double cpu = 0;
        double muro = 0;
        QElapsedTimer orologio;
        for (int i = 0; i < Giri; i += Lotto) {
            const double inizio = TempoCpuUs();
            orologio.start();
            for (int k = i; k < i + Lotto; ++k)
                d.MuoviCarta(percorso[static_cast<size_t>(k)].x(),
                             percorso[static_cast<size_t>(k)].y());
            muro += orologio.nsecsElapsed() / 1e3;
            cpu += TempoCpuUs() - inizio;
            QCoreApplication::sendPostedEvents();
        }
        // The first round warms the caches up and is not counted.
        if (prova > 0) {
            migliorCpu = std::min(migliorCpu, cpu / Giri);
            migliorMuro = std::min(migliorMuro, muro / Giri);
        }
    }
    // Moves that left the card where it was (held at the band's edge) cost next to nothing:
    // say how many there were.
    int ferme = 0;
    QPoint prima(d.UltimaX, d.UltimaY);
    for (const QPoint& p : percorso) {
        d.MuoviCarta(p.x(), p.y());
        ferme += QPoint(d.UltimaX, d.UltimaY) == prima ? 1 : 0;
        prima = QPoint(d.UltimaX, d.UltimaY);
    }
    d.RilasciaCarta(presa.x(), presa.y());

    out << "MuoviCarta, best of 5 x " << Giri
        << " moves (1 in 25 a 100-pixel jump): " << QString::number(migliorCpu / 1e3, 'f', 4)
        << " ms CPU, " << QString::number(migliorMuro / 1e3, 'f', 4) << " ms wall per move; "
        << ferme << " of the moves left the card in place\n";
    return d.InCorso() ? 1 : 0;
}
