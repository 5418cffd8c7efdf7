// Resident memory while the table window is resized: the window shown with four hands
// dealt, then resized 50 times through five sizes (1x, 1.37x, 2x, narrow, wide), each
// size painted at once. Prints the resident set (/proc/self/statm) after the first round of
// sizes and after the 50th resize, and how long each repaint took.
// Runs offscreen unless QT_QPA_PLATFORM says otherwise:
//   build/tools/misura_ridimensiona [RESIZES]

#include "CarteDiProva.h"
#include "app/Memoria.h"
#include "core/Sorte.h"
#include "table/frmMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <unistd.h>

namespace {

double RssMiB() {
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> campi = f.readAll().split(' ');
    return campi.size() > 1 ? campi[1].toDouble() * sysconf(_SC_PAGESIZE) / (1024.0 * 1024.0) : -1;
}

} // namespace

int main(int argc, char* argv[]) {
    // As the game does.
    RestituisciImmaginiGrandi();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int giri = argc > 1 ? std::max(5, atoi(argv[1])) : 50;
    QTextStream out(stdout);

    Sorte sorte;
    frmMain f(frmMain::Procedura{}, sorte);
    f.T.PartitaAvviata = true;
    ManoDiProva(f.T, 1, QStringLiteral("7c 8q 9f 10p Rc"));
    ManoDiProva(f.T, 2, QStringLiteral("Ac Aq Af Ap 7q"));
    ManoDiProva(f.T, 3, QStringLiteral("8c 8f 8p 9c 9q"));
    ManoDiProva(f.T, 4, QStringLiteral("Fc Fq Ff Dc Dq"));
    f.T.CarteInGioco = true;
    f.show();

    const QSize misure[] = {{1402, 991}, {2046, 1446}, {600, 900}, {1700, 723}, {1023, 723}};
    double dopoIlPrimoGiro = 0;
    double peggiore = 0;
    double totale = 0;
    QElapsedTimer orologio;
    for (int i = 0; i < giri; ++i) {
        orologio.start();
        // Resizing a shown widget delivers its resize at once; repaint paints it at once.
        f.resize(misure[i % 5]);
        f.repaint();
        const double ms = orologio.nsecsElapsed() / 1e6;
        peggiore = std::max(peggiore, ms);
        totale += ms;
        if (i == 4)
            dopoIlPrimoGiro = RssMiB();
    }
    const double fine = RssMiB();
    out << "RSS after the first round of 5 sizes: " << QString::number(dopoIlPrimoGiro, 'f', 1)
        << " MiB\n";
    out << "RSS after " << giri << " resizes: " << QString::number(fine, 'f', 1) << " MiB ("
        << QString::number(fine - dopoIlPrimoGiro, 'f', 2) << " MiB more)\n";
    out << "resize and repaint: " << QString::number(totale / giri, 'f', 1) << " ms mean, "
        << QString::number(peggiore, 'f', 1) << " ms worst (pictures at scale " << f.ScalaFigure()
        << " at the end)\n";
    return fine - dopoIlPrimoGiro < 5.0 ? 0 : 1;
}
