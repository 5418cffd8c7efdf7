/*
 * Turns the command line into OpzioniServer. Each option starts from its default and is parsed and
 * range-checked in turn; the first bad value stops parsing with a message in errore and a false
 * return. QCommandLineParser itself ends the program on --help, --version or an unknown option.
 * Limits given in seconds are converted to the milliseconds that LimitiServer keeps.
 */
#include "Opzioni.h"

#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>

namespace {

// A limit given on the command line: a whole number from `minimo` to `massimo`.
bool LeggiNumero(const QCommandLineParser& parser, const QCommandLineOption& opzione, int minimo,
                 int massimo, int& valore, QString* errore) {
    // An option that is not given leaves valore untouched, so the field keeps the default it
    // already held. errore must point to a string, since it is written on failure without a check.
    if (!parser.isSet(opzione))
        return true;
    bool ok = false;
    const int numero = parser.value(opzione).toInt(&ok);
    // Example: "--max-connections 0" fails as "--max-connections: a whole number from 1 to
    // 1000000, not 0"; text such as "12abc" fails the toInt conversion the same way.
    if (!ok || numero < minimo || numero > massimo) {
        *errore = QStringLiteral("--%1: a whole number from %2 to %3, not %4")
                      .arg(opzione.names().constFirst())
                      .arg(minimo)
                      .arg(massimo)
                      .arg(parser.value(opzione));
        return false;
    }
    valore = numero;
    return true;
}

// Appends the default to the help text; every limit takes one value, shown as N.
QCommandLineOption Limite(const char* nome, const QString& testo, int predefinito) {
    return QCommandLineOption(QString::fromLatin1(nome),
                              testo + QStringLiteral(" (default %1).").arg(predefinito),
                              QStringLiteral("N"));
}

} // namespace

// The default SQLite file is scores.sqlite in the per-user writable application data location that
// QStandardPaths reports.
QString DatabasePredefinito() {
    const QString cartella = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(cartella).filePath(QStringLiteral("scores.sqlite"));
}

