// Reading a typed amount, and the notice that closes itself once the human has left.

#include "TavoloDiProva.h"
#include "game/Messaggi.h"

#include <QtTest>

class TestImporto : public QObject {
    Q_OBJECT
  private slots:
    // Spaces are dropped anywhere, the dot is the decimal point, halves round to even, and the
    // first other character stops the reading.
    void leggiImporto_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<qint64>("atteso");
        QTest::newRow("intero") << "1500" << qint64(1500);
        // The dot is never a thousands separator: "1.000" reads as one.
        QTest::newRow("il punto e' decimale") << "1.000" << qint64(1);
        QTest::newRow("spazi ignorati") << "1 000" << qint64(1000);
        QTest::newRow("spazi ovunque") << "  1 2 . 7 " << qint64(13);
        QTest::newRow("euro dopo") << "1500 €" << qint64(1500);
        // Exact halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and 0.5 gives 0, while
        // any excess over the half rounds up.
        QTest::newRow("meta' al pari sotto") << "2.5" << qint64(2);
        QTest::newRow("meta' al pari sopra") << "3.5" << qint64(4);
        QTest::newRow("oltre la meta'") << "2.5001" << qint64(3);
        QTest::newRow("sotto la meta'") << "2.4999" << qint64(2);
        // With no integer part, ".6" rounds up to 1.
        QTest::newRow("solo decimali") << ".6" << qint64(1);
        QTest::newRow("mezzo") << "0.5" << qint64(0);
        QTest::newRow("secondo punto ferma") << "7.2.9" << qint64(7);
        QTest::newRow("lettere dopo") << "12abc" << qint64(12);
        QTest::newRow("virgola ferma") << "1,5" << qint64(1);
        QTest::newRow("nessun numero") << "abc" << qint64(0);
        QTest::newRow("vuoto") << "" << qint64(0);
        QTest::newRow("solo spazi") << "   " << qint64(0);
        QTest::newRow("solo punto") << "." << qint64(0);
        // A leading character that is not a digit, a sign, a dot or a space gives 0.
        QTest::newRow("euro prima") << "€ 100" << qint64(0);
        QTest::newRow("zeri iniziali") << "000150" << qint64(150);
        QTest::newRow("mille zeri e una cifra") << QString(1000, '0') + "7" << qint64(7);
        // A sign is read as a sign: every caller asks again for an amount below 1.
        QTest::newRow("negativo") << "-50" << qint64(-50);
        QTest::newRow("segno e spazio") << "- 5" << qint64(-5);
        QTest::newRow("piu'") << "+20" << qint64(20);
        QTest::newRow("doppio segno") << "--5" << qint64(0);
        QTest::newRow("segno dopo cifre") << "5-3" << qint64(5);
        QTest::newRow("massimo a 32 bit") << "2147483647" << qint64(2147483647);
        QTest::newRow("massimo e quattro decimi") << "2147483647.4" << qint64(2147483647);
        // 2147483647.5 rounds to the even 2147483648, which is over the 32-bit maximum and so is
        // out of scale; a minus sign keeps the sign of the result.
        QTest::newRow("arrotondato oltre") << "2147483647.5" << qint64(ImportoFuoriScala);
        QTest::newRow("appena oltre") << "2147483648" << qint64(ImportoFuoriScala);
        QTest::newRow("mille cifre") << QString(1000, '9') << qint64(ImportoFuoriScala);
        QTest::newRow("mille cifre negative")
            << "-" + QString(1000, '9') << qint64(-ImportoFuoriScala);
        // Digits far past the point still count only toward rounding, so 3.000…1 gives 3.
        QTest::newRow("molti decimali") << "3." + QString(1000, '0') + "1" << qint64(3);
    }
    void leggiImporto() {
        QFETCH(QString, testo);
        QFETCH(qint64, atteso);
        QCOMPARE(LeggiImporto(testo), atteso);
    }

    // The only change is that mode 2 is shown as mode 1 once seat 1's name is hidden; the other
    // modes pass through unchanged.
    void modoDelMessaggio_data() {
        QTest::addColumn<int>("modo");
        QTest::addColumn<bool>("nomeVisibile");
        QTest::addColumn<int>("mostrato");
        for (int modo = 1; modo <= 5; ++modo)
            QTest::addRow("modo %d, umano al tavolo", modo) << modo << true << modo;
        QTest::newRow("avviso, umano uscito") << 2 << false << 1;
        QTest::newRow("fisso, umano uscito") << 5 << false << 5;
        QTest::newRow("importo, umano uscito") << 3 << false << 3;
        QTest::newRow("domanda, umano uscito") << 4 << false << 4;
        QTest::newRow("temporaneo, umano uscito") << 1 << false << 1;
    }
    void modoDelMessaggio() {
        QFETCH(int, modo);
        QFETCH(bool, nomeVisibile);
        QFETCH(int, mostrato);
        TavoloDiProva p;
        p.t.NomeVisibile[1] = nomeVisibile;
        MostraMessaggio(p.t, QStringLiteral("Prova"), modo);
        QCOMPARE(int(p.v.Messaggi.size()), 1);
        QCOMPARE(p.v.Messaggi[0].Testo, QStringLiteral("Prova"));
        QCOMPARE(p.v.Messaggi[0].Modo, mostrato);
    }
};

QTEST_GUILESS_MAIN(TestImporto)
#include "test_importo.moc"
