// The server as a public service, against the real program: what one client address may
// take (connections, slow requests, submissions, names) and that other addresses are still
// served; a locked, vanished or unreachable database; running short of descriptors;
// pipelined requests; the limits as options.
// On loopback a second client address is 127.0.0.2, which Linux routes to 127.0.0.1.

#include "DatabaseDiProva.h"
#include "RichiesteDiProva.h"
#include "ServerDiProva.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>
#include <memory>

#include <sys/resource.h>
#include <unistd.h>

using namespace RichiesteDiProva;

namespace {

const QHostAddress Altro(QStringLiteral("127.0.0.2"));

// A raw connection from a chosen source address, read as answers come.
class Cliente {
  public:
    Cliente(quint16 porta, const QHostAddress& da = QHostAddress(QStringLiteral("127.0.0.1"))) {
        Socket.bind(da);
        QObject::connect(&Socket, &QIODevice::readyRead, [this] { Ricevuto += Socket.readAll(); });
        Socket.connectToHost(QHostAddress(QStringLiteral("127.0.0.1")), porta);
        Socket.waitForConnected(5000);
    }
    void Scrivi(const QByteArray& dati) {
        Socket.write(dati);
        Socket.flush();
    }
    // Waits until `risposte` answers are in or the server closed; false on time-out.
    bool Aspetta(int risposte, int ms = 10'000) {
        QElapsedTimer t;
        t.start();
        while (Ricevuto.count("HTTP/1.1 ") < risposte && !Chiusa() && t.elapsed() < ms)
            Socket.waitForReadyRead(50);
        Ricevuto += Socket.readAll();
        return Ricevuto.count("HTTP/1.1 ") >= risposte;
    }
    bool AspettaChiusura(int ms) {
        QElapsedTimer t;
        t.start();
        while (!Chiusa() && t.elapsed() < ms)
            Socket.waitForReadyRead(50);
        return Chiusa();
    }
    bool Chiusa() const { return Socket.state() == QAbstractSocket::UnconnectedState; }
    QByteArray Ricevuto;
    QTcpSocket Socket;
};

QByteArray Richiesta(const QByteArray& obiettivo, const QByteArray& altro = {}) {
    return "GET " + obiettivo + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + altro + "\r\n";
}

int Stato(const QByteArray& risposta) {
    return risposta.startsWith("HTTP/1.1 ") ? risposta.mid(9, 3).toInt() : 0;
}

// CPU time the process has spent so far, all its threads, user and system, in ms.
qint64 TempoCpuMs(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray riga = stat.readAll();
    // After the command name in parentheses: state is the first field, utime the 12th.
    const QList<QByteArray> campi = riga.mid(riga.lastIndexOf(')') + 2).split(' ');
    if (campi.size() < 13)
        return -1;
    const qint64 tic = campi[11].toLongLong() + campi[12].toLongLong();
    return tic * 1000 / ::sysconf(_SC_CLK_TCK);
}

// The lowest descriptor number the process has free: the next one it opens.
int PrimoDescrittoreLibero(qint64 pid) {
    const QStringList nomi = QDir(QStringLiteral("/proc/%1/fd").arg(pid))
                                 .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    QSet<int> aperti;
    for (const QString& nome : nomi)
        aperti.insert(nome.toInt());
    int libero = 0;
    while (aperti.contains(libero))
        ++libero;
    return libero;
}

} // namespace

