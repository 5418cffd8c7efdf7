// Dragging a card of the human's hand with real mouse events on the table window: the card
// follows the pointer without ever leaving a stray pixel, stays in its band, lands where
// its left edge was dropped, and survives the game redrawing the hand meanwhile.

#include "SegnalazioniRegistrate.h"
#include "TavoloDisegnato.h"
#include "table/BarraComandi.h"
#include "table/PannelloMessaggi.h"
#include "table/Trascinamento.h"

#include <QLabel>
#include <QtTest>
#include <algorithm>

namespace {
// The band of the dragged card's top-left corner around the hand at (423, 535).
constexpr int SinistraMin = 423 - 18;
constexpr int SinistraMax = 423 + 136;
constexpr int AltoMin = 535 - 45;
constexpr int AltoMax = 535 + 45;
} // namespace

class TestTrascinamento : public QObject {
    Q_OBJECT
    std::unique_ptr<SegnalazioniRegistrate> segnali;
    std::unique_ptr<frmMain> f;

    Tavolo& t() { return f->T; }
    Trascinamento& presa() { return *f->Presa; }

    void Premi(QPoint p, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mousePress(f.get(), b, {}, p);
    }
    void Muovi(QPoint p) { QTest::mouseMove(f.get(), p); }
    void Rilascia(QPoint p, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseRelease(f.get(), b, {}, p);
    }

    void VerificaSollevata(int n, const char* quando) {
        const QImage attesa =
            TavoloConCartaSollevata(t(), n, QPoint(presa().UltimaX, presa().UltimaY));
        const QString d = Differenza(f->Finestra.Immagine, attesa);
        QVERIFY2(d.isEmpty(), qPrintable(QString::fromLatin1(quando) + ": " + d));
    }
    void VerificaDaCapo(const char* quando) {
        const QString d = Differenza(f->Finestra.Immagine, TavoloDaCapo(t()));
        QVERIFY2(d.isEmpty(), qPrintable(QString::fromLatin1(quando) + ": " + d));
    }

  private slots:
    void init() {
        segnali = std::make_unique<SegnalazioniRegistrate>();
        f = FinestraSenzaPartita();
        PreparaCambio(*f);
    }
    void cleanup() {
        f.reset();
        segnali.reset();
    }

    // The window's image has the screen's scale: run with QT_SCALE_FACTOR=2, every drag
    // below moves the card over an image of twice the pixels each way.
    void scalaDellImmagine() {
        const int scala = std::max(1, qEnvironmentVariableIntValue("QT_SCALE_FACTOR"));
        QCOMPARE(f->Finestra.Immagine.size(), frmMain::Dimensione * scala);
        QCOMPARE(f->Finestra.Immagine.devicePixelRatio(), qreal(scala));
        QCOMPARE(f->Pittore->D.size(), QSize(LarghezzaCarta, AltezzaCarta) * scala);
    }

