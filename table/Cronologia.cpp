#include "table/Cronologia.h"

#include "core/Attendi.h"

#include <algorithm>
#include <cmath>

void Cronologia::Attendi(int ms) {
    if (ms <= 0)
        return;
    if (!orologio.isValid())
        orologio.start();
    // A pause never shrinks to nothing: the window must still get to paint and react.
    const int64_t durata = std::max<int64_t>(1, std::llround(ms * FattoreAttese));
    const int64_t adesso = orologio.elapsed();
    const bool inSequenza = scadenza >= 0 && adesso - scadenza <= Tolleranza;
    scadenza = (inSequenza ? scadenza : adesso) + durata;
    const int64_t resto = scadenza - adesso;
    if (resto > 0)
        ::Attendi(static_cast<int>(resto));
}