class TestServerServizio : public QObject {
    Q_OBJECT
  private slots:
    // Slow connections from one address: the address's cap holds exactly, each slow request
    // gets 408 at its deadline however its bytes trickle, and another address is served
    // meanwhile.
    void connessioniLente_data() {
        QTest::addColumn<int>("lente");
        QTest::addColumn<bool>("ultimaAccettata");
        QTest::newRow("sul limite di 4") << 4 << true;
        QTest::newRow("una oltre il limite") << 5 << false;
    }
    void connessioniLente() {
        QFETCH(int, lente);
        QFETCH(bool, ultimaAccettata);
        DatabaseDiProva db(QStringLiteral("sqlite"));
        ServerDiProva server(db.IndirizzoDatabase(),
                             {"--max-connections-per-address", "4", "--request-timeout", "2"});
        QString errore;
        QVERIFY2(server.Avvia(&errore), qPrintable(errore));

        std::vector<std::unique_ptr<Cliente>> lenti;
        for (int i = 0; i < lente; ++i) {
            lenti.push_back(std::make_unique<Cliente>(server.Porta(), Altro));
            lenti.back()->Scrivi("G");
        }
        QElapsedTimer t;
        t.start();
        // One byte every 300 ms keeps each of them busy; the deadline still ends them.
        while (t.elapsed() < 1200) {
            for (auto& c : lenti)
                if (!c->Chiusa())
                    c->Scrivi("E");
            QTest::qWait(300);
        }
        Cliente svelto(server.Porta());
        svelto.Scrivi(Richiesta(Lista(), "Connection: close\r\n"));
        QVERIFY(svelto.Aspetta(1, 1000));
        QCOMPARE(Stato(svelto.Ricevuto), 200);
        QVERIFY2(t.elapsed() < 1900, "answered only after the slow ones were closed");

        const auto& ultima = lenti.back();
        QCOMPARE(ultima->Chiusa() && ultima->Ricevuto.isEmpty(), !ultimaAccettata);
        for (int i = 0; i < 4; ++i) {
            QVERIFY(lenti[i]->AspettaChiusura(4000));
            QCOMPARE(Stato(lenti[i]->Ricevuto), 408);
        }
        QCOMPARE(server.Ferma(), 0);
    }

