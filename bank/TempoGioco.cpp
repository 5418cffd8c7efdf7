#include "bank/TempoGioco.h"

int32_t MinutiDiGioco(int16_t& ore, int16_t& minuti) {
    int32_t totale = int32_t{ore} * 60 + minuti;
    if (totale < 0) {
        totale += 1440;
        ore = static_cast<int16_t>(totale / 60);
        minuti = static_cast<int16_t>(totale % 60);
    }
    return totale;
}

QString TempoInParole(int16_t ore, int16_t minuti) {
    QString testo;
    if (ore > 0)
        testo = QString::number(ore) + (ore == 1 ? QStringLiteral(" ora") : QStringLiteral(" ore"));
    if (minuti > 0) {
        if (ore > 0)
            testo += QStringLiteral(" e ");
        testo += QString::number(minuti) + QStringLiteral(" min.");
    }
    return testo;
}
