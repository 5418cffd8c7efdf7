// Load client for quadrivo-server: many keep-alive connections on loopback, each sending its
// next request as soon as the last answer is complete, for a fixed time. Lists the board, or
// submits scores under names never used before and then counts the rows in the database to
// show that none was lost.
//
//   carico_server --port N [--mode list|submit] [--connections 64] [--seconds 5]
//                 [--database SPEC]   (submit: count the rows afterwards)
//   carico_server --bare-server N     (the ceiling: the bare HTTP layer, a fixed answer)

#include "ValoreControllo.h"

#include <QAbstractHttpServer>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// The game name is sent with every request, and ContaRighe counts rows for this name only. The row
// count matches this run's successes only when the database held no earlier rows for it.
const QString Gioco = QStringLiteral("Carico");

// A single Conteggi is shared by reference among all connections. Every socket runs on the main
// thread's one event loop, so the counts are updated without locks.
struct Conteggi {
    qint64 Riuscite = 0;
    qint64 Fallite = 0;
    std::vector<qint64> Latenze; // microseconds of each answer
};

// One keep-alive connection. The connected signal sends the first request, and each complete
// answer sends the next. InAttesa is true from a write until its answer is complete or an error
// arrives.
class Connessione : public QObject {
  public:
    Connessione(int indice, quint16 porta, bool invii, Conteggi& conteggi, const bool& fermo)
        : Indice(indice), Invii(invii), Totali(conteggi), Fermo(fermo) {
        connect(&Socket, &QTcpSocket::connected, this, [this] { Invia(); });
        connect(&Socket, &QTcpSocket::readyRead, this, [this] { Leggi(); });
        // An error counts as a failure only while a request is outstanding. An error on an idle
        // connection changes no count.
        connect(&Socket, &QTcpSocket::errorOccurred, this, [this] {
            if (InAttesa)
                ++Totali.Fallite;
            InAttesa = false;
        });
        Socket.connectToHost(QStringLiteral("127.0.0.1"), porta);
    }
    // Public so that main can count, after the event loop ends, the connections still waiting on
    // an answer.
    bool InAttesa = false;

