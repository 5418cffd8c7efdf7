// The table plays the rules' beats: the animated ones step by step as the cards must move,
// and every one on a timeline whose lateness does not pile up.

#include "CarteDiProva.h"
#include "FinestraDiProva.h"
#include "table/Battiti.h"
#include "table/Disposizione.h"
#include "table/PittoreCarte.h"

#include <QElapsedTimer>
#include <QThread>
#include <QtTest>

namespace {

// Every picture of the seat's hand drawn into the window: each card's place and look.
struct Fotogrammi {
    QStringList Passi;

    void Segui(frmMain& f, int posto) {
        f.Finestra.Invalida = [this, &f, posto](const QRect&) {
            QString passo;
            for (int p = 1; p <= 5; ++p) {
                const int32_t forzato = f.Pittore->StatoForzato[posto][p];
                const int32_t stato = forzato >= 0 ? forzato : f.T.Carte[f.T.Mani[posto][p]].Stato;
                passo += QStringLiteral("%1@%2 ").arg(stato).arg(f.Pittore->XCarta(posto, p) -
                                                                 XCarta(posto, 1));
            }
            Passi << passo.trimmed();
        };
    }
};

QString Passo(const std::array<int, 5>& stati, const std::array<int, 5>& x) {
    QStringList parti;
    for (int p = 0; p < 5; ++p)
        parti << QStringLiteral("%1@%2").arg(stati[p]).arg(x[p]);
    return parti.join(QLatin1Char(' '));
}

} // namespace

class TestBattiti : public QObject {
    Q_OBJECT
  private slots:
    // A fold: the outer cards slide onto the middle one, 2, 1, 0, -1, -2 pixels a step,
    // twenty-five steps of a card's spacing; then the hand is back at rest.
    void raccolta() {
        auto f = FinestraSenzaPartita();
        f->Vista.Tempo.FattoreAttese = 0.001;
        ManoDiProva(f->T, 3, QStringLiteral("7c 8q 9f 10p Rc"));
        Fotogrammi foto;
        foto.Segui(*f, 3);
        f->Vista.Evento(Di(TipoEvento::ManoRaccolta, 3));
        f->Vista.Pausa(Battito::Raccolta);

        QStringList attesi;
        for (int k = 1; k <= 25; ++k)
            attesi << Passo({1, 1, 1, 1, 1}, {2 * k, 25 + k, 50, 75 - k, 100 - 2 * k});
        QCOMPARE(foto.Passi, attesi);
        for (int p = 1; p <= 5; ++p)
            QCOMPARE(f->Pittore->XCarta(3, p), XCarta(3, p));
    }

    // The human's new hand: hidden but for the back of the fifth card, which sweeps one pixel
    // a step over each card in turn, leaving it face up behind; then the hand at rest.
    void scoperta() {
        auto f = FinestraSenzaPartita();
        f->Vista.Tempo.FattoreAttese = 0.001;
        ManoDiProva(f->T, 1, QStringLiteral("7c 8q 9f 10p Rc"));
        for (int p = 1; p <= 4; ++p)
            f->T.Carte[f->T.Mani[1][p]].Stato = StatoNonDisegnata;
        f->T.Carte[f->T.Mani[1][5]].Stato = StatoDorso;
        Fotogrammi foto;
        foto.Segui(*f, 1);
        f->Vista.Evento(Di(TipoEvento::ScopertaIniziata, 1));
        f->Vista.Pausa(Battito::Scoperta);

        QStringList attesi;
        for (int carta = 1; carta <= 4; ++carta) {
            for (int d = 1; d <= 25; ++d) {
                std::array<int, 5> stati{0, 0, 0, 0, StatoDorso};
                for (int q = 0; q < carta; ++q)
                    stati[static_cast<size_t>(q)] = StatoFaccia;
                attesi << Passo(stati, {0, 25, 50, 75, (carta - 1) * 25 + d});
            }
        }
        QCOMPARE(foto.Passi, attesi);
        QCOMPARE(f->Pittore->StatoForzato[1][1], -1);
        QCOMPARE(f->Pittore->XCarta(1, 5), XCarta(1, 5));
    }

    // Beats that follow one another keep their timeline: the time the table takes between
    // them (drawing, here a sleep) comes out of the next beat instead of adding up.
    void ritardiNonSiSommano() {
        Cronologia tempo;
        QElapsedTimer durata;
        durata.start();
        for (int i = 0; i < 10; ++i) {
            QThread::msleep(30);
            tempo.Attendi(60);
        }
        const qint64 ms = durata.elapsed();
        // The waits alone make 600 ms; waits after each sleep would make 900.
        QVERIFY2(ms >= 600 && ms < 750, qPrintable(QString::number(ms)));
    }

    // After a pause of the match's own (the human thinking, a panel), a beat lasts its
    // whole length again.
    void dopoUnaPausaSiRiparte() {
        Cronologia tempo;
        tempo.Attendi(20);
        QThread::msleep(Cronologia::Tolleranza + 100);
        QElapsedTimer durata;
        durata.start();
        tempo.Attendi(100);
        QVERIFY2(durata.elapsed() >= 100, qPrintable(QString::number(durata.elapsed())));
    }

    // On a clock of the test's own: a beat that starts within the tolerance of the last
    // one's end keeps its timeline (lateness taken from it, or none left to wait); one that
    // starts later waits its whole length from now.
    void tolleranza_data() {
        QTest::addColumn<int>("ritardo"); // past the previous beat's end, in ms
        QTest::addColumn<int>("attesa");  // what the next beat of 100 ms waits
        QTest::newRow("puntuale") << 0 << 100;
        QTest::newRow("in ritardo") << 40 << 60;
        QTest::newRow("oltre il battito") << 120 << 0;
        QTest::newRow("alla tolleranza") << int(Cronologia::Tolleranza) << 0;
        QTest::newRow("oltre la tolleranza") << int(Cronologia::Tolleranza) + 1 << 100;
    }
    void tolleranza() {
        QFETCH(int, ritardo);
        QFETCH(int, attesa);
        Cronologia tempo;
        int64_t ora = 1000;
        QList<int> attese;
        tempo.Ora = [&] { return ora; };
        tempo.Aspetta = [&](int ms) {
            attese << ms;
            ora += ms;
        };
        tempo.Attendi(50);
        ora += ritardo;
        tempo.Attendi(100);
        QCOMPARE(attese, attesa > 0 ? (QList<int>{50, attesa}) : QList<int>{50});
    }

    // The speed factor scales every beat.
    void fattore_data() {
        QTest::addColumn<double>("fattore");
        QTest::addColumn<int>("minimo");
        QTest::addColumn<int>("massimo");
        QTest::newRow("normale") << 1.0 << 300 << 420;
        QTest::newRow("metà") << 0.5 << 150 << 270;
    }
    void fattore() {
        QFETCH(double, fattore);
        QFETCH(int, minimo);
        QFETCH(int, massimo);
        Cronologia tempo;
        tempo.FattoreAttese = fattore;
        QElapsedTimer durata;
        durata.start();
        for (int i = 0; i < 2; ++i)
            tempo.Attendi(Durata(Battito::CartaDistribuita).Totale());
        QVERIFY2(durata.elapsed() >= minimo && durata.elapsed() < massimo,
                 qPrintable(QString::number(durata.elapsed())));
    }
};

QTEST_MAIN(TestBattiti)
#include "test_battiti.moc"