bool LeggiOpzioni(const QStringList& argomenti, OpzioniServer& opzioni, QString* errore) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Leaderboard and news server for Quadrivo.\n"
                       "GET /scores/BestScores3.php and GET /matches/GetNotifications.php"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption ascolta(QStringLiteral("listen"),
                                     QStringLiteral("Address to listen on (default 127.0.0.1)."),
                                     QStringLiteral("ADDRESS"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption porta(
        QStringLiteral("port"),
        QStringLiteral("TCP port (default 8740; 0 picks a free one, printed on the first line)."),
        QStringLiteral("N"), QStringLiteral("8740"));
    const QCommandLineOption database(
        QStringLiteral("database"),
        QStringLiteral("A path ending in .sqlite, or postgresql://user@host:port/dbname "
                       "(password from PGPASSWORD or ~/.pgpass). Default: %1")
            .arg(DatabasePredefinito()),
        QStringLiteral("SPEC"));
    const QCommandLineOption notifica(
        QStringLiteral("add-notification"),
        QStringLiteral("Store a notification and exit. Line breaks are kept; '|' is not allowed."),
        QStringLiteral("TEXT"));
    const QCommandLineOption gioco(QStringLiteral("game"),
                                   QStringLiteral("Game of the notification (default Quadrivo)."),
                                   QStringLiteral("NAME"), QStringLiteral("Quadrivo"));
    const QCommandLineOption versione(
        QStringLiteral("for-version"),
        QStringLiteral("Version of the notification, as 4.3.1 (default: every version)."),
        QStringLiteral("VERSION"));
    const QCommandLineOption crea(
        QStringLiteral("create"),
        QStringLiteral("Create the SQLite file given with --database when it does not exist "
                       "(the default file is always created)."));
    const QCommandLineOption giochi(
        QStringLiteral("games"),
        QStringLiteral("Game names whose boards are kept, separated by commas (default %1).")
            .arg(Limiti::GiochiAccettati().join(QLatin1Char(','))),
        QStringLiteral("NAMES"));
    const QCommandLineOption connessioni =
        Limite("max-connections", QStringLiteral("Connections open at once"), Limiti::Connessioni);
    const QCommandLineOption perIndirizzo =
        Limite("max-connections-per-address",
               QStringLiteral("Connections open at once from one client address, 0 for no cap"),
               Limiti::ConnessioniPerIndirizzo);
    const QCommandLineOption testa =
        Limite("request-timeout",
               QStringLiteral("Seconds from a request's first byte to its end, then 408 and close"),
               Limiti::TestaMs / 1000);
    const QCommandLineOption inattivita =
        Limite("idle-timeout", QStringLiteral("Seconds a kept-alive connection may stay idle"),
               Limiti::InattivitaMs / 1000);
    const QCommandLineOption richiesta =
        Limite("max-request-bytes",
               QStringLiteral("Bytes of one request, head and body; beyond it 413 and close"),
               static_cast<int>(Limiti::Richiesta));
    const QCommandLineOption alMinuto =
        Limite("submissions-per-minute",
               QStringLiteral("Submissions one client address may send a minute, beyond the "
                              "burst; then 429. 0 for no limit"),
               Limiti::InviiAlMinuto);
    const QCommandLineOption raffica =
        Limite("submission-burst", QStringLiteral("Submissions one address may send at once"),
               Limiti::RaffichaInvii);
    const QCommandLineOption nomiNuovi =
        Limite("new-names-per-day",
               QStringLiteral("Distinct names one client address may submit in a day; then "
                              "429. 0 for no cap"),
               Limiti::NomiNuoviAlGiorno);
    const QCommandLineOption attesaDb =
        Limite("database-timeout",
               QStringLiteral("Milliseconds a statement, a lock or a busy SQLite file may take"),
               Limiti::AttesaDatabaseMs);
    const QCommandLineOption proxy(
        QStringLiteral("trusted-proxy"),
        QStringLiteral("Address of a reverse proxy in front of the server: its connections are "
                       "not capped per address, and submissions are limited by the client "
                       "address it gives in X-Forwarded-For."),
        QStringLiteral("ADDRESS"));
    parser.addOptions({ascolta, porta, database, crea, proxy, notifica, gioco, versione, giochi,
                       connessioni, perIndirizzo, testa, inattivita, richiesta, alMinuto, raffica,
                       nomiNuovi, attesaDb});
    parser.process(argomenti); // --help, --version and unknown options end the program here

    if (!parser.positionalArguments().isEmpty()) {
        *errore = QStringLiteral("unexpected argument: %1").arg(parser.positionalArguments()[0]);
        return false;
    }
    // setAddress takes only a literal IPv4 or IPv6 address, so a host name is refused here.
    if (!opzioni.Indirizzo.setAddress(parser.value(ascolta))) {
        *errore = QStringLiteral("--listen: not an IP address: %1").arg(parser.value(ascolta));
        return false;
    }
    bool ok = false;
    // toUInt refuses a sign or letters. 0 passes the check and is stored as it is.
    const uint numero = parser.value(porta).toUInt(&ok);
    if (!ok || numero > 65535) {
        *errore = QStringLiteral("--port: not a port number: %1").arg(parser.value(porta));
        return false;
    }
    opzioni.Porta = static_cast<quint16>(numero);
    opzioni.Database = parser.isSet(database) ? parser.value(database) : DatabasePredefinito();
    // Set by --create, and also whenever --database is absent, because the default path is then in
    // use.
    opzioni.Crea = parser.isSet(crea) || !parser.isSet(database);

    // Without --trusted-proxy, opzioni.Proxy keeps the value it already held.
    if (parser.isSet(proxy) && !opzioni.Proxy.setAddress(parser.value(proxy))) {
        *errore = QStringLiteral("--trusted-proxy: not an IP address: %1").arg(parser.value(proxy));
        return false;
    }
    LimitiServer& limiti = opzioni.Limiti;
    // Timeouts are read in seconds and seeded with the current values divided by 1000, so an
    // absent option round-trips: 10000 ms becomes 10 and then 10000 again. With --request-timeout
    // 5, TestaMs becomes 5000.
    int testaS = limiti.TestaMs / 1000, inattivitaS = limiti.InattivitaMs / 1000;
    // Held as an int because LeggiNumero reads ints; its range is 1024 to 1048576 bytes.
    int byteRichiesta = static_cast<int>(limiti.Richiesta);
    // The chain stops at the first failing option, and the fields read before it have already been
    // written into limiti.
    if (!LeggiNumero(parser, connessioni, 1, 1'000'000, limiti.Connessioni, errore) ||
        !LeggiNumero(parser, perIndirizzo, 0, 1'000'000, limiti.ConnessioniPerIndirizzo, errore) ||
        !LeggiNumero(parser, testa, 1, 3600, testaS, errore) ||
        !LeggiNumero(parser, inattivita, 1, 86'400, inattivitaS, errore) ||
        !LeggiNumero(parser, richiesta, 1024, 1024 * 1024, byteRichiesta, errore) ||
        !LeggiNumero(parser, alMinuto, 0, 1'000'000, limiti.InviiAlMinuto, errore) ||
        !LeggiNumero(parser, raffica, 1, 1'000'000, limiti.RaffichaInvii, errore) ||
        !LeggiNumero(parser, nomiNuovi, 0, 1'000'000, limiti.NomiNuoviAlGiorno, errore) ||
        !LeggiNumero(parser, attesaDb, 100, 600'000, limiti.AttesaDatabaseMs, errore))
        return false;
    limiti.TestaMs = testaS * 1000;
    limiti.InattivitaMs = inattivitaS * 1000;
    limiti.Richiesta = byteRichiesta;
    // A given --games replaces the default list entirely. "a, b" trims to "a" and "b", while
    // "a,,b" or a trailing comma yields an empty name and is refused.
    if (parser.isSet(giochi)) {
        limiti.Giochi.clear();
        for (const QString& nome : parser.value(giochi).split(QLatin1Char(','))) {
            const QString gioco = nome.trimmed();
            if (gioco.isEmpty() || gioco.size() > 64) {
                *errore = QStringLiteral("--games: each name 1 to 64 characters");
                return false;
            }
            limiti.Giochi.append(gioco);
        }
    }

    opzioni.AggiungiNotifica = parser.isSet(notifica);
    opzioni.TestoNotifica = parser.value(notifica);
    // --game has a default, so the stored value is Quadrivo when it is not given; isSet below
    // tells whether the user actually passed it.
    opzioni.GiocoNotifica = parser.value(gioco);
    opzioni.VersioneNotifica = parser.value(versione);
    // --game and --for-version only describe the notification being added, so either one without
    // --add-notification is an error.
    if (!opzioni.AggiungiNotifica && (parser.isSet(gioco) || parser.isSet(versione))) {
        *errore = QStringLiteral("--game and --for-version go with --add-notification");
        return false;
    }
    return true;
}
