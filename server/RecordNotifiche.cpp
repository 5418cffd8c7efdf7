/*
 * Turns a notification's text into the records the game reads, and says whether a text may be
 * stored at all. Pezzi cuts the text into units that must stay whole, and FormaRecord packs those
 * units into bodies of at most the given length, each prefixed with the number.
 */
#include "RecordNotifiche.h"

#include <QStringList>

namespace {

// The text cut into pieces that must stay whole: "<br>", a surrogate pair, or one character.
QStringList Pezzi(const QString& testo) {
    QString normale = testo;
    // "\r\n" is replaced first so that it becomes one break and not two; a lone '\r' left after
    // that is a break as well.
    normale.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normale.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QString aCapo = QStringLiteral("<br>");
    QStringList pezzi;
    for (qsizetype i = 0; i < normale.size();) {
        if (normale[i] == QLatin1Char('\n')) {
            pezzi.append(aCapo);
            i += 1;
        } else if (QStringView(normale).sliced(i).startsWith(aCapo)) {
            pezzi.append(aCapo);
            i += aCapo.size();
        } else if (normale[i].isHighSurrogate() && i + 1 < normale.size() &&
                   normale[i + 1].isLowSurrogate()) {
            pezzi.append(normale.sliced(i, 2));
            i += 2;
        } else {
            pezzi.append(normale.sliced(i, 1));
            i += 1;
        }
    }
    return pezzi;
}

} // namespace

QByteArray FormaRecord(qint32 numero, const QString& testo, int lunghezza) {
    // It starts with one empty body, so an empty text still gives a single record such as
    // "7|<end>|".
    QStringList corpi{QString()};
    for (const QString& pezzo : Pezzi(testo)) {
        // A new body starts only when the current one is not empty, so a piece longer than
        // lunghezza sits alone. Lengths count UTF-16 units, a surrogate pair being 2: 250 plain
        // letters with the default 200 give bodies of 200 and 50.
        if (!corpi.last().isEmpty() && corpi.last().size() + pezzo.size() > lunghezza)
            corpi.append(QString());
        corpi.last() += pezzo;
    }
    const QByteArray prefisso = QByteArray::number(numero) + '|';
    QByteArray risposta;
    for (qsizetype i = 0; i < corpi.size(); ++i) {
        risposta += prefisso;
        risposta += corpi[i].toUtf8();
        risposta += i + 1 < corpi.size() ? "<segue>|" : "<end>|";
    }
    return risposta;
}

QString DifettoTestoNotifica(const QString& testo) {
    // Text made only of whitespace counts as empty.
    if (testo.trimmed().isEmpty())
        return QStringLiteral("the notification text is empty");
    if (testo.contains(QLatin1Char('|')))
        return QStringLiteral("the notification text may not contain '|'");
    return QString();
}
