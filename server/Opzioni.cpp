#include "Opzioni.h"

#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>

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
    parser.addOptions({ascolta, porta, database, notifica, gioco, versione});
    parser.process(argomenti); // --help, --version and unknown options end the program here

    if (!parser.positionalArguments().isEmpty()) {
        *errore = QStringLiteral("unexpected argument: %1").arg(parser.positionalArguments()[0]);
        return false;
    }
    if (!opzioni.Indirizzo.setAddress(parser.value(ascolta))) {
        *errore = QStringLiteral("--listen: not an IP address: %1").arg(parser.value(ascolta));
        return false;
    }
    bool ok = false;
    const uint numero = parser.value(porta).toUInt(&ok);
    if (!ok || numero > 65535) {
        *errore = QStringLiteral("--port: not a port number: %1").arg(parser.value(porta));
        return false;
    }
    opzioni.Porta = static_cast<quint16>(numero);
    opzioni.Database = parser.isSet(database) ? parser.value(database) : DatabasePredefinito();

    opzioni.AggiungiNotifica = parser.isSet(notifica);
    opzioni.TestoNotifica = parser.value(notifica);
    opzioni.GiocoNotifica = parser.value(gioco);
    opzioni.VersioneNotifica = parser.value(versione);
    if (!opzioni.AggiungiNotifica && (parser.isSet(gioco) || parser.isSet(versione))) {
        *errore = QStringLiteral("--game and --for-version go with --add-notification");
        return false;
    }
    return true;
}
