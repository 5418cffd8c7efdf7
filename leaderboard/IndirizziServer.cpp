/*
 * Checks server base addresses from the settings and builds request URLs on them. IndirizzoServer
 * reads the setting and filters it through BaseAccettata; UrlRichiesta then adds the path and
 * query, and an invalid base gives back an empty URL.
 */
#include "leaderboard/IndirizziServer.h"

#include "core/Impostazioni.h"

QUrl BaseAccettata(const QString& testo) {
    // Whitespace around the setting is ignored; strict parsing turns a malformed address into an
    // invalid URL.
    const QUrl url(testo.trimmed(), QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    // A base with a query or fragment is refused, so the only query is the one UrlRichiesta
    // builds.
    if (!url.isValid() || (schema != QLatin1String("http") && schema != QLatin1String("https")) ||
        url.host().isEmpty() || url.hasQuery() || url.hasFragment())
        return {};
    return url;
}

QUrl IndirizzoServer(const QString& chiave) {
    return BaseAccettata(
        LeggiImpostazione(QStringLiteral("SERVER"), chiave, QLatin1String(ServerPredefinito)));
}

QUrl UrlRichiesta(const QUrl& base, const QString& percorso,
                  const QList<std::pair<QString, QString>>& valori) {
    if (!base.isValid())
        return {};
    QUrl url = base;
    QString cammino = url.path(QUrl::FullyEncoded);
    // Trailing slashes are removed so that a path starting with "/" joins with a single slash:
    // "/api/" plus "/x" gives "/api/x".
    while (cammino.endsWith(QLatin1Char('/')))
        cammino.chop(1);
    url.setPath(cammino + percorso, QUrl::StrictMode);
    QByteArray query;
    for (const auto& [chiave, valore] : valori) {
        if (!query.isEmpty())
            query += '&';
        // toPercentEncoding escapes everything except the unreserved characters, so a key or value
        // containing "&" or "=" stays inside its pair.
        query += QUrl::toPercentEncoding(chiave) + '=' + QUrl::toPercentEncoding(valore);
    }
    // The encoded bytes are ASCII, so Latin-1 converts them as they are, and strict mode keeps the
    // escapes as written.
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}