  private:
    void Invia() {
        // Once Fermo is set, the connection closes instead of sending, so each connection stops
        // after its last answer.
        if (Fermo || Socket.state() != QAbstractSocket::ConnectedState) {
            Socket.disconnectFromHost();
            return;
        }
        QByteArray obiettivo = "/scores/BestScores3.php?game_name=" + Gioco.toLatin1();
        if (Invii) {
            // In submit mode the name joins the connection index and that connection's request
            // number, so each name appears at most once per run. For example, connection 3's third
            // request sends "c3 n2" with score 3. The check value takes the name's length before
            // percent-encoding.
            const QString nome = QStringLiteral("c%1 n%2").arg(Indice).arg(Numero);
            const qint32 punteggio = Numero + 1;
            const qint32 controllo = ValoreControllo::Calcola(static_cast<int32_t>(Gioco.size()),
                                                              static_cast<int32_t>(nome.size()), 4,
                                                              'B', punteggio, 1, 1);
            obiettivo += "&user_name=" + QUrl::toPercentEncoding(nome) +
                         "&score=" + QByteArray::number(punteggio) +
                         "&mission_pack=BASE&mission=1&round=1&version=4.3.1&check=" +
                         QByteArray::number(controllo);
            ++Numero;
        }
        // HTTP/1.1 with no Connection header keeps the socket open for the next request.
        Socket.write("GET " + obiettivo + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        InAttesa = true;
        // Latency runs from this write to the moment the whole answer has arrived.
        Partenza.start();
    }

    // One answer is complete when its headers and Content-Length bytes of body are in.
    void Leggi() {
        // A read may bring part of an answer or more than one. The loop handles every complete
        // answer in the buffer and returns to wait for the rest.
        Buffer += Socket.readAll();
        for (;;) {
            const qsizetype fine = Buffer.indexOf("\r\n\r\n");
            if (fine < 0)
                return;
            const QByteArray intestazioni = Buffer.left(fine).toLower();
            const qsizetype cl = intestazioni.indexOf("content-length:");
            // The offset 15 skips the text "content-length:" in the lowercased headers. An answer
            // without that header is taken to have an empty body.
            const qint64 lunghezza =
                cl < 0 ? 0
                       : intestazioni.mid(cl + 15, intestazioni.indexOf('\r', cl) - cl - 15)
                             .trimmed()
                             .toLongLong();
            // The body must be complete before the answer counts. With the blank line at fine =
            // 100 and Content-Length 11, the buffer needs 115 bytes.
            if (Buffer.size() < fine + 4 + lunghezza)
                return;
            Totali.Latenze.push_back(Partenza.nsecsElapsed() / 1000);
            // Only a 200 status counts as a success. Any other status is a failure, but its
            // latency is still recorded.
            if (Buffer.startsWith("HTTP/1.1 200 "))
                ++Totali.Riuscite;
            else
                ++Totali.Fallite;
            // The consumed bytes are removed before the next request is sent, so any bytes left
            // over are parsed as the start of the following answer.
            Buffer.remove(0, fine + 4 + lunghezza);
            InAttesa = false;
            Invia();
        }
    }

    int Indice;
    bool Invii;
    Conteggi& Totali;
    // A reference to main's flag, which the timer sets when the time is up.
    const bool& Fermo;
    qint32 Numero = 0;
    QTcpSocket Socket;
    QByteArray Buffer;
    QElapsedTimer Partenza;
};

// The stack's ceiling: the bare HTTP layer answering a fixed string, nothing else.
class ServerNudo : public QAbstractHttpServer {
  protected:
    // Every request gets the same fixed body whatever its path. Returning true reports the request
    // as handled.
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override {
        makeResponder(request, socket)
            .write("1|Anna|100;", {{"Content-Type", "text/plain; charset=utf-8"}},
                   QHttpServerResponder::StatusCode::Ok);
        return true;
    }
    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}
};

double Percentile(std::vector<qint64> valori, double quota) {
    if (valori.empty())
        return 0;
    std::sort(valori.begin(), valori.end());
    return static_cast<double>(valori[static_cast<size_t>(quota * (valori.size() - 1))]) / 1000.0;
}

