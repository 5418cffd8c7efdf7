// Where a window opens again: where it was left, on a screen that still exists, within that
// screen's free area, and the text the settings file keeps it in.

#include "ImpostazioniDiProva.h"
#include "core/PosizioneFinestre.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtTest>

namespace {
// Primario and Secondo are free areas lying side by side: Secondo starts at x 1920, just where
// Primario ends.
const QRect Primario(0, 0, 1920, 1040);
const QRect Secondo(1920, 0, 2560, 1400);
} // namespace

class TestPosizioneFinestre : public QObject {
    Q_OBJECT
  private slots:
    void posizioneSicura_data() {
        QTest::addColumn<QRect>("salvata");
        QTest::addColumn<QList<QRect>>("aree");
        QTest::addColumn<QSize>("minima");
        QTest::addColumn<QRect>("attesa");
        const QList<QRect> uno{Primario};
        const QList<QRect> due{Primario, Secondo};
        QTest::newRow("sullo schermo")
            << QRect(100, 80, 1023, 723) << uno << QSize() << QRect(100, 80, 1023, 723);
        QTest::newRow("sul secondo schermo")
            << QRect(2100, 50, 1400, 900) << due << QSize() << QRect(2100, 50, 1400, 900);
        // With only Primario left, the window is expected centred on it, halves rounded down:
        // (1920 − 1023) / 2 = 448.5 gives 448, and (1040 − 723) / 2 = 158.5 gives 158.
        QTest::newRow("su uno schermo che non c'è più")
            << QRect(2100, 50, 1023, 723) << uno << QSize() << QRect(448, 158, 1023, 723);
        // The window runs from x 1700 to 2723. Only 220 of its 1023 pixels lie on Primario and 803
        // lie on Secondo, so it is expected on Secondo, pushed right to that screen's left edge at
        // 1920.
        QTest::newRow("a cavallo di due schermi, sul secondo")
            << QRect(1700, 100, 1023, 723) << due << QSize() << QRect(1920, 100, 1023, 723);
        // The window is pulled back until its right and bottom edges touch the screen's: 1920 −
        // 1023 = 897 and 1040 − 723 = 317. The size stays the same.
        QTest::newRow("oltre il bordo destro e in basso")
            << QRect(1500, 900, 1023, 723) << uno << QSize() << QRect(897, 317, 1023, 723);
        QTest::newRow("sopra e a sinistra dello schermo")
            << QRect(-200, -50, 1023, 723) << uno << QSize() << QRect(0, 0, 1023, 723);
        // A window larger than every area is shrunk to the area and placed at its corner.
        QTest::newRow("più grande dello schermo")
            << QRect(0, 0, 2046, 1446) << QList<QRect>{QRect(0, 0, 1366, 728)} << QSize()
            << QRect(0, 0, 1366, 728);
        // The minimum grows the size but keeps the saved top-left corner.
        QTest::newRow("sotto la misura minima")
            << QRect(100, 100, 200, 100) << uno << QSize(512, 362) << QRect(100, 100, 512, 362);
        // When the area is smaller than the minimum, the area wins and the minimum is not kept.
        QTest::newRow("schermo più piccolo della minima")
            << QRect(0, 0, 1023, 723) << QList<QRect>{QRect(0, 0, 400, 300)} << QSize(512, 362)
            << QRect(0, 0, 400, 300);
    }
    void posizioneSicura() {
        QFETCH(QRect, salvata);
        QFETCH(QList<QRect>, aree);
        QFETCH(QSize, minima);
        QFETCH(QRect, attesa);
        // Each row with an empty QSize as minima expects the saved size back, unless that size is
        // larger than the area.
        QCOMPARE(PosizioneSicura(salvata, aree, minima), attesa);
    }

    void testo_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<QRect>("rettangolo");
        QTest::addColumn<bool>("ingrandita");
        // The text holds x, y, width and height separated by commas, with an optional fifth field
        // "max" that marks the window as maximised.
        QTest::newRow("normale") << "10,20,800,600" << true << QRect(10, 20, 800, 600) << false;
        QTest::newRow("ingrandita")
            << "-5,0,1023,723,max" << true << QRect(-5, 0, 1023, 723) << true;
        // Spaces around the numbers are accepted.
        QTest::newRow("con spazi")
            << " 10, 20 ,800,600" << true << QRect(10, 20, 800, 600) << false;
        QTest::newRow("vuoto") << "" << false << QRect() << false;
        QTest::newRow("tre numeri") << "10,20,800" << false << QRect() << false;
        // A width of zero, words in place of numbers, any state other than "max", and a width of
        // 9999999 each make the whole text invalid.
        QTest::newRow("larghezza nulla") << "10,20,0,600" << false << QRect() << false;
        QTest::newRow("parole") << "a,b,c,d" << false << QRect() << false;
        QTest::newRow("stato ignoto") << "10,20,800,600,min" << false << QRect() << false;
        QTest::newRow("fuori misura") << "10,20,9999999,600" << false << QRect() << false;
    }
    void testo() {
        QFETCH(QString, testo);
        QFETCH(bool, valido);
        QFETCH(QRect, rettangolo);
        QFETCH(bool, ingrandita);
        const auto letta = LeggiPosizione(testo);
        QCOMPARE(letta.has_value(), valido);
        if (!letta)
            return;
        QCOMPARE(letta->Rettangolo, rettangolo);
        QCOMPARE(letta->Ingrandita, ingrandita);
        // Writing the position back to text and reading it again must give the same rectangle.
        QCOMPARE(LeggiPosizione(TestoPosizione(*letta))->Rettangolo, rettangolo);
    }

    // Through the settings file: the same place and size back; a place on no screen comes
    // back on the screen there is; a window of fixed size keeps its own size.
    void ripristino() {
        ImpostazioniDiProva file;
        const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget lasciata;
        lasciata.setMinimumSize(200, 150);
        // The window is placed 30, 40 inside the primary screen's free area, so restoring it
        // should need no correction.
        lasciata.setGeometry(QRect(schermo.topLeft() + QPoint(30, 40), QSize(400, 300)));
        RicordaFinestra(&lasciata, QStringLiteral("PROVA"));

        QWidget ripresa;
        ripresa.setMinimumSize(200, 150);
        QVERIFY(RipristinaFinestra(&ripresa, QStringLiteral("PROVA")));
        QCOMPARE(ripresa.geometry(), lasciata.geometry());
        // A name never saved gives false.
        QVERIFY(!RipristinaFinestra(&ripresa, QStringLiteral("MAI")));

        // The value is written straight into the WINDOWS group in the same text form that
        // LeggiPosizione reads. The point 50000, 40000 lies on no screen.
        ScriviImpostazione(QStringLiteral("WINDOWS"), QStringLiteral("PERSA"),
                           QStringLiteral("50000,40000,400,300"));
        QWidget persa;
        QVERIFY(RipristinaFinestra(&persa, QStringLiteral("PERSA")));
        // The window is brought inside the primary free area, and the size that already fitted is
        // kept.
        QVERIFY(schermo.contains(persa.geometry()));
        QCOMPARE(persa.size(), QSize(400, 300));

        QWidget fissa;
        fissa.setFixedSize(320, 240);
        QVERIFY(RipristinaFinestra(&fissa, QStringLiteral("PROVA")));
        // A window of fixed size takes the saved place but keeps its own 320 by 240 size, not the
        // saved 400 by 300.
        QCOMPARE(fissa.geometry(), QRect(lasciata.pos(), QSize(320, 240)));
    }
};

QTEST_MAIN(TestPosizioneFinestre)
#include "test_posizione_finestre.moc"
