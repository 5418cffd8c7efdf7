#include "table/Cronologia.h"

#include "core/Attendi.h"

#include <algorithm>
#include <cmath>

Cronologia::Cronologia()
    : Ora([this] {
          if (!orologio.isValid())
              orologio.start();
          return static_cast<int64_t>(orologio.elapsed());
      }),
      Aspetta([](int ms) { ::Attendi(ms); }) {}

void Cronologia::Attendi(int ms) {
    if (ms <= 0)
        return;
    // A pause never shrinks to nothing: the window must still get to paint and react.
    const int64_t durata = std::max<int64_t>(1, std::llround(ms * FattoreAttese));
    const int64_t adesso = Ora();
    const bool inSequenza = scadenza >= 0 && adesso - scadenza <= Tolleranza;
    scadenza = (inSequenza ? scadenza : adesso) + durata;
    const int64_t resto = scadenza - adesso;
    if (resto > 0)
        Aspetta(static_cast<int>(resto));
}
