/*
 * Turns a size choice into a scale factor. FattoreFinestre tries 2, 1.5, 1.25 and 1 in that order
 * and returns the first that fits. On a 1920x1080 area, Automatica rejects 2 (width 2078) and 1.5
 * (height 1156.5), then takes 1.25 (1298.75x963.75). A fixed 200 gets 1.5, where the bank is
 * 1200x900.
 */
#include "settings/DimensioneFinestre.h"

namespace {
// The table's window at 100 %, with room for a title bar and a border; the bank's, which has
// neither.
constexpr QSize Tavolo{1023 + 16, 723 + 48};
constexpr QSize Banca{800, 600};

bool Entra(QSize finestra, double fattore, QSize schermo) {
    return finestra.width() * fattore <= schermo.width() &&
           finestra.height() * fattore <= schermo.height();
}
} // namespace

double FattoreFisso(Dimensione d) {
    switch (d) {
    case Dimensione::Cento:
        return 1.0;
    case Dimensione::CentoVenticinque:
        return 1.25;
    case Dimensione::CentoCinquanta:
        return 1.5;
    case Dimensione::Duecento:
        return 2.0;
    case Dimensione::Automatica:
        break;
    }
    return 0.0;
}

double FattoreFinestre(Dimensione d, QSize schermo) {
    const Dimensione passi[] = {Dimensione::Duecento, Dimensione::CentoCinquanta,
                                Dimensione::CentoVenticinque, Dimensione::Cento};
    // With no known screen, the choice is returned unclamped.
    if (schermo.isEmpty())
        return d == Dimensione::Automatica ? 1.0 : FattoreFisso(d);
    for (Dimensione passo : passi) {
        const double f = FattoreFisso(passo);
        if (d == Dimensione::Automatica ? Entra(Tavolo, f, schermo)
                                        : f <= FattoreFisso(d) && Entra(Banca, f, schermo))
            return f;
    }
    // Reached when even the 100 % window does not fit. At 1366x768 the table needs height 771, so
    // Automatica gives 1.
    return 1.0;
}
