#include "core/Lingua.h"

Lingua LinguaEffettiva(Lingua scelta, const QLocale& sistema) {
    if (scelta != Lingua::Automatica)
        return scelta;
    // The first language the user reads (LANGUAGE, LC_MESSAGES for the system's locale),
    // not the one numbers are written in.
    const QString prima = sistema.uiLanguages().value(0);
    return prima.startsWith(QLatin1String("en")) ? Lingua::Inglese : Lingua::Italiano;
}

QLocale LocaleDi(Lingua lingua) {
    // The euro is the game's money in either language: English keeps Ireland's grouping and
    // sign, which are the ones English-speaking players of euros read.
    return lingua == Lingua::Inglese ? QLocale(QLocale::English, QLocale::Ireland)
                                     : QLocale(QLocale::Italian, QLocale::Italy);
}
