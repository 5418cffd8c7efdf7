// Giving the turn: the human's three command lines by phase and state, and a computer
// seat's bubble.

#include "CarteDiProva.h"
#include "CasualeForzato.h"
#include "TavoloDiProva.h"
#include "game/Parole.h"
#include "game/Turno.h"

#include <QtTest>
#include <functional>

using Preparazione = std::function<void(TavoloDiProva&)>;
// Registering the std::function type lets a whole table setup travel through a QTest data column
// and come back out with QFETCH.
Q_DECLARE_METATYPE(Preparazione)

class TestTurno : public QObject {
    Q_OBJECT
  private slots:
    void preparaComandi_data() {
        QTest::addColumn<Preparazione>("prepara");
        QTest::addColumn<QList<int>>("codici");
        QTest::addColumn<QStringList>("didascalie");
        // Each row's setup sets the phase number and then runs an optional extra step on the
        // table; the default-constructed function is empty, so the if skips it.
        auto fase = [](int f, std::function<void(Tavolo&)> resto = {}) {
            return Preparazione([f, resto](TavoloDiProva& p) {
                p.t.Fase = static_cast<int16_t>(f);
                if (resto)
                    resto(p.t);
            });
        };
        // Every row expects three command codes with their captions; 0 leaves a slot with an empty
        // caption, and a negative code keeps the caption of its positive one, as -4 still reads
        // "Apro".
        QTest::newRow("buio, primo di mano")
            << fase(0, [](Tavolo& t) { t.PrimoDiMano = 1; }) << QList<int>{1, 2, 0}
            << QStringList{"Vedo le carte", "Buio", ""};
        // When the first of the hand is another seat, the second command turns from 2 "Buio" into
        // 3 "Controbuio".
        QTest::newRow("buio, dopo un buio")
            << fase(0, [](Tavolo& t) { t.PrimoDiMano = 3; }) << QList<int>{1, 3, 0}
            << QStringList{"Vedo le carte", "Controbuio", ""};
        QTest::newRow("apertura, mano buona")
            << fase(1, [](Tavolo& t) { ManoDiProva(t, 1, "Fc Fq 7f 9p Rc"); })
            << QList<int>{4, 5, 0} << QStringList{"Apro", "Passo", ""};
        // The same two jacks that give 4 in the previous row give -4 once the opening minimum is
        // raised.
        QTest::newRow("apertura, fanti con minimo 240") << fase(1, [](Tavolo& t) {
            ManoDiProva(t, 1, "Fc Fq 7f 9p Rc");
            t.AperturaMinima = 240;
        }) << QList<int>{-4, 5, 0} << QStringList{"Apro", "Passo", ""};
        // Three aces would open, but with no money left the seat gets -4 as well.
        QTest::newRow("apertura, mano buona senza soldi") << fase(1, [](Tavolo& t) {
            ManoDiProva(t, 1, "Ac Aq Af 9p Rc");
            t.Posti[1].Soldi = 0;
        }) << QList<int>{-4, 5, 0} << QStringList{"Apro", "Passo", ""};
        // Once a blind has been played, the human who played the last one (seat 1) confirms or
        // raises, while anyone else accepts or passes.
        QTest::newRow("apertura, buio, ultimo buio l'umano") << fase(1, [](Tavolo& t) {
            t.Aperto = t.BuioGiocato = true;
            t.UltimoBuio = 1;
        }) << QList<int>{6, 7, 0} << QStringList{"Confermo", "Rilancio", ""};
        QTest::newRow("apertura, buio di un altro") << fase(1, [](Tavolo& t) {
            t.Aperto = t.BuioGiocato = true;
            t.UltimoBuio = 4;
        }) << QList<int>{8, 5, 0} << QStringList{"Accetto", "Passo", ""};
        QTest::newRow("apertura, aperto senza buio")
            << fase(1, [](Tavolo& t) { t.Aperto = true; }) << QList<int>{8, 7, 5}
            << QStringList{"Accetto", "Rilancio", "Passo"};
        QTest::newRow("accettazione, nulla messo")
            << fase(2) << QList<int>{9, 10, 11} << QStringList{"Accetto", "Rilancio", "Rinuncio"};
        // A seat that has already put 100 in loses the raise, code 10.
        QTest::newRow("accettazione, dopo aver aperto")
            << fase(2, [](Tavolo& t) { t.Posti[1].Puntata = 100; }) << QList<int>{9, 11, 0}
            << QStringList{"Accetto", "Rinuncio", ""};
        QTest::newRow("cambio") << fase(3) << QList<int>{-12, 13, 0}
                                << QStringList{"Selezionare carte...", "Servito", ""};
        QTest::newRow("scommesse, nessuno ha scommesso")
            << fase(4) << QList<int>{14, 15, 0} << QStringList{"Scommetto", "Parola", ""};
        QTest::newRow("scommesse, dopo una scommessa")
            << fase(4, [](Tavolo& t) { t.PuntataCorrente = 50; }) << QList<int>{16, 17, 18}
            << QStringList{"Accetto", "Rilancio", "Passo"};
    }
    void preparaComandi() {
        QFETCH(Preparazione, prepara);
        QFETCH(QList<int>, codici);
        QFETCH(QStringList, didascalie);
        TavoloDiProva p;
        // Each row starts from the same seat 1 hand; prepara runs afterwards, so a ManoDiProva
        // inside it replaces this one.
        ManoDiProva(p.t, 1, "7c 8q 9f 10p Dc");
        prepara(p);
        // The first slot is highlighted beforehand so that the check below shows PreparaComandi
        // clearing every highlight.
        p.t.Comando[0].Evidenziata = true;
        p.t.ToolVisibile = true;

        PreparaComandi(p.t);

        for (int i = 0; i < 3; ++i) {
            QCOMPARE(p.t.Comando[i].Codice, codici[i]);
            QCOMPARE(Parole::Comando(p.t.Comando[i].Azione()), didascalie[i]);
            QVERIFY(!p.t.Comando[i].Evidenziata);
        }
        // The last line of the view's log names the three codes in slot order, for example
        // "Comandi 8 7 5".
        QCOMPARE(p.v.Registro.last(),
                 QStringLiteral("Comandi %1 %2 %3").arg(codici[0]).arg(codici[1]).arg(codici[2]));
    }