// Returns −1 and fills errore when the database cannot be opened or queried. The inner block
// destroys db and query before removeDatabase, so no handle to the "conta" connection is still
// alive when it is removed.
qint64 ContaRighe(const QString& indirizzo, QString* errore) {
    qint64 righe = -1;
    {
        QSqlDatabase db;
        if (indirizzo.startsWith(QLatin1String("postgresql://"))) {
            const QUrl url(indirizzo);
            db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("conta"));
            db.setHostName(url.host());
            db.setPort(url.port(5432));
            db.setUserName(url.userName());
            db.setDatabaseName(url.path().mid(1));
        } else {
            db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("conta"));
            db.setDatabaseName(indirizzo);
        }
        QSqlQuery query(db);
        if (!db.open())
            *errore = db.lastError().text();
        else if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM punteggi WHERE gioco = '") +
                             Gioco + QLatin1Char('\'')) ||
                 !query.next())
            *errore = query.lastError().text();
        else
            righe = query.value(0).toLongLong();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("conta"));
    return righe;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption porta(QStringLiteral("port"), QStringLiteral("Server port."),
                                   QStringLiteral("N"));
    const QCommandLineOption modo(QStringLiteral("mode"), QStringLiteral("list or submit."),
                                  QStringLiteral("MODE"), QStringLiteral("list"));
    const QCommandLineOption connessioni(QStringLiteral("connections"),
                                         QStringLiteral("Concurrent connections."),
                                         QStringLiteral("N"), QStringLiteral("64"));
    const QCommandLineOption secondi(QStringLiteral("seconds"), QStringLiteral("Duration."),
                                     QStringLiteral("S"), QStringLiteral("5"));
    const QCommandLineOption database(QStringLiteral("database"),
                                      QStringLiteral("Database to count the rows in (submit)."),
                                      QStringLiteral("SPEC"));
    const QCommandLineOption nudo(QStringLiteral("bare-server"),
                                  QStringLiteral("Serve a fixed string on this port until killed."),
                                  QStringLiteral("N"));
    parser.addOptions({porta, modo, connessioni, secondi, database, nudo});
    parser.process(app);
    // Bare-server mode never starts the load. It listens on localhost at the given port and serves
    // until the process is killed, returning 1 if it cannot listen.
    if (parser.isSet(nudo)) {
        ServerNudo server;
        auto* ascolto = new QTcpServer;
        if (!ascolto->listen(QHostAddress::LocalHost,
                             static_cast<quint16>(parser.value(nudo).toUInt())))
            return 1;
        server.bind(ascolto);
        return app.exec();
    }
    const bool invii = parser.value(modo) == QLatin1String("submit");
    // Values that are not numbers parse as 0 and are raised to 1. Connections are held between 1
    // and 1000, and seconds between 1 and 600.
    const int quante = qBound(1, parser.value(connessioni).toInt(), 1000);
    const int durata = qBound(1, parser.value(secondi).toInt(), 600);

    Conteggi conteggi;
    bool fermo = false;
    // Each Connessione lives behind a unique_ptr, so its address stays fixed for the lambdas that
    // captured this.
    std::vector<std::unique_ptr<Connessione>> tutte;
    for (int i = 0; i < quante; ++i)
        tutte.push_back(std::make_unique<Connessione>(
            i, static_cast<quint16>(parser.value(porta).toUInt()), invii, conteggi, fermo));
    QElapsedTimer orologio;
    orologio.start();
    // After the time is up no new request starts; answers still under way are waited for.
    QTimer::singleShot(durata * 1000, &app, [&] {
        fermo = true;
        QTimer::singleShot(2000, &app, &QCoreApplication::quit);
    });
    app.exec();
    // Removes those two seconds of drain, so the rate covers only the load time. For example, a
    // 5-second run that ends at about 7.0 s is divided by 5.0.
    const double trascorsi = static_cast<double>(orologio.elapsed()) / 1000.0 - 2.0;
    qint64 incompiute = 0;
    for (const auto& c : tutte)
        incompiute += c->InAttesa ? 1 : 0;

    std::printf("%s: %lld answered 200, %lld failed, %lld unanswered, %.0f requests/s, "
                "p50 %.2f ms, p99 %.2f ms (%d connections, %d s)\n",
                invii ? "submit" : "list", static_cast<long long>(conteggi.Riuscite),
                static_cast<long long>(conteggi.Fallite), static_cast<long long>(incompiute),
                static_cast<double>(conteggi.Riuscite) / trascorsi,
                Percentile(conteggi.Latenze, 0.5), Percentile(conteggi.Latenze, 0.99), quante,
                durata);
    // Exits 0 only with no failures, no unanswered requests and at least one success.
    int esito = conteggi.Fallite == 0 && incompiute == 0 && conteggi.Riuscite > 0 ? 0 : 1;
    if (invii && parser.isSet(database)) {
        QString errore;
        const qint64 righe = ContaRighe(parser.value(database), &errore);
        std::printf("rows in the database: %lld (%s)\n", static_cast<long long>(righe),
                    righe == conteggi.Riuscite ? "none lost" : "MISMATCH");
        // A row count that differs from the successes, including −1 after a database error, fails
        // the run and prints the database error text, if any.
        if (righe != conteggi.Riuscite) {
            std::fprintf(stderr, "%s\n", qPrintable(errore));
            esito = 1;
        }
    }
    return esito;
}
