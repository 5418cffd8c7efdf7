// Two server processes on one database taking submissions at the same time: every
// submission is recorded, and a name sent to both keeps its best score.

#include "DatabaseDiProva.h"
#include "RichiesteDiProva.h"
#include "ServerDiProva.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>

using namespace RichiesteDiProva;

class TestServerConcorrenza : public QObject {
    Q_OBJECT
  private slots:
    void dueServerUnDatabase_data() {
        QTest::addColumn<QString>("motore");
        QTest::newRow("postgresql") << QStringLiteral("postgresql");
        QTest::newRow("sqlite") << QStringLiteral("sqlite");
    }

    void dueServerUnDatabase() {
        QFETCH(QString, motore);
        constexpr int Nomi = 150;   // one submission each, alternating between the servers
        constexpr int Contesi = 60; // one name, rising scores, alternating too

        DatabaseDiProva db(motore);
        if (db.IndirizzoDatabase().isEmpty())
            QSKIP(qPrintable(db.Motivo()));
        const QStringList senzaLimiti{
            "--submissions-per-minute", "0", "--new-names-per-day", "0", "--games", "Quadrivo"};
        ServerDiProva primo(db.IndirizzoDatabase(), senzaLimiti),
            secondo(db.IndirizzoDatabase(), senzaLimiti);
        QString errore;
        QVERIFY2(primo.Avvia(&errore), qPrintable(errore));
        QVERIFY2(secondo.Avvia(&errore), qPrintable(errore));

        // Every request is sent before any answer is read: six connections to each server.
        QNetworkAccessManager rete;
        QList<QNetworkReply*> risposte;
        const auto invia = [&](int i, const QByteArray& obiettivo) {
            const quint16 porta = i % 2 == 0 ? primo.Porta() : secondo.Porta();
            risposte.append(rete.get(QNetworkRequest(
                QUrl::fromEncoded("http://127.0.0.1:" + QByteArray::number(porta) + obiettivo))));
        };
        for (int i = 0; i < Nomi; ++i)
            invia(i, Invio(QStringLiteral("Giocatore %1").arg(i), QString::number(1000 + i)));
        for (int i = 1; i <= Contesi; ++i)
            invia(i, Invio(QStringLiteral("Conteso"), QString::number(i)));

        int finite = 0;
        QEventLoop ciclo;
        QTimer scadenza;
        scadenza.setSingleShot(true);
        connect(&scadenza, &QTimer::timeout, &ciclo, &QEventLoop::quit);
        for (QNetworkReply* r : risposte)
            connect(r, &QNetworkReply::finished, &ciclo, [&] {
                if (++finite == risposte.size())
                    ciclo.quit();
            });
        scadenza.start(60'000);
        ciclo.exec();
        QCOMPARE(finite, risposte.size());
        for (QNetworkReply* r : risposte) {
            QCOMPARE(r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
            r->deleteLater();
        }

        // Each server's list kept in memory gives way to the other's submissions: at once on
        // SQLite, within half a second on PostgreSQL.
        QByteArray dieci = "1|Ultimo|5000;";
        for (int i = 0; i < 9; ++i)
            dieci += QByteArray::number(i + 2) + "|Giocatore " + QByteArray::number(Nomi - 1 - i) +
                     '|' + QByteArray::number(1000 + Nomi - 1 - i) + ';';
        QVERIFY(!primo.Chiedi(Lista()).Corpo.contains("Ultimo"));
        QCOMPARE(secondo.Chiedi(Invio(QStringLiteral("Ultimo"), QStringLiteral("5000"))).Corpo,
                 dieci);
        QTimer mezzoSecondo;
        mezzoSecondo.setSingleShot(true);
        connect(&mezzoSecondo, &QTimer::timeout, &ciclo, &QEventLoop::quit);
        mezzoSecondo.start(600);
        ciclo.exec();
        QCOMPARE(primo.Chiedi(Lista()).Corpo, dieci);
        QCOMPARE(secondo.Chiedi(Lista()).Corpo, dieci);

        QCOMPARE(primo.Ferma(), 0);
        QCOMPARE(secondo.Ferma(), 0);
        QVERIFY(!primo.Registro().contains(" 503 "));
        QVERIFY(!secondo.Registro().contains(" 503 "));

        QCOMPARE(db.Valore(QStringLiteral("SELECT COUNT(*) FROM punteggi")).toInt(), Nomi + 2);
        QCOMPARE(db.Valore(QStringLiteral("SELECT SUM(punteggio) FROM punteggi WHERE nome "
                                          "LIKE 'Giocatore %'"))
                     .toLongLong(),
                 qint64(Nomi) * 1000 + qint64(Nomi) * (Nomi - 1) / 2);
        QCOMPARE(db.Valore(QStringLiteral("SELECT punteggio FROM punteggi WHERE nome = 'Conteso'"))
                     .toInt(),
                 Contesi);
    }
};

QTEST_MAIN(TestServerConcorrenza)
#include "test_server_concorrenza.moc"
