// Where the table window opens: beside the bank window, never off the screen.

#include "table/Posizionamento.h"

#include <QtTest>

class TestPosizionamento : public QObject {
    Q_OBJECT
  private slots:
    void posizione_data() {
        QTest::addColumn<QPoint>("banca"); // twips
        QTest::addColumn<QRect>("schermo");
        QTest::addColumn<QPoint>("tavolo");
        const QRect schermo(0, 0, 1280, 1024);
        // 1023 x 723 on 1280 x 1024: left 0..257, top 0..301.
        QTest::newRow("dentro") << QPoint(1672 + 100 * 15, 922 + 50 * 15) << schermo
                                << QPoint(100, 50);
        QTest::newRow("bordo sinistro") << QPoint(1000, 922 + 50 * 15) << schermo << QPoint(0, 50);
        QTest::newRow("bordo superiore") << QPoint(1672 + 100 * 15, 0) << schermo << QPoint(100, 0);
        QTest::newRow("bordo destro") << QPoint(1672 + 900 * 15, 922) << schermo << QPoint(257, 0);
        QTest::newRow("bordo inferiore")
            << QPoint(1672, 922 + 700 * 15) << schermo << QPoint(0, 301);
        QTest::newRow("esattamente a filo")
            << QPoint(1672 + 257 * 15, 922 + 301 * 15) << schermo << QPoint(257, 301);
        QTest::newRow("frazione di pixel")
            << QPoint(1672 + 100 * 15 + 14, 922 + 14) << schermo << QPoint(100, 0);
        // A screen whose usable area does not start at the origin (a panel on the left
        // and at the top).
        const QRect spostato(64, 32, 1216, 992);
        QTest::newRow("sotto il pannello") << QPoint(0, 0) << spostato << QPoint(64, 32);
        QTest::newRow("oltre il bordo destro spostato")
            << QPoint(1672 + 2000 * 15, 922 + 2000 * 15) << spostato
            << QPoint(64 + 1216 - 1023, 32 + 992 - 723);
    }
    void posizione() {
        QFETCH(QPoint, banca);
        QFETCH(QRect, schermo);
        QFETCH(QPoint, tavolo);
        QCOMPARE(PosizioneTavolo(banca.x(), banca.y(), QSize(1023, 723), schermo), tavolo);
    }
};

QTEST_GUILESS_MAIN(TestPosizionamento)
#include "test_posizionamento.moc"
