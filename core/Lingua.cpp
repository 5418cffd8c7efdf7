#include "core/Lingua.h"

Lingua LinguaEffettiva(Lingua scelta, const QLocale& sistema) {
    if (scelta != Lingua::Automatica)
        return scelta;
    return sistema.language() == QLocale::English ? Lingua::Inglese : Lingua::Italiano;
}

QLocale LocaleDi(Lingua lingua) {
    // The euro is the game's money in either language: English keeps Ireland's grouping and
    // sign, which are the ones English-speaking players of euros read.
    return lingua == Lingua::Inglese ? QLocale(QLocale::English, QLocale::Ireland)
                                     : QLocale(QLocale::Italian, QLocale::Italy);
}
