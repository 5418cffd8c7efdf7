// The request helper against a test server: bodies, failures, exact time-outs, the busy
// pointer, and windows that keep painting while it waits.

#include "ServerOstile.h"
#include "leaderboard/RichiestaHttp.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QWidget>
#include <QtTest>

namespace {
// Counts paint events, so a test can show that the window kept repainting while a request was
// waiting.
class Contatore : public QWidget {
  public:
    int Disegni = 0;

  protected:
    void paintEvent(QPaintEvent*) override {
        ++Disegni;
        QPainter(this).fillRect(rect(), Qt::darkGreen);
    }
};
} // namespace

class TestRichiestaHttp : public QObject {
    Q_OBJECT

  private slots:
    // After every test function the hook is cleared, so a reduction set in riduzioneDeiTempi does
    // not shorten the time-outs of the tests that follow.
    void cleanup() { ImpostaRiduzioneTempi({}); }

    void esiti_data() {
        QTest::addColumn<QByteArray>("risposta"); // raw bytes; empty: never answers
        QTest::addColumn<bool>("rifiutata");
        QTest::addColumn<bool>("riuscita");
        QTest::addColumn<QByteArray>("corpo");
        QTest::newRow("corpo") << ServerOstile::Http(200, "1|Anna|5;") << false << true
                               << QByteArray("1|Anna|5;");
        QTest::newRow("corpo vuoto")
            << ServerOstile::Http(200, "") << false << true << QByteArray("");
        // A status of 500 is a failure even though a body came with it.
        QTest::newRow("errore 500")
            << ServerOstile::Http(500, "1|Anna|5;") << false << false << QByteArray();
        QTest::newRow("errore 404")
            << ServerOstile::Http(404, "") << false << false << QByteArray();
        QTest::newRow("non risponde") << QByteArray() << false << false << QByteArray();
        // Rows marked rifiutata send to the address from BaseRifiutata, not to this server.
        QTest::newRow("connessione rifiutata") << QByteArray() << true << false << QByteArray();
        QTest::newRow("non http") << QByteArray("ciao\r\n") << false << false << QByteArray();
        // The header promises 100 body bytes but only 6 arrive before the connection closes. The
        // request must fail rather than hand back a partial body.
        QTest::newRow("chiusa a metà corpo")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n1|Anna") << false << false
            << QByteArray();
    }
    void esiti() {
        QFETCH(QByteArray, risposta);
        QFETCH(bool, rifiutata);
        QFETCH(bool, riuscita);
        QFETCH(QByteArray, corpo);
        ServerOstile server(risposta);
        const QString base = rifiutata ? ServerOstile::BaseRifiutata() : server.Base();
        // A 400 ms time-out keeps short the rows whose server never answers.
        const auto r = RichiestaGet(QUrl(base + "/x"), 400);
        QCOMPARE(r.has_value(), riuscita);
        if (r)
            QCOMPARE(*r, corpo);
        // Whatever the outcome, no request is left in progress and no busy pointer is left set.
        QVERIFY(!RichiestaInCorso());
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    // An empty URL fails without any server involved.
    void indirizzoNonValidoNonInvia() { QVERIFY(!RichiestaGet(QUrl(), 400).has_value()); }

    // A server that accepts and never answers: the request ends at its time-out, not before
    // and not much after; the windows paint and the timers run meanwhile, under the busy
    // pointer.
    void tempoMassimoEsatto_data() {
        QTest::addColumn<int>("tempo");
        QTest::newRow("300 ms") << 300;
        QTest::newRow("900 ms") << 900;
    }
    void tempoMassimoEsatto() {
        QFETCH(int, tempo);
        ServerOstile muto;
        Contatore finestra;
        finestra.resize(100, 100);
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        // The count is taken only once the window is exposed, so the checks below count just the
        // paints made during the request.
        const int disegniPrima = finestra.Disegni;

        int battiti = 0;
        // This starts true and is combined with AND on every tick. A single tick without the wait
        // cursor turns it false for good.
        bool puntatoreOccupato = true;
        QTimer ritmo;
        QObject::connect(&ritmo, &QTimer::timeout, [&] {
            ++battiti;
            finestra.update();
            const QCursor* c = QGuiApplication::overrideCursor();
            puntatoreOccupato = puntatoreOccupato && c && c->shape() == Qt::WaitCursor;
        });
        ritmo.start(25);

        QElapsedTimer orologio;
        orologio.start();
        const auto r = RichiestaGet(QUrl(muto.Base() + "/x"), tempo);
        const qint64 trascorso = orologio.elapsed();
        ritmo.stop();

        QVERIFY(!r.has_value());
        // The request may end no earlier than the time-out and less than 250 ms after it.
        QVERIFY2(trascorso >= tempo && trascorso < tempo + 250,
                 qPrintable(QString::number(trascorso)));
        // At least half the 25 ms ticks must have run. For 300 ms that is 300 / 25 / 2 = 6 ticks,
        // and 6 repaints below.
        QVERIFY(battiti >= tempo / 25 / 2);
        QVERIFY(finestra.Disegni - disegniPrima >= tempo / 25 / 2);
        QVERIFY(puntatoreOccupato);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        // Exactly one request reached the server.
        QCOMPARE(muto.Richieste.size(), 1);
    }

    void riduzioneDeiTempi() {
        QList<int> chiesti;
        // The hook records each time it is asked about and answers 100 ms for every one of them.
        ImpostaRiduzioneTempi([&](int t) {
            chiesti << t;
            return 100;
        });
        ServerOstile muto;
        QElapsedTimer orologio;
        orologio.start();
        QVERIFY(!RichiestaGet(QUrl(muto.Base() + "/x"), TempoMassimoNotifiche).has_value());
        QVERIFY(orologio.elapsed() < 1000);
        // The hook was asked once, with 60000, the value TempoMassimoNotifiche has when it reaches
        // the hook.
        QCOMPARE(chiesti, QList<int>{60000});
    }

    void interrotta() {
        ServerOstile muto;
        // The timer fires during the wait, because events are still handled while the request is
        // pending.
        QTimer::singleShot(50, [] { InterrompiRichiesta(); });
        QElapsedTimer orologio;
        orologio.start();
        QVERIFY(!RichiestaGet(QUrl(muto.Base() + "/x"), 5000).has_value());
        // The request ends well before its 5000 ms time-out.
        QVERIFY(orologio.elapsed() < 1000);
    }

    // A second request while one waits is refused at once, as the news check expects.
    void unaAllaVolta() {
        ServerOstile muto;
        ServerOstile buono(ServerOstile::Http(200, "x"));
        bool inCorso = false;
        std::optional<QByteArray> seconda = QByteArray("non provata");
        // The second request is made from inside the first one's wait, 50 ms after the first
        // starts.
        QTimer::singleShot(50, [&] {
            inCorso = RichiestaInCorso();
            seconda = RichiestaGet(QUrl(buono.Base() + "/x"), 400);
        });
        QVERIFY(!RichiestaGet(QUrl(muto.Base() + "/x"), 300).has_value());
        QVERIFY(inCorso);
        QVERIFY(!seconda.has_value());
        // The good server received nothing, so the second request was refused before anything was
        // sent.
        QVERIFY(buono.Richieste.isEmpty());
    }
};

QTEST_MAIN(TestRichiestaHttp)
#include "test_richiesta_http.moc"
