// How long the bank takes to open an account's statistics and its history, through the
// game's own code and windows (offscreen), on a history file made by the simulator:
//   simula_partite --seed 5 --partite 1560 --storico FILE
//   QT_QPA_PLATFORM=offscreen misura_storico FILE [VOLTE]
// The simulator's account is "simulazione", held by Mario Rossi since 01/02/2020. Prints
// the first time of each step and the median of the following ones, in milliseconds.

#include "bank/FinestraStatistiche.h"
#include "bank/FinestraStorico.h"
#include "history/ArchivioStorico.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double Millisecondi(const std::function<void()>& passo) {
    QElapsedTimer t;
    t.start();
    passo();
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

void Riga(const char* nome, std::vector<double> tempi) {
    const double primo = tempi.front();
    tempi.erase(tempi.begin());
    std::sort(tempi.begin(), tempi.end());
    const double mediana = tempi.empty() ? primo : tempi[tempi.size() / 2];
    std::printf("%-46s first %8.1f ms   median %8.1f ms   (range %.1f-%.1f)\n", nome, primo,
                mediana, tempi.empty() ? primo : tempi.front(),
                tempi.empty() ? primo : tempi.back());
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    if (a.size() < 2) {
        std::fprintf(stderr, "uso: misura_storico FILE [VOLTE]\n");
        return 2;
    }
    const int volte = std::max(2, a.value(2, QStringLiteral("11")).toInt());
    DatiConto conto;
    conto.NomeFile = QStringLiteral("simulazione");
    conto.Cognome = QStringLiteral("Rossi");
    conto.Nome = QStringLiteral("Mario");
    conto.DataCreazione = QStringLiteral("01/02/2020");

    std::vector<double> apertura, statistiche, finestraStatistiche, finestraStorico;
    int64_t mani = 0;
    size_t partite = 0;
    for (int i = 0; i < volte; ++i) {
        ArchivioStorico archivio;
        bool aperto = false;
        apertura.push_back(Millisecondi([&] { aperto = archivio.Apri(a[1]); }));
        if (!aperto) {
            std::fprintf(stderr, "the history cannot be opened\n");
            return 1;
        }
        statistiche.push_back(Millisecondi([&] { mani = archivio.Statistiche(conto).Mani; }));
        // The windows as the player gets them: read, laid out and painted once.
        finestraStatistiche.push_back(Millisecondi([&] {
            FinestraStatistiche f(archivio, conto);
            f.show();
            f.grab();
        }));
        finestraStorico.push_back(Millisecondi([&] {
            FinestraStorico f(archivio, conto);
            f.show();
            f.grab();
            partite = static_cast<size_t>(f.Partite->topLevelItemCount());
        }));
    }
    std::printf("%s: %lld hands in %zu matches of the account\n", qPrintable(a[1]),
                static_cast<long long>(mani), partite);
    Riga("open the history file (at the game's start)", apertura);
    Riga("statistics' queries", statistiche);
    Riga("statistics window (queries, layout, paint)", finestraStatistiche);
    Riga("history window (matches, newest match's hands)", finestraStorico);
    return 0;
}