    // Jacks while the minimum is queens: "Apro" is not allowed, "Passo" ends the turn.
    void turnoUmano() {
        TavoloDiProva p;
        ManoDiProva(p.t, 1, "Fc Fq 7f 9p Rc");
        p.t.AperturaMinima = 240;
        p.t.Fase = FaseApertura;
        p.t.Turno = 1;
        // Codici is the scripted queue of the human's choices; once the turn ends it must be
        // empty, so exactly one choice was read.
        p.v.Codici = {5};

        GiocaTurno(p.t);

        QVERIFY(p.t.CarteInGioco);
        QCOMPARE(p.t.Comando[0].Codice, -4);
        QVERIFY(!p.t.ToolVisibile);
        QVERIFY(p.v.Codici.empty());
        QVERIFY(p.t.Posti[1].InGioco);
    }

    // A refused action leaves the bar up and the human chooses again.
    void turnoUmanoDopoUnRifiuto() {
        TavoloDiProva p;
        p.t.Fase = FaseBuio;
        p.t.Piatto = 400;
        p.t.Posti[1].Soldi = 100;
        p.t.Turno = 1;
        // Code 2, the blind, is refused because 100 is short of what it needs with a pot of 400;
        // code 1 is then accepted, and the log shows both choices in that order.
        p.v.Codici = {2, 1};

        GiocaTurno(p.t);

        QVERIFY(!p.t.CarteInGioco);
        QCOMPARE(p.v.TestiMessaggi(), QStringList{"Non hai soldi a sufficienza per il buio."});
        QCOMPARE(p.v.Registro.filter("Umano"), QStringList({"Umano 2", "Umano 1"}));
        QVERIFY(!p.t.BuioGiocato);
        QVERIFY(!p.t.ToolVisibile);
    }

    // Seat 3's bubble shows above the table while it decides; the human's bar stays hidden.
    void turnoComputerPosto3() {
        TavoloDiProva p;
        ManoDiProva(p.t, 3, "7c 8q 9f 10p Dc");
        CompletaMazzo(p.t);
        p.t.Fase = FaseCambio;
        p.t.Turno = 3;
        p.t.ToolVisibile = true;
        // CasualeForzato hands the random source the listed values; Restanti() being 0 at the end
        // shows the turn drew exactly one of them.
        CasualeForzato casuale{p.sorte, {0.99f}}; // the kicker chance of the draw
        QList<int> bolla;
        QList<bool> barra;
        // DopoAttesa runs at each pause the view is asked for, recording which seat's bubble was
        // up and whether the bar was visible at that moment.
        p.v.DopoAttesa = [&](int) {
            bolla << p.t.FumettoPosto;
            barra << p.t.ToolVisibile;
        };

        GiocaTurno(p.t);

        QVERIFY(p.t.CarteInGioco);
        QVERIFY(!bolla.isEmpty());
        QCOMPARE(bolla.first(), 3);
        QCOMPARE(barra.first(), false);
        QCOMPARE(p.v.Fumetti.first(), QStringLiteral("Cambio una carta"));
        // After the computer's turn the bubble seat returns to 0.
        QCOMPARE(int(p.t.FumettoPosto), 0);
        QVERIFY(!p.t.ToolVisibile);
        QCOMPARE(casuale.Restanti(), 0);
    }
};

QTEST_GUILESS_MAIN(TestTurno)
#include "test_turno.moc"