    // HTTP/1.0 without keep-alive and "Connection: close" are closed after their answer;
    // HTTP/1.0 with keep-alive and HTTP/1.1 stay open. A WebSocket upgrade gets one answer.
    void chiusuraDopoRisposta_data() {
        QTest::addColumn<QByteArray>("richiesta");
        QTest::addColumn<bool>("chiusa");
        const QByteArray lista = Lista();
        QTest::newRow("1.0") << "GET " + lista + " HTTP/1.0\r\n\r\n" << true;
        QTest::newRow("1.0 keep-alive")
            << "GET " + lista + " HTTP/1.0\r\nConnection: keep-alive\r\n\r\n"
            << false;
        QTest::newRow("1.1") << Richiesta(lista) << false;
        QTest::newRow("1.1 close") << Richiesta(lista, "Connection: close\r\n") << true;
        QTest::newRow("websocket")
            << Richiesta(lista, "Connection: Upgrade\r\nUpgrade: websocket\r\n"
                                "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                                "Sec-WebSocket-Version: 13\r\n")
            << true;
    }
    void chiusuraDopoRisposta() {
        QFETCH(QByteArray, richiesta);
        QFETCH(bool, chiusa);
        DatabaseDiProva db(QStringLiteral("sqlite"));
        ServerDiProva server(db.IndirizzoDatabase());
        QString errore;
        QVERIFY2(server.Avvia(&errore), qPrintable(errore));
        Cliente cliente(server.Porta());
        cliente.Scrivi(richiesta);
        QVERIFY(cliente.Aspetta(1));
        QCOMPARE(cliente.AspettaChiusura(1000), chiusa);
        QCOMPARE(cliente.Ricevuto.count("HTTP/1.1 "), 1);
        QCOMPARE(server.Ferma(), 0);
    }

    // Each byte counted once: pipelined requests far beyond the per-request limit in all are
    // answered; one request exactly on the limit is answered, one byte more is refused.
    void richiesteInFila_data() {
        QTest::addColumn<int>("quante");
        QTest::addColumn<int>("lunghezza"); // of each request, padded by a header
        QTest::addColumn<int>("atteso");
        QTest::newRow("300 liste in fila") << 300 << 0 << 200;
        QTest::newRow("una di 16384 byte") << 1 << 16384 << 200;
        QTest::newRow("una di 16385 byte") << 1 << 16385 << 413;
        QTest::newRow("due di 16384 byte in fila") << 2 << 16384 << 200;
    }
    void richiesteInFila() {
        QFETCH(int, quante);
        QFETCH(int, lunghezza);
        QFETCH(int, atteso);
        DatabaseDiProva db(QStringLiteral("sqlite"));
        ServerDiProva server(db.IndirizzoDatabase());
        QString errore;
        QVERIFY2(server.Avvia(&errore), qPrintable(errore));
        QByteArray una = Richiesta(Lista());
        if (lunghezza > 0) {
            const QByteArray vuota = Richiesta(Lista(), "X-R: \r\n");
            una = Richiesta(Lista(), "X-R: " + QByteArray(lunghezza - vuota.size(), 'a') + "\r\n");
            QCOMPARE(una.size(), lunghezza);
        }
        Cliente cliente(server.Porta());
        cliente.Scrivi(una.repeated(quante));
        cliente.Aspetta(atteso == 200 ? quante : 1);
        if (atteso == 200) {
            QCOMPARE(cliente.Ricevuto.count("HTTP/1.1 200 "), quante);
        } else {
            QCOMPARE(Stato(cliente.Ricevuto), atteso);
            QVERIFY(cliente.AspettaChiusura(2000));
        }
        QCOMPARE(server.Ferma(), 0);
    }

    // Submissions from one address: the burst passes, the next is refused with 429, another
    // address is unaffected; names beyond the day's cap are refused, a name already sent is not.
    void limitiPerIndirizzo_data() {
        QTest::addColumn<QStringList>("opzioni");
        QTest::addColumn<QStringList>("nomi"); // sent in turn from 127.0.0.2
        QTest::addColumn<QList<int>>("stati");
        QTest::newRow("raffica di 3 sul limite")
            << QStringList{"--submission-burst", "3", "--submissions-per-minute", "1"}
            << QStringList{"Anna", "Anna", "Anna", "Anna"} << QList<int>{200, 200, 200, 429};
        QTest::newRow("3 nomi al giorno sul limite")
            << QStringList{"--new-names-per-day", "3", "--submissions-per-minute", "0"}
            << QStringList{"Anna", "Bruno", "Carla", "Anna", "Dario"}
            << QList<int>{200, 200, 200, 200, 429};
        // NFKC: full-width letters are the same name, not a new one.
        QTest::newRow("lo stesso nome in forma di compatibilità")
            << QStringList{"--new-names-per-day", "1", "--submissions-per-minute", "0"}
            << QStringList{"Anna", QStringLiteral("Ａｎｎａ"), "Bruno"}
            << QList<int>{200, 200, 429};
    }
    void limitiPerIndirizzo() {
        QFETCH(QStringList, opzioni);
        QFETCH(QStringList, nomi);
        QFETCH(QList<int>, stati);
        DatabaseDiProva db(QStringLiteral("sqlite"));
        ServerDiProva server(db.IndirizzoDatabase(), opzioni);
        QString errore;
        QVERIFY2(server.Avvia(&errore), qPrintable(errore));
        for (int i = 0; i < nomi.size(); ++i) {
            Cliente cliente(server.Porta(), Altro);
            cliente.Scrivi(
                Richiesta(Invio(nomi[i], QString::number(100 + i)), "Connection: close\r\n"));
            QVERIFY(cliente.Aspetta(1));
            QVERIFY2(Stato(cliente.Ricevuto) == stati[i],
                     qPrintable(QStringLiteral("submission %1: ").arg(i + 1) +
                                QString::fromUtf8(cliente.Ricevuto)));
        }
        // Another address is not counted with the first.
        const RispostaHttp altro = server.Chiedi(Invio(QStringLiteral("Zeno"), "50"));
        QCOMPARE(altro.Stato, 200);
        QVERIFY(altro.Corpo.contains("|Zeno|50;"));
        QCOMPARE(server.Ferma(), 0);
    }

    // Another connection holds the database: lists are answered at once from memory, a
    // submission is refused with 503 after the short time-out, not after seconds.
    void databaseBloccato_data() {
        QTest::addColumn<QString>("motore");
        QTest::newRow("sqlite") << QStringLiteral("sqlite");
        QTest::newRow("postgresql") << QStringLiteral("postgresql");
    }
    void databaseBloccato() {
        QFETCH(QString, motore);
        DatabaseDiProva db(motore);
        if (db.IndirizzoDatabase().isEmpty())
            QSKIP(qPrintable(db.Motivo()));
        ServerDiProva server(db.IndirizzoDatabase(), {"--database-timeout", "500"});
        QString errore;
        QVERIFY2(server.Avvia(&errore), qPrintable(errore));
        QCOMPARE(server.Chiedi(Invio("Anna", "100")).Stato, 200);

        {
            QSqlDatabase blocco = QSqlDatabase::addDatabase(motore == QLatin1String("sqlite")
                                                                ? QStringLiteral("QSQLITE")
                                                                : QStringLiteral("QPSQL"),
                                                            QStringLiteral("blocco"));
            if (motore == QLatin1String("sqlite")) {
                blocco.setDatabaseName(db.IndirizzoDatabase());
            } else {
                const QUrl url(db.IndirizzoDatabase());
                blocco.setHostName(url.host());
                blocco.setPort(url.port());
                blocco.setUserName(url.userName());
                blocco.setDatabaseName(url.path().mid(1));
            }
            QVERIFY2(blocco.open(), qPrintable(blocco.lastError().text()));
            QSqlQuery query(blocco);
            // SQLite: the write lock; PostgreSQL: a lock that stops readers too.
            QVERIFY2(motore == QLatin1String("sqlite")
                         ? query.exec(QStringLiteral("BEGIN IMMEDIATE"))
                         : (query.exec(QStringLiteral("BEGIN")) &&
                            query.exec(QStringLiteral("LOCK TABLE punteggi IN ACCESS EXCLUSIVE "
                                                      "MODE"))),
                     qPrintable(query.lastError().text()));

            QElapsedTimer t;
            t.start();
            const RispostaHttp lista = server.Chiedi(Lista());
            QCOMPARE(lista.Stato, 200);
            QCOMPARE(lista.Corpo, QByteArray("1|Anna|100;"));
            QVERIFY2(t.elapsed() < 300, qPrintable(QString::number(t.elapsed())));
            t.restart();
            QCOMPARE(server.Chiedi(Invio("Bruno", "200")).Stato, 503);
            QVERIFY2(t.elapsed() < 2500, qPrintable(QString::number(t.elapsed())));
            // Lists are still answered at once while the writer waits.
            t.restart();
            QCOMPARE(server.Chiedi(Lista()).Stato, 200);
            QVERIFY2(t.elapsed() < 300, qPrintable(QString::number(t.elapsed())));
            query.exec(QStringLiteral("ROLLBACK"));
            blocco.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("blocco"));
        const RispostaHttp dopo = server.Chiedi(Invio("Bruno", "200"));
        QCOMPARE(dopo.Stato, 200);
        QCOMPARE(dopo.Corpo, QByteArray("1|Bruno|200;2|Anna|100;"));
        QCOMPARE(server.Ferma(), 0);
    }

    // A PostgreSQL host that takes connections and never answers: the server starts after
    // one connection time-out instead of hanging or giving up, and then lists (none read
    // yet), submissions and news get 503 at once, every time; only the background reader
    // keeps trying, with pauses, so few connections reach the host.
    void databaseIrraggiungibile() {
        QTcpServer muto;
        QVERIFY(muto.listen(QHostAddress::LocalHost));
        int tentativi = 0;
        QObject::connect(&muto, &QTcpServer::newConnection, [&] {
            while (muto.nextPendingConnection())
                ++tentativi; // kept open, children of muto, never answered
        });
        ServerDiProva server(
            QStringLiteral("postgresql://x@127.0.0.1:%1/db").arg(muto.serverPort()),
            {"--database-timeout", "500", "--submissions-per-minute", "0"});
        QElapsedTimer t;
        t.start();
        QString errore;
        QVERIFY2(server.Avvia(&errore), qPrintable(errore));
        QVERIFY2(t.elapsed() < 8000, qPrintable(QString::number(t.elapsed())));
        QVERIFY(tentativi >= 1);

        const QList<QByteArray> richieste{Lista(), Invio("Anna", "100"), Notizie("0"),
                                          Invio("Bruno", "200")};
        t.restart();
        for (int giro = 0; giro < 3; ++giro) {
            for (const QByteArray& richiesta : richieste) {
                QElapsedTimer una;
                una.start();
                const RispostaHttp risposta = server.Chiedi(richiesta);
                QVERIFY2(risposta.Stato == 503, richiesta.constData());
                QCOMPARE(risposta.Corpo, QByteArray("database unavailable\n"));
                QVERIFY2(una.elapsed() < 500, qPrintable(QStringLiteral("%1: %2 ms")
                                                             .arg(QString::fromLatin1(richiesta))
                                                             .arg(una.elapsed())));
            }
            QTest::qWait(700);
        }
        // One at start, then the reader's: each blocks it up to the 2 s connection time-out.
        const int consentiti = 2 + static_cast<int>(t.elapsed() / 2000);
        QVERIFY2(tentativi <= consentiti, qPrintable(QString::number(tentativi)));
        QCOMPARE(server.Ferma(), 0);
        QVERIFY2(server.Registro().contains("database unreachable at start"),
                 server.Registro().constData());
    }

    // Out of descriptors, the server neither spins nor drops what it holds: the connections
    // beyond wait in the kernel's queue and are served once others close. Either by the cap
    // drawn from the descriptor limit at start, or by a limit lowered under the running
    // server to one above what it has open, so that the next accept() but one would fail.
    void descrittoriEsauriti_data() {
        QTest::addColumn<int>("limiteAvvio"); // descriptors at start; zero leaves the limit alone
        QTest::addColumn<bool>("abbassa");
        QTest::addColumn<int>("vecchie");
        QTest::addColumn<int>("nuove");
        QTest::addColumn<int>("servite"); // of the new ones, at most, before the old ones close
        QTest::newRow("limite di 64 all'avvio") << 64 << false << 32 << 8 << 0;
        QTest::newRow("limite abbassato a un descrittore libero") << 0 << true << 12 << 10 << 1;
    }
    void descrittoriEsauriti() {
        QFETCH(int, limiteAvvio);
        QFETCH(bool, abbassa);
        QFETCH(int, vecchie);
        QFETCH(int, nuove);
        QFETCH(int, servite);
        DatabaseDiProva db(QStringLiteral("sqlite"));
        ServerDiProva server(db.IndirizzoDatabase(), {"--max-connections-per-address", "0"});
        server.LimitaDescrittori(limiteAvvio);
        QString errore;
        QVERIFY2(server.Avvia(&errore), qPrintable(errore));
        const qint64 pid = server.Pid();

        std::vector<std::unique_ptr<Cliente>> aperte;
        for (int i = 0; i < vecchie; ++i) {
            aperte.push_back(std::make_unique<Cliente>(server.Porta()));
            aperte.back()->Scrivi(Richiesta(Lista()));
            QVERIFY2(aperte.back()->Aspetta(1), qPrintable(QString::number(i)));
        }
        if (abbassa) {
            struct rlimit limite {};
            QCOMPARE(::prlimit(static_cast<pid_t>(pid), RLIMIT_NOFILE, nullptr, &limite), 0);
            limite.rlim_cur = static_cast<rlim_t>(PrimoDescrittoreLibero(pid) + 1);
            QCOMPARE(::prlimit(static_cast<pid_t>(pid), RLIMIT_NOFILE, &limite, nullptr), 0);
        }
        std::vector<std::unique_ptr<Cliente>> inAttesa;
        for (int i = 0; i < nuove; ++i) {
            inAttesa.push_back(std::make_unique<Cliente>(server.Porta()));
            inAttesa.back()->Scrivi(Richiesta(Lista(), "Connection: close\r\n"));
        }
        const qint64 prima = TempoCpuMs(pid);
        QTest::qWait(2000);
        const qint64 speso = TempoCpuMs(pid) - prima;
        QVERIFY(prima >= 0);
        QVERIFY2(speso < 300, qPrintable(QStringLiteral("%1 ms of CPU in 2 s").arg(speso)));
        const auto risposte = std::count_if(inAttesa.begin(), inAttesa.end(),
                                            [](const auto& c) { return !c->Ricevuto.isEmpty(); });
        QVERIFY2(risposte <= servite, qPrintable(QString::number(risposte)));

        aperte.clear();
        for (int i = 0; i < nuove; ++i) {
            QVERIFY2(inAttesa[i]->Aspetta(1, 10'000), qPrintable(QString::number(i)));
            QCOMPARE(Stato(inAttesa[i]->Ricevuto), 200);
        }
        QCOMPARE(server.Ferma(), 0);
        if (limiteAvvio > 0)
            QVERIFY2(server.Registro().contains("only 64 descriptors: at most 32 connections"),
                     server.Registro().constData());
    }

    // The SQLite file deleted under the running server: submissions are refused and logged,
    // not answered 200 into a file nobody will open again; at the next start the server
    // refuses to begin an empty board there unless asked to.
    void fileCancellato() {
        DatabaseDiProva db(QStringLiteral("sqlite"));
        ServerDiProva server(db.IndirizzoDatabase());
        QString errore;
        QVERIFY2(server.Avvia(&errore), qPrintable(errore));
        QCOMPARE(server.Chiedi(Invio("Anna", "100")).Stato, 200);
        QVERIFY(QFile::remove(db.IndirizzoDatabase()));
        const RispostaHttp dopo = server.Chiedi(Invio("Bruno", "200"));
        QCOMPARE(dopo.Stato, 503);
        QCOMPARE(server.Chiedi(Lista()).Corpo, QByteArray("1|Anna|100;"));
        QCOMPARE(server.Ferma(), 0);
        QVERIFY2(server.Registro().contains("deleted or replaced"), server.Registro().constData());

        QProcess senzaCrea;
        senzaCrea.start(QStringLiteral(QUADRIVO_SERVER),
                        {"--port", "0", "--database", db.IndirizzoDatabase()});
        QVERIFY(senzaCrea.waitForFinished(20'000));
        QCOMPARE(senzaCrea.exitCode(), 1);
        QVERIFY(senzaCrea.readAllStandardError().contains("--create"));
        QVERIFY(!QFile::exists(db.IndirizzoDatabase()));
    }

    // Every limit is an option, written in --help with its default; a value out of range
    // stops the program with exit code 2.
    void opzioni_data() {
        QTest::addColumn<QStringList>("argomenti");
        QTest::addColumn<int>("codice");
        QTest::newRow("connessioni per indirizzo 0")
            << QStringList{"--max-connections-per-address", "0"} << 0;
        QTest::newRow("connessioni 0") << QStringList{"--max-connections", "0"} << 2;
        QTest::newRow("invii al minuto negativi")
            << QStringList{"--submissions-per-minute", "-1"} << 2;
        QTest::newRow("scadenza non numerica") << QStringList{"--request-timeout", "dieci"} << 2;
        QTest::newRow("richiesta sotto 1024") << QStringList{"--max-request-bytes", "1023"} << 2;
        QTest::newRow("richiesta di 1024") << QStringList{"--max-request-bytes", "1024"} << 0;
        QTest::newRow("giochi vuoti") << QStringList{"--games", "Quadrivo,"} << 2;
        QTest::newRow("proxy non indirizzo") << QStringList{"--trusted-proxy", "x"} << 2;
    }
    void opzioni() {
        QFETCH(QStringList, argomenti);
        QFETCH(int, codice);
        DatabaseDiProva db(QStringLiteral("sqlite"));
        QProcess programma;
        // With a valid set of options it would serve: --add-notification makes it exit.
        programma.start(QStringLiteral(QUADRIVO_SERVER),
                        QStringList{"--database", db.IndirizzoDatabase(), "--create",
                                    "--add-notification", "x"} +
                            argomenti);
        QVERIFY(programma.waitForFinished(20'000));
        QCOMPARE(programma.exitCode(), codice);
    }
    void aiuto() {
        QProcess programma;
        programma.start(QStringLiteral(QUADRIVO_SERVER), {"--help"});
        QVERIFY(programma.waitForFinished(20'000));
        const QByteArray aiuto = programma.readAllStandardOutput();
        for (const char* voce : {"--max-connections <N>",
                                 "(default 1000)",
                                 "--max-connections-per-address",
                                 "(default 32)",
                                 "--request-timeout",
                                 "(default 10)",
                                 "--idle-timeout",
                                 "(default 30)",
                                 "--max-request-bytes",
                                 "(default 16384)",
                                 "--submissions-per-minute",
                                 "(default 10)",
                                 "--submission-burst",
                                 "(default 5)",
                                 "--new-names-per-day",
                                 "(default 20)",
                                 "--database-timeout",
                                 "(default 2000)",
                                 "--games",
                                 "(default Quadrivo)",
                                 "--create",
                                 "--trusted-proxy"})
            QVERIFY2(aiuto.simplified().contains(voce), voce);
    }
};

QTEST_MAIN(TestServerServizio)
#include "test_server_servizio.moc"
