// The computer players' actions: what they say, how long they pause, what they move; and
// money kept whole by every action of every seat.

#include "CarteDiProva.h"
#include "TavoloDiProva.h"
#include "game/Azioni.h"
#include "game/Parole.h"
#include "game/ValutaMano.h"

#include <QLocale>
#include <QtTest>

namespace {

// Builds the pauses expected when a seat folds: the given first pause followed by 25 pauses of 15.
// For example, Piega(1000) gives 26 entries, 1000 and then twenty-five 15s.
std::vector<int> Piega(int primaAttesa) {
    std::vector<int> attese{primaAttesa};
    attese.insert(attese.end(), 25, 15);
    return attese;
}

} // namespace

class TestAzioniComputer : public QObject {
    Q_OBJECT
  private slots:
    // The Italian locale groups thousands with a dot, which is why the expected texts read "1.250
    // €" and not "1,250 €".
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

    // Seat 2 acts with the pot at 5000, the bet to match at 1250 (its own stake 250) and a
    // chosen amount of 1250 where the action needs one.
    void parlato_data() {
        // Each row gives the action code, the words expected in the bubble, the exact pauses, the
        // money paid by seat 2, and the bet, opener and in-play flag that must hold afterwards.
        QTest::addColumn<int>("codice");
        QTest::addColumn<QString>("detto");
        QTest::addColumn<std::vector<int>>("attese");
        QTest::addColumn<int>("pagato");
        QTest::addColumn<int>("correnteDopo");
        QTest::addColumn<int>("apertoreDopo");
        QTest::addColumn<bool>("inGiocoDopo");
        // Codes 1 and 6 leave the bubble at its seeded "prima", make no pause and move no money,
        // so the row checks that nothing at all happened.
        QTest::newRow("1") << 1 << "prima" << std::vector<int>{} << 0 << 1250 << 3 << true;
        QTest::newRow("2") << 2 << "Buio (10000 €)" << std::vector<int>{1500} << 10000 << 10000 << 3
                           << true;
        QTest::newRow("3") << 3 << "Controbuio (2500 €)" << std::vector<int>{1500} << 2500 << 2500
                           << 3 << true;
        // Opening (4), betting (14) and raising the bet (17) are the only rows that make seat 2
        // the opener. In every other row Apertore stays at the 3 set before the action.
        QTest::newRow("4") << 4 << "Apro con una puntata di 1.250 €" << std::vector<int>{1500}
                           << 1250 << 1250 << 2 << true;
        // Folding rows expect the long pause list from Piega and take the seat out of play without
        // paying anything.
        QTest::newRow("5") << 5 << "Passo" << Piega(1000) << 0 << 1250 << 3 << false;
        QTest::newRow("6") << 6 << "prima" << std::vector<int>{} << 0 << 1250 << 3 << true;
        // A raise to 1250 costs 1000 because the seat already has 250 in: 1250 - 250 = 1000. Codes
        // 8, 9, 10, 16 and 17 pay on the same rule.
        QTest::newRow("7") << 7 << "Rilancio la puntata a 1.250 €" << std::vector<int>{1500} << 1000
                           << 1250 << 3 << true;
        QTest::newRow("8") << 8 << "Accetto" << std::vector<int>{1000} << 1000 << 1250 << 3 << true;
        QTest::newRow("9") << 9 << "Accetto" << std::vector<int>{1000} << 1000 << 1250 << 3 << true;
        QTest::newRow("10") << 10 << "Rilancio la puntata a 1.250 €" << std::vector<int>{1500}
                            << 1000 << 1250 << 3 << true;
        QTest::newRow("11") << 11 << "Rinuncio" << Piega(1000) << 0 << 1250 << 3 << false;
        QTest::newRow("13") << 13 << "Servito" << std::vector<int>{1500} << 0 << 1250 << 3 << true;
        QTest::newRow("14") << 14 << "Scommetto 1.250 €" << std::vector<int>{1500} << 1250 << 1250
                            << 2 << true;
        QTest::newRow("15") << 15 << "Parola" << std::vector<int>{1000} << 0 << 1250 << 3 << true;
        QTest::newRow("16") << 16 << "Accetto" << std::vector<int>{1000} << 1000 << 1250 << 3
                            << true;
        QTest::newRow("17") << 17 << "Rilancio la scommessa a 1.250 €" << std::vector<int>{1500}
                            << 1000 << 1250 << 2 << true;
        QTest::newRow("18") << 18 << "Passo" << Piega(1000) << 0 << 1250 << 3 << false;
    }
    void parlato() {
        QFETCH(int, codice);
        QFETCH(QString, detto);
        QFETCH(std::vector<int>, attese);
        QFETCH(int, pagato);
        QFETCH(int, correnteDopo);
        QFETCH(int, apertoreDopo);
        QFETCH(bool, inGiocoDopo);
        TavoloDiProva p;
        ManoDiProva(p.t, 2, "7c 8q 9f 10p Rc");
        p.t.Piatto = 5000;
        p.t.PuntataCorrente = 1250;
        // Codes 4 and 14 start from a zero stake, so opening or betting 1250 pays the full 1250.
        // Every other code starts at 250, so matching the 1250 bet costs 1000.
        p.t.Posti[2].Puntata = codice == 4 || codice == 14 ? 0 : 250;
        // Code 4 is the opening and is played while the table is still unopened. Every other code
        // runs on an opened table.
        p.t.Aperto = codice != 4;
        p.t.Apertore = 3;
        p.t.PuntataScelta = 1250;
        // Seeding the bubble with "prima" lets the rows that say nothing be told apart from rows
        // that write an empty or stale text.
        p.v.TestoFumetto = QStringLiteral("prima");
        p.Turno(2);
        // -1 marks "no pause seen yet", so only the state at the first pause is recorded.
        int bollaAllaPrimaAttesa = -1;
        QString testoAllaPrimaAttesa;
        // The hook runs at each pause. Capturing the bubble seat and text at the first pause
        // proves the words were shown before the player waited, not written afterwards.
        p.v.DopoAttesa = [&](int) {
            if (bollaAllaPrimaAttesa < 0) {
                bollaAllaPrimaAttesa = p.t.FumettoPosto;
                testoAllaPrimaAttesa = p.v.TestoFumetto;
            }
        };

        EseguiAzione(p.t, codice);

        QCOMPARE(p.v.TestoFumetto, detto);
        QCOMPARE(p.v.Attese, attese);
        if (!attese.empty()) {
            // The words are in the bubble, and the bubble is up, while the player pauses.
            QCOMPARE(bollaAllaPrimaAttesa, 2);
            QCOMPARE(testoAllaPrimaAttesa, detto);
        }
        // Whatever seat 2 pays goes into the pot, so the seat's money and the pot move by the same
        // amount in opposite directions.
        QCOMPARE(p.t.Posti[2].Soldi, 5000 - pagato);
        QCOMPARE(p.t.Piatto, 5000 + pagato);
        QCOMPARE(p.t.PuntataCorrente, correnteDopo);
        QCOMPARE(int(p.t.Apertore), apertoreDopo);
        QCOMPARE(p.t.Posti[2].InGioco, inGiocoDopo);
        // No message box may appear for a computer seat, and by the end of the action the bubble
        // seat is back to 0.
        QVERIFY(p.v.Messaggi.empty());
        QCOMPARE(int(p.t.FumettoPosto), 0);
    }

