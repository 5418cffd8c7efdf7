// The table window at any size: the table fits it whole, keeps its proportions and stays
// centred; a click on a card or on a command line, a card marked and a card dragged land on
// the right thing; and what it shows larger is painted larger, never enlarged. Run on a
// 1920 x 1080 screen of ratio 1 and on a 3840 x 2160 screen of ratio 2 (offscreen, with a
// screen file): the rows of a full screen run on the screen they name.

#include "ConfrontoImmagini.h"
#include "SegnalazioniRegistrate.h"
#include "TavoloDisegnato.h"
#include "table/BarraComandi.h"
#include "table/PannelloMessaggi.h"
#include "table/ScalaTavolo.h"
#include "table/Trascinamento.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>
#include <cmath>

namespace {

constexpr double LatoL = 1023;
constexpr double LatoA = 723;

// What the window should show, worked out here rather than asked of the window.
struct Attesa {
    double Fattore;
    QPointF Margine;
};

Attesa Adattata(QSize finestra) {
    const double f = std::min(finestra.width() / LatoL, finestra.height() / LatoA);
    return {f, QPointF(std::round((finestra.width() - LatoL * f) / 2),
                       std::round((finestra.height() - LatoA * f) / 2))};
}

// The middle of a table pixel, in the window.
QPoint InFinestra(const Attesa& a, QPoint tavolo) {
    return QPointF(a.Margine.x() + (tavolo.x() + 0.5) * a.Fattore,
                   a.Margine.y() + (tavolo.y() + 0.5) * a.Fattore)
        .toPoint();
}

// Mean squared step between neighbouring pixels: the sharper a picture, the more of it.
double Energia(const QImage& img) {
    const QImage g = img.convertToFormat(QImage::Format_Grayscale8);
    double somma = 0;
    for (int y = 0; y + 1 < g.height(); ++y) {
        const uchar* r0 = g.constScanLine(y);
        const uchar* r1 = g.constScanLine(y + 1);
        for (int x = 0; x + 1 < g.width(); ++x) {
            const int dx = r0[x + 1] - r0[x];
            const int dy = r1[x] - r0[x];
            somma += dx * dx + dy * dy;
        }
    }
    return somma / (double(g.width()) * g.height());
}

} // namespace

class TestTavoloScalato : public QObject {
    Q_OBJECT
    std::unique_ptr<SegnalazioniRegistrate> segnali;
    std::unique_ptr<frmMain> f;
    QList<int32_t> eseguiti;

    double Rapporto() const { return f->devicePixelRatioF(); }
    QSize SchermoInPixel() const {
        const QScreen* s = f->screen();
        return s->geometry().size() * s->devicePixelRatio();
    }

    // Sizes the window as the row says; false (and the row skipped) for a full screen that
    // is not this run's screen.
    bool Dimensiona(QSize dimensione, QSize schermoIntero) {
        if (!schermoIntero.isEmpty()) {
            if (SchermoInPixel() != schermoIntero)
                return false;
            f->ImpostaSchermoIntero(true);
            const QSize atteso = f->screen()->geometry().size();
            if (!QTest::qWaitFor([&] { return f->size() == atteso; }))
                qWarning("the window did not fill the screen");
        } else {
            f->resize(dimensione);
            if (!QTest::qWaitFor([&] { return f->size() == dimensione; }))
                qWarning("the window did not take its size");
        }
        return true;
    }

    void Dimensioni() {
        QTest::addColumn<QSize>("dimensione");
        QTest::addColumn<QSize>("schermoIntero"); // the screen in pixels, for a full screen
        QTest::newRow("1x") << QSize(1023, 723) << QSize();
        QTest::newRow("1,37x") << QSize(1402, 991) << QSize();
        QTest::newRow("2x") << QSize(2046, 1446) << QSize();
        QTest::newRow("stretta e alta") << QSize(600, 900) << QSize();
        QTest::newRow("larga e bassa") << QSize(1700, 723) << QSize();
        QTest::newRow("schermo intero 1920x1080") << QSize() << QSize(1920, 1080);
        QTest::newRow("schermo intero 3840x2160 a rapporto 2") << QSize() << QSize(3840, 2160);
    }

