// Whole matches through the scripted view, every action checked: hands per second of
// processor time, the figure the simulator prints, with the same seed every repetition so
// that each one plays exactly the same hands.

#include "SimulatorePartite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QString CartellaInMemoria() {
    // Each match ends by saving the account: memory keeps the disk out of the figure.
    const QString memoria = QStringLiteral("/dev/shm");
    return (QFileInfo(memoria).isWritable() ? memoria : QDir::tempPath()) +
           QStringLiteral("/quadrivo-bench-XXXXXX");
}

void ManiSimulate(benchmark::State& stato) {
    QTemporaryDir cartella(CartellaInMemoria());
    OpzioniSimulazione opzioni;
    opzioni.Seme = 1;
    opzioni.Partite = stato.range(0);
    opzioni.CartellaConti = cartella.path();
    int64_t mani = 0;
    for (auto _ : stato) {
        const EsitoSimulazione esito = SimulaPartite(opzioni);
        if (!esito.Riuscita) {
            stato.SkipWithError(qPrintable(esito.Guasto));
            return;
        }
        mani += esito.Mani;
    }
    stato.SetItemsProcessed(mani);
    stato.counters["mani"] =
        benchmark::Counter(static_cast<double>(mani) / static_cast<double>(stato.iterations()));
}
BENCHMARK(ManiSimulate)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