    // Every pointer position of a row is checked: the window shows the table with the hand
    // drawn without the card and the card over it exactly where it is said to be; after
    // the drop, exactly the table drawn afresh.
    void disegno_data() {
        QTest::addColumn<int>("posizione");
        QTest::addColumn<QList<QPoint>>("spostamenti"); // from the press
        QTest::newRow("passi di un pixel")
            << 3 << QList<QPoint>{{1, 0}, {2, 1}, {2, 2}, {1, 3}, {0, 3}, {-1, 2}, {-1, 1}, {0, 0}};
        QTest::newRow("diagonali nei quattro quadranti")
            << 2 << QList<QPoint>{{12, 9},  {30, -14}, {7, 20},   {-25, -3}, {-25, -3}, {0, 40},
                                  {40, 40}, {40, 0},   {-3, -44}, {60, 30},  {-40, 30}, {-70, -30}};
        QTest::newRow("salti di 78 pixel e oltre")
            << 3 << QList<QPoint>{{78, 0},   {0, 0},   {-68, 0}, {10, 0},   {-68, 20},
                                  {86, -45}, {-68, 0}, {86, 45}, {-68, -45}};
        QTest::newRow("fuori dalla fascia")
            << 1 << QList<QPoint>{{400, 300}, {-400, -300}, {-400, 300}, {400, -300}, {30, 10}};
        QTest::newRow("di nuovo al punto di partenza")
            << 5 << QList<QPoint>{{-30, 20}, {-5, -5}, {0, 0}, {0, 0}};
        QTest::newRow("verticale e orizzontale")
            << 4 << QList<QPoint>{{0, 30}, {0, -30}, {20, -30}, {-20, -30}, {-20, 45}};
    }
    void disegno() {
        QFETCH(int, posizione);
        QFETCH(QList<QPoint>, spostamenti);
        const int n = t().Mani[1][posizione];
        const QPoint presa0 = SuCarta(posizione);
        const QPoint angolo0 = AngoloMano + QPoint((posizione - 1) * PassoCarte, 0);
        Premi(presa0);
        QVERIFY(presa().InCorso());
        VerificaSollevata(n, "al prelievo");
        for (const QPoint& d : spostamenti) {
            Muovi(presa0 + d);
            // The card never leaves its band, however far the pointer goes.
            QCOMPARE(presa().UltimaX, std::clamp(angolo0.x() + d.x(), SinistraMin, SinistraMax));
            QCOMPARE(presa().UltimaY, std::clamp(angolo0.y() + d.y(), AltoMin, AltoMax));
            VerificaSollevata(n, qPrintable(QString("a %1,%2").arg(d.x()).arg(d.y())));
        }
        Rilascia(presa0 + spostamenti.last());
        QVERIFY(!presa().InCorso());
        VerificaDaCapo("dopo il rilascio");
        QCOMPARE(segnali->Beeps, 0);
    }

    // The card goes right after the card its left edge is dropped on.
    void rilascio_data() {
        QTest::addColumn<int>("da");
        QTest::addColumn<int>("bordo"); // the left edge's x when dropped
        QTest::addColumn<QString>("mano");
        QTest::newRow("2 su 4") << 2 << 423 + 75 + 12 << "7c 9f 10p 8q Rc";
        QTest::newRow("2 su 2") << 2 << 423 + 25 + 5 << "7c 8q 9f 10p Rc";
        QTest::newRow("2 su 1") << 2 << 423 + 1 << "7c 8q 9f 10p Rc";
        QTest::newRow("2 a sinistra della mano") << 2 << 423 - 10 << "8q 7c 9f 10p Rc";
        QTest::newRow("2 sul bordo sinistro") << 2 << 423 << "8q 7c 9f 10p Rc";
        QTest::newRow("5 su 1") << 5 << 423 + 12 << "7c Rc 8q 9f 10p";
        QTest::newRow("1 su 5") << 1 << 423 + 100 + 20 << "8q 9f 10p Rc 7c";
        QTest::newRow("4 oltre la destra") << 4 << 900 << "7c 8q 9f Rc 10p";
    }
    void rilascio() {
        QFETCH(int, da);
        QFETCH(int, bordo);
        QFETCH(QString, mano);
        const QPoint p0 = SuCarta(da);
        const QPoint p1 = p0 + QPoint(bordo - (AngoloMano.x() + (da - 1) * PassoCarte), 17);
        Premi(p0);
        Muovi((p0 + p1) / 2);
        Muovi(p1);
        Rilascia(p1);
        QCOMPARE(TestoMano(t(), 1), mano);
        for (int p = 1; p <= 5; ++p)
            QCOMPARE(f->Pittore->XCarta(1, p), AngoloMano.x() + (p - 1) * PassoCarte);
        VerificaDaCapo("dopo il rilascio");
    }

    void segnataRestaSegnata() {
        QTest::mouseClick(f.get(), Qt::RightButton, {}, SuCarta(2));
        QCOMPARE(t().Carte[t().Mani[1][2]].Stato, int32_t(StatoFacciaSelezionata));
        const int n = t().Mani[1][2];
        const QPoint p0 = SuCarta(2);
        Premi(p0);
        Muovi(p0 + QPoint(60, -10));
        // Held, it shows darkened, and the table state still has it marked.
        VerificaSollevata(n, "durante il trascinamento");
        QCOMPARE(t().Carte[n].Stato, int32_t(StatoFacciaSelezionata));
        Rilascia(p0 + QPoint(60, -10));
        QCOMPARE(TestoMano(t(), 1), QStringLiteral("7c 9f 10p 8q Rc"));
        QCOMPARE(t().Carte[n].Stato, int32_t(StatoFacciaSelezionata));
        QCOMPARE(f->Tool->Comando[0]->text(), QStringLiteral("Cambio una carta"));
        VerificaDaCapo("dopo il rilascio");
    }

