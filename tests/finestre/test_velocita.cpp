// The game's speed on the real table window: the rules' deal at each speed, the notices that
// close by themselves still readable, and the pause after a hand that waits for the player.

#include "CarteDiProva.h"
#include "FinestraDiProva.h"
#include "SuoniRegistrati.h"
#include "game/Mazzo.h"
#include "game/VistaTavolo.h"
#include "settings/ImpostazioniGioco.h"
#include "table/PannelloMessaggi.h"
#include "table/PittoreCarte.h"

#include <QElapsedTimer>
#include <QtTest>

Q_DECLARE_METATYPE(Velocita)

namespace {

void SeduteInGioco(frmMain& f) {
    for (int s = 1; s <= 4; ++s)
        f.T.Posti[s].InGioco = true;
    f.T.PrimoDiMano = 2;
}

// The end of a hand as the rules play it: the whole table cleared, then each hand taken.
void FineMano(frmMain& f) {
    for (int n = 1; n <= 32; ++n)
        f.T.Carte[n].Stato = StatoNonDisegnata;
    for (int s = 1; s <= 4; ++s)
        f.Vista.Evento(Di(TipoEvento::ManoTolta, s));
}

// A pixel inside the human's first card, on the window's image.
QColor SottoLaPrimaCarta(frmMain& f) {
    const QImage& img = f.Finestra.Immagine;
    const qreal scala = img.devicePixelRatio();
    return img.pixelColor(static_cast<int>((XCarta(1, 1) + 30) * scala),
                          static_cast<int>((535 + 60) * scala));
}

} // namespace

class TestVelocita : public QObject {
    Q_OBJECT
  private slots:
    // Twenty cards dealt by the rules take 150 ms each at the normal pace, half that fast,
    // a quarter rapid; the cards' sounds go along without holding the deal up.
    void distribuzione_data() {
        QTest::addColumn<Velocita>("velocita");
        QTest::addColumn<int>("attesi");
        QTest::newRow("normale") << Velocita::Normale << 3000;
        QTest::newRow("veloce") << Velocita::Veloce << 1500;
        QTest::newRow("rapida") << Velocita::Rapida << 750;
    }
    void distribuzione() {
        QFETCH(Velocita, velocita);
        QFETCH(int, attesi);
        auto f = FinestraSenzaPartita();
        SeduteInGioco(*f);
        f->Vista.Tempo.FattoreAttese = FattoreVelocita(velocita);
        SuoniRegistrati uscita;
        SuoniTavolo suoni(uscita);
        f->Vista.Aggiungi(&suoni);
        QElapsedTimer durata;
        durata.start();
        DistribuisciCarte(f->T);
        const qint64 trascorsi = durata.elapsed();
        QVERIFY2(std::abs(trascorsi - attesi) <= attesi * 2 / 100,
                 qPrintable(QStringLiteral("%1 ms").arg(trascorsi)));
        QCOMPARE(uscita.Registro.size(), 20);
        QCOMPARE(uscita.Registro.count(QStringLiteral("Carta Destra")), 5);
    }

    // A notice that closes by itself is scaled with the game, but never below a second: at
    // half speed its two seconds become exactly that second.
    void notizia_data() {
        QTest::addColumn<double>("fattore");
        QTest::addColumn<int>("attesi");
        QTest::newRow("normale") << 1.0 << 2000;
        QTest::newRow("veloce, sulla soglia") << 0.5 << 1000;
        QTest::newRow("rapida, tenuta a un secondo") << 0.25 << 1000;
    }
    void notizia() {
        QFETCH(double, fattore);
        QFETCH(int, attesi);
        auto f = FinestraSenzaPartita();
        f->Vista.Tempo.FattoreAttese = fattore;
        QElapsedTimer durata;
        durata.start();
        f->Vista.MostraMessaggio(QStringLiteral("Mano numero 1"), MessaggioTemporaneo);
        const qint64 trascorsi = durata.elapsed();
        QVERIFY2(trascorsi >= attesi && trascorsi < attesi + 300,
                 qPrintable(QStringLiteral("%1 ms").arg(trascorsi)));
    }

    // With the pause on, the ended hand stays on the table until a key or a click; the key
    // or click does nothing else.
    void pausaDopoMano_data() {
        QTest::addColumn<bool>("clic");
        QTest::newRow("tasto") << false;
        QTest::newRow("clic") << true;
    }
    void pausaDopoMano() {
        QFETCH(bool, clic);
        auto f = FinestraSenzaPartita();
        f->Vista.PausaDopoMano = true;
        ManoDiProva(f->T, 1, QStringLiteral("7c 8q 9f 10p Rc"));
        ManoDiProva(f->T, 3, QStringLiteral("7q 8c 9p 10f Rq"));
        f->Vista.Evento(Di(TipoEvento::CartaDistribuita, 1, 1));
        f->Vista.DisegnaMano(1);
        f->Vista.DisegnaMano(3);

        const QColor conLaCarta = SottoLaPrimaCarta(*f);
        bool visibileDurante = false;
        bool ancoraInAttesa = false;
        Poi(400, [&] {
            visibileDurante = SottoLaPrimaCarta(*f) == conLaCarta;
            ancoraInAttesa = true;
            if (clic)
                QTest::mouseClick(f.get(), Qt::LeftButton, {}, QPoint(200, 150));
            else
                QTest::keyClick(f.get(), Qt::Key_Space);
        });
        QElapsedTimer durata;
        durata.start();
        FineMano(*f);
        QVERIFY(ancoraInAttesa);
        QVERIFY2(durata.elapsed() >= 400, qPrintable(QString::number(durata.elapsed())));
        QVERIFY(visibileDurante);
        QVERIFY(SottoLaPrimaCarta(*f) != conLaCarta);
        // The key was the pause's: no leave request, no panel.
        QVERIFY(!f->T.AbbandonoRichiesto);
        QVERIFY(!f->frameMessage->Aperto());
    }

    // No pause when it is off, and none when one seat folds while the others play on.
    void senzaPausa_data() {
        QTest::addColumn<bool>("pausa");
        QTest::addColumn<bool>("fineMano");
        QTest::newRow("spenta, fine della mano") << false << true;
        QTest::newRow("accesa, una rinuncia") << true << false;
    }
    void senzaPausa() {
        QFETCH(bool, pausa);
        QFETCH(bool, fineMano);
        auto f = FinestraSenzaPartita();
        f->Vista.PausaDopoMano = pausa;
        ManoDiProva(f->T, 1, QStringLiteral("7c 8q 9f 10p Rc"));
        ManoDiProva(f->T, 3, QStringLiteral("7q 8c 9p 10f Rq"));
        f->Vista.Evento(Di(TipoEvento::CartaDistribuita, 1, 1));
        QElapsedTimer durata;
        durata.start();
        if (fineMano) {
            FineMano(*f);
        } else {
            for (int p = 1; p <= 5; ++p)
                f->T.Carte[f->T.Mani[1][p]].Stato = StatoNonDisegnata;
            f->Vista.Evento(Di(TipoEvento::ManoTolta, 1));
        }
        QVERIFY2(durata.elapsed() < 200, qPrintable(QString::number(durata.elapsed())));
    }
};

QTEST_MAIN(TestVelocita)
#include "test_velocita.moc"
