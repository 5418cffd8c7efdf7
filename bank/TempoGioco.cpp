/*
 * Adds an account's stored hours and minutes into one total, rewriting them in place when the
 * total is negative, and puts them into translated words with plural forms.
 */
#include "bank/TempoGioco.h"

#include <QCoreApplication>

int32_t MinutiDiGioco(int16_t& ore, int16_t& minuti) {
    // For ore = -1 and minuti = 30 the total is -30. Adding 1440 gives 1410, which becomes 23
    // hours and 30 minutes.
    int32_t totale = int32_t{ore} * 60 + minuti;
    if (totale < 0) {
        totale += 1440;
        ore = static_cast<int16_t>(totale / 60);
        minuti = static_cast<int16_t>(totale % 60);
    }
    return totale;
}

QString TempoInParole(int16_t ore, int16_t minuti) {
    // Italian has its own text for one hour; a translation gives each its plural forms.
    const QString testoOre = ore == 1
                                 ? QCoreApplication::translate("Banca", "%n ora", nullptr, ore)
                                 : QCoreApplication::translate("Banca", "%n ore", nullptr, ore);
    const QString testoMinuti = QCoreApplication::translate("Banca", "%n min.", nullptr, minuti);
    if (ore > 0 && minuti > 0)
        return QCoreApplication::translate("Banca", "%1 e %2").arg(testoOre, testoMinuti);
    if (ore > 0)
        return testoOre;
    // Zero hours and zero minutes give an empty string.
    return minuti > 0 ? testoMinuti : QString();
}