  private slots:
    void init() {
        segnali = std::make_unique<SegnalazioniRegistrate>();
        f = FinestraSenzaPartita();
        PreparaCambio(*f);
        eseguiti.clear();
        f->Tool->Esegui = [this](Tavolo&, int32_t codice) { eseguiti << codice; };
    }
    void cleanup() {
        f.reset();
        segnali.reset();
    }

    // The whole table in the window, at one factor both ways, centred, touching two
    // opposite edges; its pictures painted at the scale that factor asks of this screen.
    void adatta_data() { Dimensioni(); }
    void adatta() {
        QFETCH(QSize, dimensione);
        QFETCH(QSize, schermoIntero);
        if (!Dimensiona(dimensione, schermoIntero))
            QSKIP("a full screen of another run");
        const QSize w = f->size();
        const Attesa a = Adattata(w);
        QVERIFY(std::abs(f->Scala().Fattore() - a.Fattore) < 1e-9);
        const QRect tavolo = f->Scala().Finestra(QRect(0, 0, 1023, 723));
        QVERIFY(f->rect().contains(tavolo));
        const int sinistra = tavolo.left();
        const int destra = w.width() - 1 - tavolo.right();
        const int alto = tavolo.top();
        const int basso = w.height() - 1 - tavolo.bottom();
        QVERIFY2(std::abs(sinistra - destra) <= 1 && std::abs(alto - basso) <= 1,
                 qPrintable(QStringLiteral("margins %1 %2 %3 %4")
                                .arg(sinistra)
                                .arg(destra)
                                .arg(alto)
                                .arg(basso)));
        QVERIFY(std::min(sinistra + destra, alto + basso) <= 1);
        QVERIFY(std::abs(double(tavolo.width()) / tavolo.height() - LatoL / LatoA) < 0.005);
        // The controls go with the table.
        const QRect barra = f->Tool->geometry();
        QVERIFY(std::abs(barra.x() - (a.Margine.x() + 645 * a.Fattore)) <= 1);
        QVERIFY(std::abs(barra.y() - (a.Margine.y() + 560 * a.Fattore)) <= 1);
        QVERIFY(std::abs(barra.width() - 218 * a.Fattore) <= 1);
        const double pixel = a.Fattore * Rapporto();
        QCOMPARE(f->ScalaFigure(), std::clamp(int(std::ceil(pixel - 0.01)), 1, 4));
        QVERIFY(f->ScalaFigure() >= pixel - 0.01);
    }

