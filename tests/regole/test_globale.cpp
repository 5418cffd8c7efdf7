// The shared helpers: the random draw, the clock seam and the data folder.

#include "core/Globale.h"

#include <QTemporaryDir>
#include <QtTest>
#include <deque>

class TestGlobale : public QObject {
    Q_OBJECT
  private slots:
    // Drops any forced source, so the next test draws from the seeded generator again.
    void cleanup() { ImpostaSorgenteCasuale({}); }

    void casualeTraUnSoloValore() {
        // With a range of one value, every draw must return that value.
        SemeCasuale(7);
        for (int i = 0; i < 1000; ++i)
            QCOMPARE(int(CasualeTra(1, 1)), 1);
    }

    void casualeTraUniforme() {
        SemeCasuale(12345);
        // Five counters, so that an out-of-range 4 is counted instead of writing past the array;
        // that counter must stay 0.
        int conteggi[5] = {};
        const int prove = 400000;
        for (int i = 0; i < prove; ++i) {
            const int n = CasualeTra(0, 3);
            QVERIFY2(n >= 0 && n <= 3, qPrintable(QString::number(n)));
            ++conteggi[n];
        }
        QCOMPARE(conteggi[4], 0);
        // Each face near a quarter: 0.5 % of the draws is over 10 standard deviations.
        for (int k = 0; k < 4; ++k)
            QVERIFY2(std::abs(conteggi[k] - prove / 4) < prove / 200,
                     qPrintable(QString("%1: %2").arg(k).arg(conteggi[k])));
    }

    // The extremes of the generator map to the ends of the range, never past them.
    void casualeTraEstremi_data() {
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("atteso");
        QTest::newRow("zero") << 0.0f << 1;
        QTest::newRow("quasi uno") << std::nextafter(1.0f, 0.0f) << 32;
        // For the range 1 to 32 the draws map as 1 + floor(r × 32): 0 gives 1, 0.5 gives 17, and
        // the last float below 1 gives 32.
        QTest::newRow("meta") << 0.5f << 17;
    }
    void casualeTraEstremi() {
        QFETCH(float, r);
        QFETCH(int, atteso);
        // Each call to Casuale now returns r, so the mapping is tested exactly.
        ImpostaSorgenteCasuale([r] { return r; });
        QCOMPARE(int(CasualeTra(1, 32)), atteso);
    }

    // The same seed must give the same 1000 values, and each value must lie in [0, 1).
    void generatoreRiproducibileESottoUno() {
        SemeCasuale(99);
        std::vector<float> a;
        for (int i = 0; i < 1000; ++i) {
            a.push_back(Casuale());
            QVERIFY(a.back() >= 0.0f && a.back() < 1.0f);
        }
        SemeCasuale(99);
        for (int i = 0; i < 1000; ++i)
            QCOMPARE(Casuale(), a[i]);
    }

    void separatoreFinale_data() {
        QTest::addColumn<QString>("cartella");
        QTest::addColumn<QString>("atteso");
        // The separator is added only when the path lacks one, so the root stays a single slash.
        QTest::newRow("radice") << "/"
                                << "/";
        QTest::newRow("senza") << "/home/anna/.local/share/Quadrivo"
                               << "/home/anna/.local/share/Quadrivo/";
        QTest::newRow("con") << "/tmp/q/"
                             << "/tmp/q/";
    }
    void separatoreFinale() {
        QFETCH(QString, cartella);
        QFETCH(QString, atteso);
        QCOMPARE(ConSeparatoreFinale(cartella), atteso);
    }

    // Setting a folder that does not exist creates every level of it, and the path comes back with
    // a trailing slash.
    void percorsoCreatoSeManca() {
        QTemporaryDir base;
        const QString cartella = base.path() + "/dati/quadrivo";
        ImpostaPercorsoProgramma(cartella);
        QCOMPARE(PercorsoProgramma(), cartella + "/");
        QVERIFY(QFileInfo(cartella).isDir());
        // Cleared here because this class's cleanup resets only the random source.
        ImpostaPercorsoProgramma({});
    }
};

QTEST_GUILESS_MAIN(TestGlobale)
#include "test_globale.moc"