    void pressioneDuranteIlTrascinamento_data() {
        QTest::addColumn<int>("pulsante");
        QTest::addColumn<QPoint>("dove");
        QTest::newRow("destro sulla mano") << int(Qt::RightButton) << SuCarta(4);
        QTest::newRow("centrale sul feltro") << int(Qt::MiddleButton) << QPoint(100, 100);
    }
    void pressioneDuranteIlTrascinamento() {
        QFETCH(int, pulsante);
        QFETCH(QPoint, dove);
        const QPoint fuori = f->pos();
        Premi(SuCarta(3));
        Muovi(SuCarta(3) + QPoint(30, 0));
        Premi(dove, Qt::MouseButton(pulsante));
        QCOMPARE(segnali->Beeps, 1);
        Rilascia(dove, Qt::MouseButton(pulsante));
        // Neither a mark nor a window move: the drag goes on and ends with the left button.
        QVERIFY(presa().InCorso());
        QCOMPARE(f->pos(), fuori);
        QCOMPARE(t().Carte[t().Mani[1][4]].Stato, int32_t(StatoFaccia));
        Rilascia(SuCarta(3) + QPoint(30, 0));
        QVERIFY(!presa().InCorso());
        QCOMPARE(TestoMano(t(), 1), QStringLiteral("7c 8q 10p 9f Rc"));
        QCOMPARE(segnali->Beeps, 1);
    }

    // Where the platform lets a program place the pointer it is held where the card stops;
    // the leave request and the drop free it.
    void puntatoreTrattenuto() {
        QList<QPoint> tenuto;
        presa().TieniPuntatore = [&](QPoint p) { tenuto << p; };
        const QPoint p0 = SuCarta(1);
        Premi(p0);
        Muovi(p0 + QPoint(40, 20));
        QVERIFY(tenuto.isEmpty());
        Muovi(p0 + QPoint(300, 20));
        Muovi(p0 + QPoint(-50, -200));
        // The pointer back at the same place of the card, the card at the band's edge.
        QCOMPARE(tenuto, (QList<QPoint>{p0 + QPoint(136, 20), p0 + QPoint(-18, -45)}));
        QVERIFY(presa().PuntatoreTrattenuto());

        // Escape asks to leave; the question frees the pointer while the card stays held.
        // Answered with a key: a click elsewhere would be a second press during the drag.
        QString domanda;
        Poi(0, [&] {
            domanda = f->frameMessage->frameMessageTesto->text();
            QTest::keyClick(f.get(), Qt::Key_Escape);
        });
        QTest::keyClick(f.get(), Qt::Key_Escape);
        QVERIFY(domanda.startsWith(QStringLiteral("Vuoi veramente terminare la partita?")));
        QVERIFY(!t().AbbandonoRichiesto);
        QVERIFY(presa().InCorso());
        QVERIFY(!presa().PuntatoreTrattenuto());
        tenuto.clear();
        Muovi(p0 + QPoint(400, 0));
        QVERIFY(tenuto.isEmpty());
        QCOMPARE(presa().UltimaX, SinistraMax);
        Rilascia(p0 + QPoint(400, 0));
        QCOMPARE(TestoMano(t(), 1), QStringLiteral("8q 9f 10p Rc 7c"));

        // Free after the drop; held again by the next drag.
        QTest::mouseMove(f.get(), QPoint(10, 10));
        QVERIFY(tenuto.isEmpty());
        Premi(SuCarta(2));
        Muovi(SuCarta(2) + QPoint(0, 100));
        QCOMPARE(tenuto.size(), 1);
        Rilascia(SuCarta(2) + QPoint(0, 100));
        QVERIFY(!presa().PuntatoreTrattenuto());
    }