    // Where the player clicks is what is hit: a command line, a card marked, a card dragged.
    void mouse_data() { Dimensioni(); }
    void mouse() {
        QFETCH(QSize, dimensione);
        QFETCH(QSize, schermoIntero);
        if (!Dimensiona(dimensione, schermoIntero))
            QSKIP("a full screen of another run");
        const Attesa a = Adattata(f->size());

        // The second line, "Servito", in the middle of its text.
        const QPoint riga = InFinestra(a, QPoint(645 + 7 + 99, 560 + 31 + 11));
        QCOMPARE(f->childAt(riga), static_cast<QWidget*>(f->Tool->Comando[1]));
        QTest::mouseClick(f->Tool->Comando[1], Qt::LeftButton, {},
                          f->Tool->Comando[1]->mapFrom(f.get(), riga));
        QCOMPARE(eseguiti, QList<int32_t>{13});

        // The card at position 1 dropped with its left edge on the fifth: it goes last.
        const QPoint da = InFinestra(a, SuCarta(1));
        const QPoint a5 = InFinestra(a, SuCarta(1) + QPoint(100 + 20, 17));
        QTest::mousePress(f.get(), Qt::LeftButton, {}, da);
        QTest::mouseMove(f.get(), (da + a5) / 2);
        QTest::mouseMove(f.get(), a5);
        QVERIFY(f->Presa->InCorso());
        QTest::mouseRelease(f.get(), Qt::LeftButton, {}, a5);
        QCOMPARE(TestoMano(f->T, 1), QStringLiteral("8q 9f 10p Rc 7c"));

        // The right button on the visible strip of the second card marks that card.
        QTest::mouseClick(f.get(), Qt::RightButton, {}, InFinestra(a, SuCarta(2, QPoint(3, 100))));
        for (int p = 1; p <= 5; ++p)
            QCOMPARE(f->T.Carte[f->T.Mani[1][p]].Stato,
                     int32_t(p == 2 ? StatoFacciaSelezionata : StatoFaccia));
        // A click on the felt beside the table marks nothing and drags nothing.
        if (a.Margine.x() >= 2 || a.Margine.y() >= 2) {
            QTest::mouseClick(f.get(), Qt::RightButton, {}, QPoint(1, 1));
            QCOMPARE(TestoMano(f->T, 1), QStringLiteral("8q 9f 10p Rc 7c"));
        }
    }

