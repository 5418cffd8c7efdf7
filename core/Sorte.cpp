#include "core/Sorte.h"

#include <cmath>

float Sorte::Casuale() {
    if (sorgente)
        return sorgente();
    // 24 random bits scaled by 2^-24: every value is exact in a float and below 1.
    return static_cast<float>(generatore() >> 8) * (1.0f / 16777216.0f);
}

int16_t Sorte::CasualeTra(int16_t a, int16_t b) {
    const int n = b - a + 1;
    return static_cast<int16_t>(std::floor(static_cast<double>(n) * Casuale() + a));
}

void Sorte::CasualiTra(int16_t a, int16_t b, int16_t* uscita, int quanti) {
    const int n = b - a + 1;
    if (sorgente || n < 1) {
        for (int i = 0; i < quanti; ++i)
            uscita[i] = CasualeTra(a, b);
        return;
    }
    // floor(n * m / 2^24 + a) with m the 24 drawn bits is exact in whole numbers: the
    // product is below 2^40 and a is whole, so the result equals CasualeTra's.
    const uint64_t larghezza = static_cast<uint64_t>(n);
    for (int i = 0; i < quanti; ++i)
        uscita[i] =
            static_cast<int16_t>(static_cast<int64_t>((larghezza * (generatore() >> 8)) >> 24) + a);
}