    // A computer opening of nothing changes nothing.
    void aperturaComputerDiZero() {
        // With a chosen amount of 0, the opening must leave the table unopened, Apertore at 0, the
        // pot at 400 and seat 3's 5000 untouched.
        TavoloDiProva p;
        p.t.Fase = FaseApertura;
        p.t.Piatto = 400;
        p.t.PuntataScelta = 0;
        p.Turno(3);
        EseguiAzione(p.t, 4);
        QVERIFY(!p.t.Aperto);
        QCOMPARE(int(p.t.Apertore), 0);
        QCOMPARE(p.t.Piatto, 400);
        QCOMPARE(p.t.Posti[3].Soldi, 5000);
    }

    // Every code, played by every seat in a state where it is offered, keeps the sum of the
    // seats' money and the pot, and takes effect.
    void denaroConservato_data() {
        // 18 codes times 4 seats give 72 rows, one for each pairing.
        QTest::addColumn<int>("codice");
        QTest::addColumn<int>("posto");
        for (int codice = 1; codice <= 18; ++codice)
            for (int posto = 1; posto <= 4; ++posto)
                QTest::addRow("codice %d, posto %d", codice, posto) << codice << posto;
    }
    void denaroConservato() {
        QFETCH(int, codice);
        QFETCH(int, posto);
        // This array gives the phase in which each code is offered, indexed by code. Index 0 pads
        // the array so codes 1..18 index it directly. For example, codes 5 to 9 map to phase 1 and
        // codes 14 to 18 map to phase 4.
        static const int16_t FasePerCodice[19] = {0, 0, 0, 0, 1, 1, 1, 1, 1, 2,
                                                  2, 2, 3, 3, 4, 4, 4, 4, 4};
        TavoloDiProva p;
        // The seed comes from code and seat: code 3 at seat 2 seeds 32. Each row is therefore
        // reproducible and differs from the others.
        p.sorte.Semina(static_cast<uint32_t>(codice * 10 + posto));
        ManoDiProva(p.t, 1, "Ac Aq Af 7p 9c");
        ManoDiProva(p.t, 2, "Rc Rq 8f 9p Fc");
        ManoDiProva(p.t, 3, "7c 8q 9f 10p Dc");
        ManoDiProva(p.t, 4, "10c 10q Df Dp 8c");
        CompletaMazzo(p.t);
        p.t.Fase = FasePerCodice[codice];
        p.t.Piatto = 400;
        // Codes 4, 14 and 15 start with no bet to match. The others start with a bet of 100.
        p.t.PuntataCorrente = codice == 14 || codice == 15 || codice == 4 ? 0 : 100;
        p.t.Aperto = codice != 4;
        p.t.PrimoDiMano = static_cast<int16_t>(posto);
        p.t.PuntataScelta = 300;
        // The default reply is the same 300 as the chosen amount, so any amount the action asks
        // for agrees with PuntataScelta.
        p.v.RispostaPredefinita = QStringLiteral("300");
        // Code 12 acts on cards marked for the draw. Seat 1 gets its fifth card selected by hand,
        // while the other seats get the marks from their own evaluation.
        if (codice == 12) {
            if (posto == 1)
                p.t.Carte[p.t.Mani[1][5]].Stato = StatoFacciaSelezionata;
            else
                ValutaMano(p.t, posto); // the marks of the seat's own evaluation
        }
        p.Turno(posto);
        // The total of all seats' money plus the pot is taken before the action, so the comparison
        // afterwards catches money created or lost.
        const int64_t prima = p.SommaDenaro();

        EseguiAzione(p.t, codice);

        QCOMPARE(p.SommaDenaro(), prima);
        QVERIFY(!p.t.ToolVisibile);
        QCOMPARE(int(p.t.FumettoPosto), 0);
        // If more than one message appears, the failure prints all their texts joined by " | ".
        QVERIFY2(p.v.Messaggi.size() <= 1, qPrintable(p.v.TestiMessaggi().join(" | ")));
        // What moved is what the labels show.
        for (int s = 1; s <= 4; ++s) {
            // Seats still at their starting 5000 are skipped, so only labels of seats whose money
            // moved are compared.
            if (p.t.Posti[s].Soldi != 5000)
                QCOMPARE(p.v.TestoSoldi[s], Parole::Soldi(p.t.Posti[s].Soldi));
        }
        if (p.t.Piatto != 400)
            QCOMPARE(p.v.TestoPiatto, Parole::Piatto(p.t.Piatto));
    }
};

QTEST_GUILESS_MAIN(TestAzioniComputer)
#include "test_azioni_computer.moc"
