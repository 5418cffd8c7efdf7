// Evaluations per second over all 201,376 five-card hands of the 32-card deck: the bare
// score, and ValutaMano on a computer seat with its words, marks and sorting.

#include "core/Sorte.h"
#include "game/Punteggio.h"
#include "game/ValutaMano.h"
#include "game/VistaSenzaSchermo.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

// One five-card hand as two parallel arrays: card i has value Valori[i] and suit Semi[i], with
// suits numbered 1 to 4.
struct Mano {
    int16_t Valori[5];
    int16_t Semi[5];
};

// The hands are built once, on the first call, because the function-local static holds them for
// every later call and for both benchmarks. A deck index k from 0 to 31 becomes value valori[k /
// 4] and suit k % 4 + 1. For example, k = 13 gives valori[3] = 9 in suit 2, so each run of four
// consecutive indices holds the four suits of one value.
const std::vector<Mano>& TutteLeMani() {
    static const std::vector<Mano> mani = [] {
        constexpr int16_t valori[8] = {1, 7, 8, 9, 10, 11, 12, 13};
        std::vector<Mano> v;
        v.reserve(201376);
        int a[5];
        // Each index is strictly greater than the one before, so every 5-of-32 combination appears
        // exactly once and no card repeats. That gives C(32,5) = 201376 hands, the figure reserved
        // above.
        for (a[0] = 0; a[0] < 32; ++a[0])
            for (a[1] = a[0] + 1; a[1] < 32; ++a[1])
                for (a[2] = a[1] + 1; a[2] < 32; ++a[2])
                    for (a[3] = a[2] + 1; a[3] < 32; ++a[3])
                        for (a[4] = a[3] + 1; a[4] < 32; ++a[4]) {
                            Mano m{};
                            for (int i = 0; i < 5; ++i) {
                                m.Valori[i] = valori[a[i] / 4];
                                m.Semi[i] = static_cast<int16_t>(a[i] % 4 + 1);
                            }
                            v.push_back(m);
                        }
        return v;
    }();
    return mani;
}

void PunteggioTutteLeMani(benchmark::State& stato) {
    const auto& mani = TutteLeMani();
    for (auto _ : stato) {
        int64_t somma = 0;
        for (const Mano& m : mani)
            somma += PunteggioCinque(m.Valori, m.Semi).Punteggio;
        // The running sum depends on every call's result, and DoNotOptimize keeps the compiler
        // from discarding the scoring loop.
        benchmark::DoNotOptimize(somma);
    }
    // Counting one item per hand per iteration makes the reported rate hands per second.
    stato.SetItemsProcessed(stato.iterations() * static_cast<int64_t>(mani.size()));
}
BENCHMARK(PunteggioTutteLeMani)->Unit(benchmark::kMillisecond);

void ValutaManoTutteLeMani(benchmark::State& stato) {
    const auto& mani = TutteLeMani();
    VistaSenzaSchermo vista;
    Sorte sorte;
    Tavolo t(vista, sorte);
    vista.T = &t;
    // Seat 2's five slots point at cards 1 to 5. Each hand then only rewrites those cards' value
    // and suit, and the other card fields stay as the table constructor left them.
    for (int p = 1; p <= 5; ++p)
        t.Mani[2][p] = static_cast<int16_t>(p);
    for (auto _ : stato) {
        int64_t somma = 0;
        for (const Mano& m : mani) {
            for (int p = 1; p <= 5; ++p) {
                t.Carte[p].Valore = m.Valori[p - 1];
                t.Carte[p].Seme = m.Semi[p - 1];
            }
            somma += ValutaMano(t, 2);
        }
        benchmark::DoNotOptimize(somma);
    }
    stato.SetItemsProcessed(stato.iterations() * static_cast<int64_t>(mani.size()));
}
BENCHMARK(ValutaManoTutteLeMani)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
