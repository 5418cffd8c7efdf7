// The real pause: no events for a zero wait; otherwise the full time, with timers and
// posted events handled meanwhile, and the process asleep rather than polling.

#include "core/Attendi.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>
#include <ctime>

namespace {
// Counts the events posted to it.
class Ricevitore : public QObject {
  public:
    int Eventi = 0;
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) {
            ++Eventi;
            return true;
        }
        return QObject::event(e);
    }
};
} // namespace

class TestAttendi : public QObject {
    Q_OBJECT
  private slots:
    void senzaTempoNessunEvento_data() {
        QTest::addColumn<int>("ms");
        QTest::newRow("0") << 0;
        QTest::newRow("negativo") << -20;
    }
    void senzaTempoNessunEvento() {
        QFETCH(int, ms);
        Ricevitore r;
        bool timer = false;
        QCoreApplication::postEvent(&r, new QEvent(QEvent::User));
        QTimer::singleShot(0, &r, [&] { timer = true; });
        Attendi(ms);
        QCOMPARE(r.Eventi, 0);
        QVERIFY(!timer);
        // Both were really pending: the next pass of the event loop handles them.
        QTRY_COMPARE(r.Eventi, 1);
        QTRY_VERIFY(timer);
    }

    void tuttoIlTempoConGliEventi() {
        Ricevitore r;
        int scatti = 0;
        QTimer ogni50;
        QObject::connect(&ogni50, &QTimer::timeout, [&] { ++scatti; });
        ogni50.start(50);
        QCoreApplication::postEvent(&r, new QEvent(QEvent::User));
        QElapsedTimer tempo;
        tempo.start();
        Attendi(200);
        const qint64 durata = tempo.elapsed();
        QVERIFY2(durata >= 200, qPrintable(QString::number(durata)));
        QVERIFY2(durata < 1000, qPrintable(QString::number(durata)));
        QCOMPARE(r.Eventi, 1);
        QVERIFY2(scatti >= 2, qPrintable(QString::number(scatti)));
    }

    void dormeMentreAttende() {
        // A polling wait would burn about as much processor time as it lasts.
        const std::clock_t inizio = std::clock();
        Attendi(500);
        const double cpuMs = 1000.0 * double(std::clock() - inizio) / CLOCKS_PER_SEC;
        QVERIFY2(cpuMs < 50, qPrintable(QString::number(cpuMs)));
    }
};

QTEST_GUILESS_MAIN(TestAttendi)
#include "test_attendi.moc"
