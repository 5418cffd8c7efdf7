// The mouse on the table with real events: marking cards for the draw with the right
// button or a double click and the command lines that follow the number marked; presses
// that must do nothing or only beep; moving the window by its felt.

#include "SegnalazioniRegistrate.h"
#include "TavoloDisegnato.h"
#include "game/Mazzo.h"
#include "table/BarraComandi.h"
#include "table/EtichetteTavolo.h"
#include "table/MouseTavolo.h"
#include "table/Stile.h"
#include "table/Trascinamento.h"

#include <QLabel>
#include <QtTest>

namespace {
const QColor TestoAmmesso(Qt::white);
const QColor SfondoAmmesso(0, 128, 0);
const QColor TestoNonAmmesso(170, 89, 0);
const QColor SfondoNonAmmesso(128, 64, 0);
} // namespace

class TestMouseTavolo : public QObject {
    Q_OBJECT
    std::unique_ptr<SegnalazioniRegistrate> segnali;
    std::unique_ptr<frmMain> f;

    Tavolo& t() { return f->T; }

    // A real double click: press, release, the second press as a double click, release.
    void DoppioClic(QPoint p) {
        QTest::mousePress(f.get(), Qt::LeftButton, {}, p);
        QTest::mouseRelease(f.get(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(f.get(), Qt::LeftButton, {}, p);
        QTest::mouseRelease(f.get(), Qt::LeftButton, {}, p);
    }

    QString Segnate() {
        QString s;
        for (int p = 1; p <= 5; ++p)
            if (t().Carte[t().Mani[1][p]].Stato == StatoFacciaSelezionata)
                s += QString::number(p);
        return s;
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

    // "d3" right click on position 3, "c3" double click on it.
    void marcatura_data() {
        QTest::addColumn<QStringList>("gesti");
        QTest::addColumn<QString>("segnate");
        QTest::addColumn<QString>("didascalia");
        QTest::addColumn<int>("codice0");
        QTest::addColumn<int>("codice1");
        QTest::newRow("nessuna, segnata e tolta") << QStringList{"d2", "c2"} << ""
                                                  << "Selezionare carte..." << -12 << 13;
        QTest::newRow("una") << QStringList{"d3"} << "3"
                             << "Cambio una carta" << 12 << -13;
        QTest::newRow("una col doppio clic") << QStringList{"c5"} << "5"
                                             << "Cambio una carta" << 12 << -13;
        QTest::newRow("due") << QStringList{"d1", "c2"} << "12"
                             << "Cambio due carte" << 12 << -13;
        QTest::newRow("tre") << QStringList{"c1", "c3", "d5"} << "135"
                             << "Cambio tre carte" << 12 << -13;
        QTest::newRow("quattro") << QStringList{"d1", "d2", "c3", "c4"} << "1234"
                                 << "Cambio quattro carte" << 12 << -13;
        QTest::newRow("cinque") << QStringList{"d1", "d2", "d3", "c4", "c5"} << "12345"
                                << "Selezione non valida" << -12 << -13;
        QTest::newRow("cinque, poi una tolta")
            << QStringList{"d1", "d2", "d3", "c4", "c5", "d4"} << "1235"
            << "Cambio quattro carte" << 12 << -13;
    }
    void marcatura() {
        QFETCH(QStringList, gesti);
        QFETCH(QString, segnate);
        QFETCH(QString, didascalia);
        QFETCH(int, codice0);
        QFETCH(int, codice1);
        for (const QString& g : gesti) {
            const QPoint p = SuCarta(g.mid(1).toInt());
            if (g.startsWith(QLatin1Char('d')))
                QTest::mouseClick(f.get(), Qt::RightButton, {}, p);
            else
                DoppioClic(p);
        }
        QCOMPARE(Segnate(), segnate);
        QCOMPARE(t().Comando[0].Codice, codice0);
        QCOMPARE(t().Comando[1].Codice, codice1);
        QLabel* const* riga = f->Tool->Comando.data();
        QCOMPARE(riga[0]->text(), didascalia);
        QCOMPARE(riga[1]->text(), QStringLiteral("Servito"));
        for (int i = 0; i < 2; ++i) {
            const bool ammessa = t().Comando[i].Codice > 0;
            QCOMPARE(ColoreTesto(riga[i]), ammessa ? TestoAmmesso : TestoNonAmmesso);
            QCOMPARE(ColoreSfondo(riga[i]), ammessa ? SfondoAmmesso : SfondoNonAmmesso);
        }
        QCOMPARE(ColoreTesto(riga[2]), TestoNonAmmesso);
        QCOMPARE(ColoreSfondo(riga[2]), SfondoNonAmmesso);
        // The marked cards show darkened, the order is untouched by the clicks' drags.
        QCOMPARE(TestoMano(t(), 1), QStringLiteral("7c 8q 9f 10p Rc"));
        const QString d = Differenza(f->Finestra.Immagine, TavoloDaCapo(t()));
        QVERIFY2(d.isEmpty(), qPrintable(d));
        QCOMPARE(segnali->Beeps, 0);
    }

    // Presses in the hand that must change nothing; some beep.
    void pressioniRifiutate_data() {
        QTest::addColumn<bool>("carteInGioco");
        QTest::addColumn<bool>("cambio");
        QTest::addColumn<int>("turno");
        QTest::addColumn<int>("vuota"); // position left without a card, 0 none
        QTest::addColumn<QString>("gesto");
        QTest::addColumn<int>("beep");
        QTest::newRow("sinistro all'inizio della mano") << false << false << 2 << 0 << "s" << 0;
        QTest::newRow("destro all'inizio della mano") << false << true << 1 << 0 << "d" << 0;
        QTest::newRow("doppio clic all'inizio della mano") << false << true << 1 << 0 << "c" << 0;
        QTest::newRow("destro fuori dal cambio") << true << false << 1 << 0 << "d" << 1;
        QTest::newRow("destro nel turno di un altro") << true << true << 3 << 0 << "d" << 1;
        QTest::newRow("centrale nel cambio") << true << true << 1 << 0 << "m" << 1;
        QTest::newRow("sinistro su un posto vuoto") << true << true << 1 << 3 << "s" << 1;
        QTest::newRow("destro su un posto vuoto") << true << true << 1 << 3 << "d" << 1;
        QTest::newRow("doppio clic fuori dal cambio") << true << false << 1 << 0 << "c" << 0;
        QTest::newRow("doppio clic nel turno di un altro") << true << true << 4 << 0 << "c" << 0;
    }
    void pressioniRifiutate() {
        QFETCH(bool, carteInGioco);
        QFETCH(bool, cambio);
        QFETCH(int, turno);
        QFETCH(int, vuota);
        QFETCH(QString, gesto);
        QFETCH(int, beep);
        t().CarteInGioco = carteInGioco;
        t().CambioInCorso = cambio;
        t().Turno = static_cast<int16_t>(turno);
        if (vuota) {
            t().Mani[1][vuota] = 0;
            f->Vista.DisegnaMano(1);
        }
        const QImage prima = f->Finestra.Immagine.copy();
        const QPoint finestra = f->pos();
        const QPoint p = SuCarta(3);
        if (gesto == QLatin1String("c")) {
            DoppioClic(p);
        } else {
            const Qt::MouseButton b = gesto == QLatin1String("s")   ? Qt::LeftButton
                                      : gesto == QLatin1String("d") ? Qt::RightButton
                                                                    : Qt::MiddleButton;
            QTest::mousePress(f.get(), b, {}, p);
            QVERIFY(!f->Presa->InCorso());
            QTest::mouseMove(f.get(), p + QPoint(30, 20));
            QTest::mouseRelease(f.get(), b, {}, p + QPoint(30, 20));
        }
        QCOMPARE(segnali->Beeps, beep);
        QCOMPARE(Segnate(), QString());
        QCOMPARE(f->Tool->Comando[0]->text(), QStringLiteral("Selezionare carte..."));
        // Nothing picked up, nothing redrawn, and a press in the hand never moves the window.
        QVERIFY(f->Finestra.Immagine == prima);
        QCOMPARE(f->pos(), finestra);
        QVERIFY(!f->Mouse->SpostaFinestra);
    }

    // Once "Cambio ..." is chosen the marks are frozen until the new hand is shown: a mark
    // added or taken back while the hand turns over changes neither which cards go nor the
    // hand turning face up at the end. "d5" right click on position 5, "c5" double click,
    // "k5" the digit key; a four-card change is completed by the pass after the draw.
    void segniFermiDuranteIlCambio_data() {
        QTest::addColumn<QString>("segnate");
        QTest::addColumn<QString>("gesto");
        QTest::newRow("una, poi un'altra col destro") << "3"
                                                      << "d5";
        QTest::newRow("una, poi la stessa tolta") << "3"
                                                  << "d3";
        QTest::newRow("una, poi un'altra col doppio clic") << "2"
                                                           << "c4";
        QTest::newRow("una, poi un'altra col tasto") << "1"
                                                     << "k2";
        QTest::newRow("quattro, poi la quinta") << "1234"
                                                << "d5";
        QTest::newRow("quattro, poi una tolta") << "1234"
                                                << "c4";
    }
    void segniFermiDuranteIlCambio() {
        QFETCH(QString, segnate);
        QFETCH(QString, gesto);
        CompletaMazzo(t());
        const QStringList prima = TestoMano(t(), 1).split(' ');
        for (const QChar p : segnate)
            QTest::mouseClick(f.get(), Qt::RightButton, {}, SuCarta(p.digitValue()));
        QCOMPARE(Segnate(), segnate);

        // The gesture lands while the hand is turning face down.
        bool fatto = false;
        Poi(60, [&] {
            QVERIFY(!f->Tool->isVisible());
            const int p = gesto.mid(1).toInt();
            if (gesto.startsWith(QLatin1Char('d')))
                QTest::mouseClick(f.get(), Qt::RightButton, {}, SuCarta(p));
            else if (gesto.startsWith(QLatin1Char('c')))
                DoppioClic(SuCarta(p));
            else
                QTest::keyClick(f.get(), Qt::Key(Qt::Key_0 + p));
            fatto = true;
        });
        QTest::keyClick(f.get(), Qt::Key_Return); // the highlighted "Cambio ..." line
        QVERIFY(fatto);
        if (segnate.size() == 4) {
            // The seat's own turn changed three cards; the pass after the draw the fourth.
            QCOMPARE(t().Carte[t().Mani[1][4]].Stato, StatoDorsoSelezionato);
            t().CambioInCorso = false;
            CambiaCarte(t());
        }

        const QStringList dopo = TestoMano(t(), 1).split(' ');
        for (int p = 1; p <= 5; ++p) {
            QVERIFY2(
                (dopo[p - 1] != prima[p - 1]) == segnate.contains(QString::number(p)),
                qPrintable(
                    QStringLiteral("position %1: %2 -> %3").arg(p).arg(prima[p - 1], dopo[p - 1])));
            QCOMPARE(t().Carte[t().Mani[1][p]].Stato, StatoFaccia);
        }
        QVERIFY(!t().CarteInGioco);
        QCOMPARE(segnali->Beeps, 0);
    }

    // A double click on the felt marks nothing, even right after a card was pressed.
    void doppioClicSulFeltro() {
        QTest::mouseClick(f.get(), Qt::RightButton, {}, SuCarta(2));
        QCOMPARE(Segnate(), QStringLiteral("2"));
        DoppioClic(QPoint(300, 400));
        DoppioClic(AngoloMano + QPoint(-5, 60));
        QCOMPARE(Segnate(), QStringLiteral("2"));
        QCOMPARE(segnali->Beeps, 0);
    }

    void spostamentoFinestra_data() {
        QTest::addColumn<int>("pulsante");
        QTest::addColumn<QPoint>("presa");
        QTest::addColumn<bool>("sulNome");
        QTest::newRow("sinistro sul feltro") << int(Qt::LeftButton) << QPoint(300, 400) << false;
        QTest::newRow("destro sul feltro") << int(Qt::RightButton) << QPoint(700, 60) << false;
        // Strictly inside the hand only: its edge is felt.
        QTest::newRow("sul bordo della mano")
            << int(Qt::LeftButton) << AngoloMano + QPoint(0, 50) << false;
        QTest::newRow("sul nome del giocatore") << int(Qt::LeftButton) << QPoint(500, 500) << true;
        // Before the deal a press in the hand does nothing at all, a move included.
        QTest::newRow("nella mano prima delle carte") << int(Qt::LeftButton) << SuCarta(2) << false;
    }
    void spostamentoFinestra() {
        QFETCH(int, pulsante);
        QFETCH(QPoint, presa);
        QFETCH(bool, sulNome);
        const auto b = Qt::MouseButton(pulsante);
        t().CarteInGioco = false;
        const bool sposta = !DentroLaMano(presa);
        f->move(100, 80);
        const QPoint origine = f->pos();
        QCOMPARE(origine, QPoint(100, 80));

        // A label lets the press through to the table beneath it.
        QWidget* bersaglio = f.get();
        if (sulNome)
            bersaglio = f->Etichette->NomeFront[0];
        const QPoint locale = bersaglio->mapFrom(f.get(), presa);
        QTest::mousePress(bersaglio, b, {}, locale);
        QCOMPARE(f->cursor().shape(), sposta ? Qt::SizeAllCursor : Qt::ArrowCursor);
        QTest::mouseMove(bersaglio, locale + QPoint(50, -30));
        // The point under the pointer stays under it.
        QCOMPARE(f->pos(), sposta ? origine + QPoint(50, -30) : origine);
        QTest::mouseRelease(bersaglio, b, {}, locale + QPoint(50, -30));
        QVERIFY(!f->Mouse->SpostaFinestra);
        QCOMPARE(f->cursor().shape(), Qt::ArrowCursor);
        const QPoint dopo = f->pos();
        QTest::mouseMove(bersaglio, locale + QPoint(120, 40));
        QCOMPARE(f->pos(), dopo);
        QCOMPARE(segnali->Beeps, 0);
    }
};

QTEST_MAIN(TestMouseTavolo)
#include "test_mouse_tavolo.moc"
