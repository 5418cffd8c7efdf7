/*
 * Decodes a percent-encoded query into a table from key to text, stopping at the first flaw, and
 * reads plain 32-bit integers out of the values. LeggiParametri splits the query on '&' and '='
 * and passes each key and each value through Decodifica. Decodifica turns escapes into bytes,
 * reads the bytes as UTF-8 and refuses any character CarattereDiControllo flags. On the first
 * error LeggiParametri returns at once, with the reason in Errore and the keys read so far still
 * in Valori.
 */
#include "ParametriRichiesta.h"

#include <QStringDecoder>
#include <algorithm>

namespace {

// Checked before each insert, so a seventeenth distinct key is refused; a repeated key is reported
// as repeated even when the table is already full.
constexpr int MassimoChiavi = 16;

// -1 marks a byte that is not a hex digit, which Decodifica treats as a broken escape.
int ValoreEsadecimale(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// One key or value: '+' is a space, %XX a byte; the bytes must be UTF-8 without controls.
std::optional<QString> Decodifica(QByteArrayView pezzo, QString* errore) {
    // Printable ASCII without escapes, as most keys and values come: nothing to decode.
    if (std::all_of(pezzo.begin(), pezzo.end(),
                    [](char c) { return c >= 0x20 && c < 0x7f && c != '%' && c != '+'; }))
        return QString::fromLatin1(pezzo);
    QByteArray byte;
    byte.reserve(pezzo.size());
    for (qsizetype i = 0; i < pezzo.size(); ++i) {
        const char c = pezzo[i];
        if (c == '+') {
            byte.append(' ');
        } else if (c == '%') {
            // Both hex digits must lie inside the piece, so a lone "%" or a "%4" at its end is
            // refused rather than kept as it is.
            const bool intero = i + 2 < pezzo.size();
            const int alto = intero ? ValoreEsadecimale(pezzo[i + 1]) : -1;
            const int basso = intero ? ValoreEsadecimale(pezzo[i + 2]) : -1;
            if (alto < 0 || basso < 0) {
                *errore = QStringLiteral("broken percent escape");
                return std::nullopt;
            }
            // E.g. "%C3%A9" gives the bytes 0xC3 0xA9, which the UTF-8 step below reads as "é";
            // "%2B" gives a literal '+', not a space.
            byte.append(static_cast<char>(alto * 16 + basso));
            i += 2;
        } else {
            byte.append(c);
        }
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString testo = utf8(byte);
    // The HTTP layer turns raw bytes that are not UTF-8 into U+FFFD before they get here.
    if (utf8.hasError() || testo.contains(QChar::ReplacementCharacter)) {
        *errore = QStringLiteral("not UTF-8");
        return std::nullopt;
    }
    for (const QChar ch : testo) {
        if (CarattereDiControllo(ch.unicode())) {
            *errore = QStringLiteral("control character");
            return std::nullopt;
        }
    }
    return testo;
}

} // namespace

bool CarattereDiControllo(char16_t c) {
    // C0, DEL and C1; then the marks and overrides that turn text round on screen, so a
    // name or a log line cannot show other than what it holds.
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x061c || c == 0x200e || c == 0x200f ||
           (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
}

ParametriRichiesta LeggiParametri(const QByteArray& queryCodificata) {
    ParametriRichiesta parametri;
    const QByteArrayView tutta(queryCodificata);
    // The "<=" lets the last pair be read when no '&' follows it; an empty pair, from "&&" or a
    // trailing '&', is skipped.
    for (qsizetype inizio = 0; inizio <= tutta.size();) {
        qsizetype fine = tutta.indexOf('&', inizio);
        if (fine < 0)
            fine = tutta.size();
        const QByteArrayView coppia = tutta.sliced(inizio, fine - inizio);
        inizio = fine + 1;
        if (coppia.isEmpty())
            continue;
        const qsizetype uguale = coppia.indexOf('=');
        const QByteArrayView chiave = uguale < 0 ? coppia : coppia.first(uguale);
        // A key without '=' gets an empty value: "a&b=1" holds a="" and b="1".
        const QByteArrayView valore = uguale < 0 ? QByteArrayView() : coppia.sliced(uguale + 1);
        const std::optional<QString> k = Decodifica(chiave, &parametri.Errore);
        if (!k)
            return parametri;
        const std::optional<QString> v = Decodifica(valore, &parametri.Errore);
        if (!v)
            return parametri;
        if (parametri.Valori.contains(*k)) {
            parametri.Errore = QStringLiteral("key given twice: %1").arg(*k);
            return parametri;
        }
        if (parametri.Valori.size() == MassimoChiavi) {
            parametri.Errore = QStringLiteral("too many keys");
            return parametri;
        }
        parametri.Valori.insert(*k, *v);
    }
    return parametri;
}

std::optional<qint32> NumeroIntero(const QString& testo) {
    // At most 10 digits after an optional '-', so the qint64 sum stays below 9999999999 and cannot
    // overflow; "", "-", "+5" and " 5" are all refused.
    const qsizetype inizio = testo.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (testo.size() == inizio || testo.size() - inizio > 10)
        return std::nullopt;
    qint64 valore = 0;
    for (qsizetype i = inizio; i < testo.size(); ++i) {
        const char16_t c = testo[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        valore = valore * 10 + (c - u'0');
    }
    if (inizio == 1)
        valore = -valore;
    // The range is checked after the sign is applied: "-2147483648" fits, "2147483648" does not.
    if (valore < INT32_MIN || valore > INT32_MAX)
        return std::nullopt;
    return static_cast<qint32>(valore);
}