    // The game goes on while a card is held and may redraw or take away the human's hand.
    void laPartitaProsegue_data() {
        QTest::addColumn<QString>("cambiamento");
        QTest::addColumn<bool>("restaInMano"); // the card is still held afterwards
        QTest::addColumn<QString>("manoFinale");
        QTest::newRow("confronto delle mani") << "scoperte" << true << "7c 9f 10p 8q Rc";
        QTest::newRow("carte girate per il cambio") << "coperte" << true << "7c 9f 10p 8q Rc";
        QTest::newRow("mano scoperta dopo il cambio")
            << "non in gioco" << false << "7c 8q 9f 10p Rc";
        QTest::newRow("carta sostituita") << "sostituita" << false << "7c Dp 9f 10p Rc";
        QTest::newRow("fine della mano") << "tolta" << false << "7c 8q 9f 10p Rc";
    }
    void laPartitaProsegue() {
        QFETCH(QString, cambiamento);
        QFETCH(bool, restaInMano);
        QFETCH(QString, manoFinale);
        const int n = t().Mani[1][2];
        const QPoint p0 = SuCarta(2);
        const QPoint p1 = p0 + QPoint(62, -20);
        Premi(p0);
        Muovi(p1);

        if (cambiamento == QLatin1String("scoperte")) {
            for (int posto = 2; posto <= 4; ++posto) {
                for (int p = 1; p <= 5; ++p)
                    t().Carte[t().Mani[posto][p]].Stato = StatoFaccia;
                f->Vista.DisegnaMano(posto);
            }
            f->Vista.DisegnaMano(1);
        } else if (cambiamento == QLatin1String("coperte")) {
            for (int p = 1; p <= 5; ++p)
                t().Carte[t().Mani[1][p]].Stato = StatoDorso;
            f->Vista.DisegnaMano(1);
        } else if (cambiamento == QLatin1String("non in gioco")) {
            t().CarteInGioco = false;
            f->Vista.DisegnaMano(1);
        } else if (cambiamento == QLatin1String("sostituita")) {
            // Drawn in its place, back up.
            t().Carte[25] = CartaDaTesto(QStringLiteral("Dp"));
            t().Carte[25].Stato = StatoDorso;
            t().Mani[1][2] = 25;
            f->Vista.DisegnaMano(1);
        } else {
            for (int k = 1; k <= 32; ++k)
                t().Carte[k].Stato = StatoNonDisegnata;
            for (int posto = 1; posto <= 4; ++posto)
                f->Vista.Evento(Di(TipoEvento::ManoTolta, posto));
        }

        QCOMPARE(presa().InCorso(), restaInMano);
        if (restaInMano) {
            VerificaSollevata(n, "dopo il ridisegno");
            Muovi(p1 + QPoint(-3, 8));
            VerificaSollevata(n, "mosso dopo il ridisegno");
        } else {
            VerificaDaCapo("dopo la fine del trascinamento");
        }
        Rilascia(p1 + QPoint(-3, 8));
        QCOMPARE(TestoMano(t(), 1), manoFinale);
        // No card of another hand or of the past one comes back with the release.
        VerificaDaCapo("dopo il rilascio");
        QCOMPARE(segnali->Beeps, 0);
    }

    // Should the hand change under a held card without being redrawn, the drop puts no
    // card into the hand that is no longer in it.
    void rilascioDiUnaCartaNonPiuInMano() {
        const QPoint p0 = SuCarta(2);
        Premi(p0);
        Muovi(p0 + QPoint(60, 0));
        t().Carte[25] = CartaDaTesto(QStringLiteral("Dp"));
        t().Carte[25].Stato = StatoFaccia;
        t().Mani[1][2] = 25;
        Rilascia(p0 + QPoint(60, 0));
        QCOMPARE(TestoMano(t(), 1), QStringLiteral("7c Dp 9f 10p Rc"));
        VerificaDaCapo("dopo il rilascio");
    }
};

QTEST_MAIN(TestTrascinamento)
#include "test_trascinamento.moc"
