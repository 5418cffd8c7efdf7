// libFuzzer entry for the amount reader: every input, read as UTF-8, is a typed amount. The
// result is checked against a second reading through the C library's floating point, for
// inputs short enough that a double holds them exactly; longer ones must still land in range.

#include "game/Messaggi.h"

#include <QRegularExpression>
#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

[[noreturn]] void Errore(const QString& testo, int64_t letto, int64_t atteso) {
    std::fprintf(stderr, "LeggiImporto(\"%s\") = %lld, atteso %lld\n", qPrintable(testo),
                 static_cast<long long>(letto), static_cast<long long>(atteso));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const QString testo =
        QString::fromUtf8(reinterpret_cast<const char*>(dati), static_cast<qsizetype>(dimensione));
    const int64_t letto = LeggiImporto(testo);

    constexpr int64_t Massimo = std::numeric_limits<int32_t>::max();
    const bool inScala = letto >= -Massimo && letto <= Massimo;
    if (!inScala && letto != ImportoFuoriScala && letto != -ImportoFuoriScala)
        Errore(testo, letto, 0);

    QString pulito;
    for (const QChar c : testo)
        if (!c.isSpace())
            pulito += c;
    static const QRegularExpression numero(QStringLiteral("^([+-]?)([0-9]*)(?:\\.([0-9]*))?"));
    const QRegularExpressionMatch m = numero.match(pulito);
    const QString intere = m.captured(2);
    const QString decimali = m.captured(3);
    if (intere.size() + decimali.size() > 15)
        return 0; // beyond what a double reads exactly
    const double valore =
        (QStringLiteral("0") + intere + QStringLiteral(".") + decimali + QStringLiteral("0"))
            .toDouble();
    const double arrotondato = std::nearbyint(valore); // halves to even
    const bool negativo = m.captured(1) == QStringLiteral("-");
    int64_t atteso = static_cast<int64_t>(arrotondato);
    if (atteso > Massimo)
        atteso = ImportoFuoriScala;
    if (negativo)
        atteso = -atteso;
    if (letto != atteso)
        Errore(testo, letto, atteso);
    return 0;
}
