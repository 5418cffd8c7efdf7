// Seat arithmetic and the money labels.

#include "VistaScriptata.h"
#include "core/Sorte.h"
#include "game/Tavolo.h"

#include <QLocale>
#include <QtTest>

class TestTavolo : public QObject {
    Q_OBJECT
  private slots:
    // Every label below groups thousands with a dot, as the Italian locale does; setting the
    // default here, before any row runs, is what makes "1.250" come out.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

    void postoSuccessivo_data() {
        QTest::addColumn<int>("partenza");
        QTest::addColumn<int>("successivo");
        QTest::newRow("1") << 1 << 2;
        QTest::newRow("2") << 2 << 3;
        QTest::newRow("3") << 3 << 4;
        QTest::newRow("4 torna a 1") << 4 << 1;
    }
    void postoSuccessivo() {
        QFETCH(int, partenza);
        QFETCH(int, successivo);
        // PostoSuccessivo changes its int16_t argument in place, so the data value is narrowed
        // into a local first; row "4 torna a 1" checks the wrap from the last seat to the first.
        int16_t s = static_cast<int16_t>(partenza);
        PostoSuccessivo(s);
        QCOMPARE(int(s), successivo);
        // Four steps always come back to where they started.
        s = static_cast<int16_t>(partenza);
        for (int i = 0; i < 4; ++i)
            PostoSuccessivo(s);
        QCOMPARE(int(s), partenza);
    }

    void contaInGioco() {
        VistaScriptata v;
        Sorte sorte;
        // The table is built on the view and the random source, then the view's T is pointed back
        // at the table; each test here wires both before calling anything else.
        Tavolo t(v, sorte);
        v.T = &t;
        QCOMPARE(int(ContaInGioco(t)), 0);
        // PrimoInGioco gives 0 when no seat is in play, otherwise the lowest seat in play: 4 while
        // it is alone, then 2 once seat 2 joins.
        QCOMPARE(PrimoInGioco(t), 0);
        t.Posti[4].InGioco = true;
        QCOMPARE(PrimoInGioco(t), 4);
        t.Posti[2].InGioco = true;
        QCOMPARE(int(ContaInGioco(t)), 2);
        QCOMPARE(PrimoInGioco(t), 2);
    }

    void etichette_data() {
        QTest::addColumn<int>("importo");
        QTest::addColumn<QString>("soldi");
        QTest::addColumn<QString>("piatto");
        // The money label is "€ " followed by the grouped amount; the pot label is the same text
        // with one space on each side, and a negative amount keeps its minus after the symbol.
        QTest::newRow("migliaia") << 1250 << QString("€ 1.250") << QString(" € 1.250 ");
        QTest::newRow("zero") << 0 << QString("€ 0") << QString(" € 0 ");
        QTest::newRow("negativo") << -1250 << QString("€ -1.250") << QString(" € -1.250 ");
        QTest::newRow("milioni") << 1234567 << QString("€ 1.234.567") << QString(" € 1.234.567 ");
    }
    void etichette() {
        QFETCH(int, importo);
        QFETCH(QString, soldi);
        QFETCH(QString, piatto);
        VistaScriptata v;
        Sorte sorte;
        Tavolo t(v, sorte);
        v.T = &t;
        AggiornaSoldi(t, 2, importo);
        QCOMPARE(t.Posti[2].Soldi, importo);
        QCOMPARE(v.TestoSoldi[2], soldi);
        AggiornaPiatto(t, importo);
        QCOMPARE(t.Piatto, importo);
        QCOMPARE(v.TestoPiatto, piatto);
        // The last-bet label changes no variable.
        const auto prima = t.PuntataCorrente;
        AggiornaUltima(t, importo);
        // AggiornaUltima writes the padded, pot-style text into TestoUltima.
        QCOMPARE(v.TestoUltima, piatto);
        QCOMPARE(t.PuntataCorrente, prima);
    }
};

QTEST_GUILESS_MAIN(TestTavolo)
#include "test_tavolo.moc"
