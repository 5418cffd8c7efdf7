#pragma once
// Windows-1252 written out from the code page's chart, apart from the code under test.

#include <QString>

// The characters of codes 1..255 in order; the five codes the chart leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters of the same number.
inline QString OgniCodice1252() {
    static const char16_t alti[32] = {u'€', 0x81, u'‚', u'ƒ', u'„', u'…', u'†', u'‡',
                                      u'ˆ', u'‰', u'Š', u'‹', u'Œ', 0x8D, u'Ž', 0x8F,
                                      0x90, u'‘', u'’', u'“', u'”', u'•', u'–', u'—',
                                      u'˜', u'™', u'š', u'›', u'œ', 0x9D, u'ž', u'Ÿ'};
    QString testo;
    for (int codice = 1; codice <= 255; ++codice)
        testo.append(QChar(codice >= 0x80 && codice < 0xA0 ? alti[codice - 0x80]
                                                           : static_cast<char16_t>(codice)));
    return testo;
}
