/*
 * Reads the news server's answer, stores and reads back the time of the last check, decides when
 * the next check is due, and builds the request URL. LeggiNotifiche walks the records in order,
 * joining bodies until one ends in "<end>"; a record with no valid ending discards the whole
 * message. ControlloDovuto compares the hours since UltimoControllo against OreTraControlli.
 */
#include "leaderboard/Notifiche.h"

#include "core/Versione.h"
#include "leaderboard/IndirizziServer.h"

namespace {
const QString Segue = QStringLiteral("<segue>");
const QString Fine = QStringLiteral("<end>");
const QString FormatoControllo = QStringLiteral("dd/MM/yyyy HH.mm.ss");
} // namespace

QString ConvertiAcapo(QString testo) {
    // A line feed never forms a new "<br>", so one pass replaces them all.
    return testo.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
}

Notifica LeggiNotifiche(const QString& risposta) {
    QString messaggio;
    qsizetype inizio = 0;
    for (;;) {
        const qsizetype barra1 = risposta.indexOf(QLatin1Char('|'), inizio);
        // Every failure returns an empty Notifica with no number, even after pieces have been
        // joined.
        if (barra1 < 0)
            return {};
        // toInt stops at a NUL and would take "1\0x" for 1: such a number is no number.
        const QString cifre = risposta.mid(inizio, barra1 - inizio).trimmed();
        bool numerico = !cifre.contains(QChar(u'\0'));
        // Blanks around the number are ignored, and toInt also fails on anything outside int32's
        // range.
        const int32_t numero = numerico ? cifre.toInt(&numerico) : 0;
        if (!numerico)
            return {};
        const qsizetype barra2 = risposta.indexOf(QLatin1Char('|'), barra1 + 1);
        if (barra2 < 0)
            return {};
        const QString corpo = risposta.mid(barra1 + 1, barra2 - barra1 - 1);
        // "<end>" is checked before "<segue>": "1|Ciao <segue>|2|a tutti<end>|" gives "Ciao a
        // tutti", with number 2.
        if (corpo.endsWith(Fine)) {
            messaggio += ConvertiAcapo(corpo.chopped(Fine.size()));
            return {messaggio, numero};
        }
        if (!corpo.endsWith(Segue))
            return {};
        messaggio += ConvertiAcapo(corpo.chopped(Segue.size()));
        inizio = barra2 + 1;
    }
}

QString TestoControllo(const QDateTime& quando) {
    return quando.toString(FormatoControllo);
}

QDateTime UltimoControllo(const QString& testo) {
    QDateTime quando = QDateTime::fromString(testo, FormatoControllo);
    if (!quando.isValid())
        quando = QDateTime(QDate(1980, 1, 1), QTime(0, 0));
    return quando;
}

int64_t OreDiOrologio(const QDateTime& prima, const QDateTime& dopo) {
    // Clock readings, not elapsed time: a summer-time change does not shift the count.
    return prima.date().daysTo(dopo.date()) * 24 + dopo.time().hour() - prima.time().hour();
}

bool ControlloDovuto(const QString& ultimoControllo, const QDateTime& adesso) {
    // Due at 24 or more: a last check at 10:30 yesterday and 10:00 now gives 24.
    return OreDiOrologio(UltimoControllo(ultimoControllo), adesso) >= OreTraControlli;
}

QUrl UrlNotifiche(const QUrl& base, int32_t ultimoMessaggio) {
    // UrlRichiesta percent-encodes the version text and the values.
    return UrlRichiesta(base, PercorsoNotifiche,
                        {{QStringLiteral("game_name"), QStringLiteral("Quadrivo")},
                         {QStringLiteral("version"), TestoVersione()},
                         {QStringLiteral("msg_id"), QString::number(ultimoMessaggio)}});
}