    // Larger is painted, not enlarged: the window's table reduced to the size shown at 1x
    // (at this screen's ratio) matches it, and it has detail of its own that the 1x table
    // enlarged to its size lacks.
    void nitidezza_data() { Dimensioni(); }
    void nitidezza() {
        QFETCH(QSize, dimensione);
        QFETCH(QSize, schermoIntero);
        // The 1x table, and the same hands and bar, as the reference.
        const QImage uno = f->grab(QRect(0, 0, 1023, 723)).toImage();
        if (!Dimensiona(dimensione, schermoIntero))
            QSKIP("a full screen of another run");
        const Attesa a = Adattata(f->size());
        if (a.Fattore < 1.2)
            QSKIP("no larger than 1x");
        const QRect tavolo = f->Scala().Finestra(QRect(0, 0, 1023, 723));
        const QImage grande = f->grab(tavolo).toImage();
        QVERIFY(grande.width() > uno.width() * 1.2);
        const QImage ridotta =
            grande.scaled(uno.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double differenza = DifferenzaMedia(ridotta, uno);
        QVERIFY2(differenza < 4.0, qPrintable(QString::number(differenza)));
        const QImage ingrandita =
            uno.scaled(grande.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double propria = Energia(grande);
        const double presa = Energia(ingrandita);
        QVERIFY2(propria > presa * 1.25,
                 qPrintable(QStringLiteral("%1 against %2").arg(propria).arg(presa)));
    }

    // A table pixel's point in the window maps back to that pixel (the pointer held in a
    // drag's band is put there), and every window pixel over the table maps to the pixel
    // it shows.
    void andataERitorno_data() {
        QTest::addColumn<QSize>("finestra");
        QTest::newRow("1x") << QSize(1023, 723);
        QTest::newRow("1,37x") << QSize(1402, 991);
        QTest::newRow("1,49x a schermo intero") << QSize(1920, 1080);
        QTest::newRow("2x con margini") << QSize(2100, 1500);
        QTest::newRow("2,99x") << QSize(3056, 2160);
    }
    void andataERitorno() {
        QFETCH(QSize, finestra);
        const ScalaTavolo s(finestra);
        for (int y = 0; y < 723; y += 7) {
            for (int x = 0; x < 1023; x += 3) {
                const QPoint p(x, y);
                if (s.Tavolo(QPointF(s.Finestra(p))) != p)
                    QFAIL(qPrintable(QStringLiteral("%1,%2 comes back as %3,%4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(s.Tavolo(QPointF(s.Finestra(p))).x())
                                         .arg(s.Tavolo(QPointF(s.Finestra(p))).y())));
            }
        }
        // A card's rectangle in the window covers the card and no more than the pixel its
        // rounded edges share with the felt beside it.
        const QRect carta(423, 535, 78, 122);
        const QRect coperto = s.TavoloCoperto(s.Finestra(carta));
        QVERIFY(coperto.contains(carta));
        QVERIFY(carta.adjusted(-1, -1, 1, 1).contains(coperto));
    }

    // The size changes while a card is held: the held card keeps its pictures until it is
    // dropped, then the table is painted afresh at the new size's scale.
    void ridimensionataDuranteUnaPresa() {
        const int prima = f->ScalaFigure();
        QTest::mousePress(f.get(), Qt::LeftButton, {}, SuCarta(2));
        QVERIFY(f->Presa->InCorso());
        f->resize(f->size() * 2);
        QTRY_COMPARE(f->size(), frmMain::Dimensione * 2);
        QCOMPARE(f->ScalaFigure(), prima);
        const Attesa a = Adattata(f->size());
        const QPoint dove = InFinestra(a, SuCarta(2) + QPoint(75, 0));
        QTest::mouseMove(f.get(), dove);
        QTest::mouseRelease(f.get(), Qt::LeftButton, {}, dove);
        QVERIFY(!f->Presa->InCorso());
        QCOMPARE(TestoMano(f->T, 1), QStringLiteral("7c 9f 10p 8q Rc"));
        QVERIFY(f->ScalaFigure() > prima);
        QCOMPARE(f->Finestra.Immagine.devicePixelRatio(), qreal(f->ScalaFigure()));
        QCOMPARE(f->Pittore->D.devicePixelRatio(), qreal(f->ScalaFigure()));
    }

    // F11 puts the table full screen and back to the size it had; Escape is still the
    // request to leave, full screen or not.
    void schermoIntero() {
        QSignalSpy richieste(f.get(), &frmMain::SchermoInteroRichiesto);
        f->resize(1200, 850);
        QTRY_COMPARE(f->size(), QSize(1200, 850));
        QTest::keyClick(f.get(), Qt::Key_F11);
        QTRY_VERIFY(f->isFullScreen());
        QTRY_COMPARE(f->size(), f->screen()->geometry().size());
        QCOMPARE(richieste.count(), 1);
        QCOMPARE(richieste.at(0).at(0).toBool(), true);
        // The question waits inside the key press: it is answered from the event loop.
        bool chiestoAdIntero = false;
        Poi(50, [&] {
            chiestoAdIntero = f->frameMessage->Aperto() && f->isFullScreen();
            f->frameMessage->Annulla->click();
        });
        QTest::keyClick(f.get(), Qt::Key_Escape);
        QVERIFY(chiestoAdIntero);
        QVERIFY(!f->frameMessage->Aperto());
        QVERIFY(!f->T.AbbandonoRichiesto);
        f->setFocus();
        QTest::keyClick(f.get(), Qt::Key_F11);
        QTRY_VERIFY(!f->isFullScreen());
        QTRY_COMPARE(f->size(), QSize(1200, 850));
        QCOMPARE(richieste.count(), 2);
        QCOMPARE(richieste.at(1).at(0).toBool(), false);
    }

    // A screen smaller than the table: placed from the bank, the window takes the screen's
    // free area at most, and the table shrinks to fit it.
    void maiPiuGrandeDelloSchermo() {
        auto g = std::make_unique<frmMain>(frmMain::Procedura{}, SorteDiProva());
        const QRect libero = g->screen()->availableGeometry();
        g->resize(libero.size() + QSize(300, 300));
        g->PosizionaDallaBanca(0, 0);
        QVERIFY(libero.contains(g->geometry()));
        g->T.PartitaAvviata = true;
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.get()));
        QVERIFY(g->Scala().Finestra(QRect(0, 0, 1023, 723)).width() <= libero.width());
    }
};

QTEST_MAIN(TestTavoloScalato)
#include "test_tavolo_scalato.moc"
