// libFuzzer entry for the news reader: every input, read as UTF-8, is the news server's
// answer. The reading is compared with a second reader that walks the records one character
// at a time and reads the numbers and line breaks by hand.

#include "leaderboard/Notifiche.h"

#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

// A record's number: optional sign and decimal digits, blanks around allowed, in 32 bits.
std::optional<int32_t> Numero(const QString& campo) {
    const QString t = campo.trimmed();
    qsizetype i = 0;
    bool negativo = false;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        negativo = t[i++] == QLatin1Char('-');
    if (i == t.size())
        return {};
    int64_t v = 0;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9')
            return {};
        v = v * 10 + (c - u'0');
        if (v > int64_t{std::numeric_limits<int32_t>::max()} + 1)
            return {};
    }
    if (negativo)
        v = -v;
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        return {};
    return static_cast<int32_t>(v);
}

QString Acapo(const QString& testo) {
    QString fuori;
    for (qsizetype i = 0; i < testo.size();) {
        if (QStringView(testo).mid(i, 4) == u"<br>") {
            fuori += QLatin1Char('\n');
            i += 4;
        } else {
            fuori += testo[i++];
        }
    }
    return fuori;
}

Notifica LetturaPerCaratteri(const QString& testo) {
    QString messaggio;
    QString campo;
    QString numero;
    bool inCorpo = false;
    for (const QChar c : testo) {
        if (c != QLatin1Char('|')) {
            campo += c;
            continue;
        }
        if (!inCorpo) {
            if (!Numero(campo))
                return {};
            numero = campo;
            inCorpo = true;
        } else if (campo.endsWith(QStringLiteral("<end>"))) {
            return {messaggio + Acapo(campo.left(campo.size() - 5)), Numero(numero)};
        } else if (campo.endsWith(QStringLiteral("<segue>"))) {
            messaggio += Acapo(campo.left(campo.size() - 7));
            inCorpo = false;
        } else {
            return {};
        }
        campo.clear();
    }
    return {};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const QString testo =
        QString::fromUtf8(reinterpret_cast<const char*>(dati), static_cast<qsizetype>(dimensione));
    const Notifica letta = LeggiNotifiche(testo);
    const Notifica attesa = LetturaPerCaratteri(testo);
    if (letta.Testo != attesa.Testo || letta.Numero != attesa.Numero) {
        std::fprintf(stderr, "LeggiNotifiche(\"%s\") = %s \"%s\", atteso %s \"%s\"\n",
                     qPrintable(testo),
                     letta.Numero ? qPrintable(QString::number(*letta.Numero)) : "-",
                     qPrintable(letta.Testo),
                     attesa.Numero ? qPrintable(QString::number(*attesa.Numero)) : "-",
                     qPrintable(attesa.Testo));
        std::abort();
    }
    // A message is told only together with the number of the record that completed it.
    if (!letta.Testo.isEmpty() && !letta.Numero)
        std::abort();
    return 0;
}
