// The source of chance a run shares, and the data folder.

#include "core/Cartella.h"
#include "core/Sorte.h"

#include <QTemporaryDir>
#include <QtTest>
#include <deque>
#include <memory>
#include <vector>

class TestSorte : public QObject {
    Q_OBJECT
  private slots:
    void casualeTraUnSoloValore() {
        // A range of one value leaves no choice: every draw must be 1, whatever the seed.
        Sorte sorte(7);
        for (int i = 0; i < 1000; ++i)
            QCOMPARE(int(sorte.CasualeTra(1, 1)), 1);
    }

    void casualeTraUniforme() {
        Sorte sorte(12345);
        // Five counters for four faces: the fifth must stay at zero.
        int conteggi[5] = {};
        const int prove = 400000;
        for (int i = 0; i < prove; ++i) {
            const int n = sorte.CasualeTra(0, 3);
            QVERIFY2(n >= 0 && n <= 3, qPrintable(QString::number(n)));
            ++conteggi[n];
        }
        // Each face is expected near 100000 (prove / 4) and must fall within 2000 of it (prove /
        // 200).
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
        // The rows agree with 1 + floor(r × 32): 0.5 gives 1 + 16 = 17, and the largest float
        // below 1 gives 1 + 31 = 32.
        QTest::newRow("meta") << 0.5f << 17;
    }
    void casualeTraEstremi() {
        QFETCH(float, r);
        QFETCH(int, atteso);
        Sorte sorte;
        // The source is replaced by one that returns r every time, so the single draw below is
        // fixed.
        sorte.ImpostaSorgente([r] { return r; });
        QCOMPARE(int(sorte.CasualeTra(1, 32)), atteso);
    }

    // Many draws at once must be exactly the draws one at a time, and leave the generator
    // where they would have left it.
    void casualiTraComeUnoAllaVolta_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<bool>("forzato");
        QTest::newRow("mazzo") << 1 << 32 << false;
        QTest::newRow("ampiezza dispari") << 1 << 5 << false;
        QTest::newRow("uno solo") << 4 << 4 << false;
        QTest::newRow("da negativo") << -5 << 7 << false;
        // The whole int16 range is 65536 values wide, which is more than int16 can hold as a
        // width.
        QTest::newRow("tutto int16") << -32768 << 32767 << false;
        // With reversed bounds, only agreement between the two ways of drawing is required, not
        // any particular range.
        QTest::newRow("estremi rovesciati") << 9 << 3 << false;
        QTest::newRow("sorgente forzata") << 1 << 32 << true;
    }
    void casualiTraComeUnoAllaVolta() {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(bool, forzato);
        Sorte sorte;
        // Runs before each pass so both passes start from seed 2026. The forced source gets a
        // fresh counter each time, and the shared_ptr keeps that counter alive across the copied
        // lambda's calls.
        const auto prepara = [forzato, &sorte] {
            sorte.Semina(2026);
            if (forzato) {
                auto passo = std::make_shared<int>(0);
                // Cycles through k / 97 for k = 1, 2, … 96, then 0.
                sorte.ImpostaSorgente([passo] { return float(++*passo % 97) / 97.0f; });
            }
        };
        constexpr int quanti = 3000;
        prepara();
        std::vector<int16_t> attesi;
        for (int i = 0; i < quanti; ++i)
            attesi.push_back(sorte.CasualeTra(int16_t(a), int16_t(b)));
        // One extra draw after the singles marks where the generator stands; matching it after the
        // batch shows the batch used up exactly as many values.
        const float dopoAttesi = sorte.Casuale();

        prepara();
        std::vector<int16_t> ottenuti(quanti);
        sorte.CasualiTra(int16_t(a), int16_t(b), ottenuti.data(), quanti);
        QCOMPARE(ottenuti, attesi);
        QCOMPARE(sorte.Casuale(), dopoAttesi);
    }

    void generatoreRiproducibileESottoUno() {
        Sorte sorte(99);
        std::vector<float> a;
        for (int i = 0; i < 1000; ++i) {
            a.push_back(sorte.Casuale());
            // Every value must lie in [0, 1) and never reach 1.
            QVERIFY(a.back() >= 0.0f && a.back() < 1.0f);
        }
        // The same seed gives the same numbers, whether set at the start or later.
        Sorte altra;
        // Seeding a default-made Sorte later must give the same sequence as seeding it in the
        // constructor.
        altra.Semina(99);
        for (int i = 0; i < 1000; ++i)
            QCOMPARE(altra.Casuale(), a[i]);
    }

    // The clock is the system's unless a test sets another.
    void orologio() {
        Sorte sorte;
        // Taking the time before and after the call brackets the default clock.
        const QDateTime prima = QDateTime::currentDateTime();
        const QDateTime adesso = sorte.Adesso();
        QVERIFY(adesso >= prima && adesso <= QDateTime::currentDateTime());
        const QDateTime fisso(QDate(2024, 2, 29), QTime(23, 59, 59));
        sorte.ImpostaOrologio([fisso] { return fisso; });
        QCOMPARE(sorte.Adesso(), fisso);
        // An empty function puts the system clock back; the result is checked only as not earlier
        // than prima.
        sorte.ImpostaOrologio({});
        QVERIFY(sorte.Adesso() >= prima);
    }

    void separatoreFinale_data() {
        QTest::addColumn<QString>("cartella");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("radice") << "/"
                                << "/";
        // The separator is added when it is missing and not doubled when it is present.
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

    void percorsoCreatoSeManca() {
        QTemporaryDir base;
        const QString cartella = base.path() + "/dati/quadrivo";
        // The intermediate folder dati does not exist yet, so setting the path must create both
        // levels.
        ImpostaPercorsoProgramma(cartella);
        QCOMPARE(PercorsoProgramma(), cartella + "/");
        QVERIFY(QFileInfo(cartella).isDir());
        // Emptied again before base removes the folder at the end of the scope.
        ImpostaPercorsoProgramma({});
    }
};

QTEST_GUILESS_MAIN(TestSorte)
#include "test_sorte.moc"
