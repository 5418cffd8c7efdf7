// What a computer seat gives up in the draw, how it says so and how it shows it.
// Seats 2..4 are Ruggero (ProbBluff 0.1), Ornella and Fulvio.

#include "CarteDiProva.h"
#include "CasualeForzato.h"
#include "TavoloDiProva.h"
#include "game/Azioni.h"
#include "game/ValutaMano.h"
#include "players/Cambio.h"

#include <QtTest>

namespace {

// The cards whose mark says they go, in hand order.
QString Scartate(const Tavolo& t, int posto) {
    // Collects the cards in positions 1..5 whose DaTenere flag is false, joined by spaces. If
    // every card is kept, the result is empty.
    QStringList via;
    for (int p = 1; p <= 5; ++p) {
        const Carta& c = t.Carte[t.Mani[posto][p]];
        if (!c.DaTenere)
            via << TestoDaCarta(c);
    }
    return via.join(' ');
}

// Counts the cards of the seat shown as selected backs, which is how a computer draw displays the
// cards it gives up.
int DorsiSelezionati(const Tavolo& t, int posto) {
    int n = 0;
    for (int p = 1; p <= 5; ++p)
        n += t.Carte[t.Mani[posto][p]].Stato == StatoDorsoSelezionato ? 1 : 0;
    return n;
}

// The announcement for 1 to 4 cards changed, indexed by count. The tests only index it with 1 to
// 4.
const char* const Annunci[5] = {"", "Cambio una carta", "Cambio due carte", "Cambio tre carte",
                                "Cambio quattro carte"};

} // namespace

class TestCambio : public QObject {
    Q_OBJECT
  private slots:

    void valutaProgetto_data() {
        QTest::addColumn<QString>("mano");
        QTest::addColumn<bool>("progetto");
        QTest::addColumn<QString>("scartate");
        // A hand is a draw when four cards are in sequence or four share a suit. The odd card out
        // is the one discarded. Without such a draw, the four cards other than the one listed last
        // in the row's hand are discarded.
        QTest::newRow("quattro in fila in basso") << "7c 8q 9f 10p Rc" << true << "Rc";
        QTest::newRow("quattro in fila in alto") << "7c Fq Df Rp Ac" << true << "7c";
        QTest::newRow("asso sotto il sette") << "Ac 7q 8f 9p Dc" << true << "Dc";
        // The pair inside 7-8-9-10 still counts as a sequence draw. One of the two sevens goes,
        // leaving the four in a row.
        QTest::newRow("coppia dentro la fila") << "7c 7q 8f 9p 10c" << true << "7c";
        // 7-8-10-F has a gap, so it is no draw and four cards go, keeping only the ace.
        QTest::newRow("buco nella fila") << "7c 8q 10f Fp Ac" << false << "7c 8q 10f Fp";
        QTest::newRow("quattro cuori e un fiori") << "7c 9c Fc Rc 8f" << true << "8f";
        QTest::newRow("quattro picche, il primo diverso") << "7c 9p Fp Rp Ap" << true << "7c";
        QTest::newRow("quattro cuori, l'ultimo diverso") << "7c 9c 10c Dc Af" << true << "Af";
        QTest::newRow("tre e due di seme") << "7c 9c Fc Rp Ap" << false << "7c 9c Fc Rp";
        QTest::newRow("niente") << "7c 9q 10f Dp Ac" << false << "7c 9q 10f Dp";
    }
    void valutaProgetto() {
        QFETCH(QString, mano);
        QFETCH(bool, progetto);
        QFETCH(QString, scartate);
        TavoloDiProva p;
        ManoDiProva(p.t, 2, mano);
        ValutaMano(p.t, 2); // sorts the hand, as the decision does first
        // Even positions are set to kept and odd ones to discarded before the call. The expected
        // result then proves ValutaProgetto rewrites every mark instead of trusting old ones.
        for (int pos = 1; pos <= 5; ++pos)
            p.t.Carte[p.t.Mani[2][pos]].DaTenere = pos % 2 == 0; // stale marks are overwritten
        QCOMPARE(ValutaProgetto(p.t, 2), progetto);
        QCOMPARE(Scartate(p.t, 2), scartate);
    }

    void scegliCambio_data() {
        QTest::addColumn<QString>("mano");
        // r is the one random number the choice will draw, forced through CasualeForzato.
        QTest::addColumn<float>("r");
        QTest::addColumn<QString>("scartate");
        QTest::newRow("7-8-9-10-R cambia il re") << "10p 7c Rc 9f 8q" << 0.99f << "Rc";
        QTest::newRow("8-9-10-F con l'asso cambia l'asso") << "Ac 8q 9f 10p Fc" << 0.0f << "Ac";
        QTest::newRow("A-7-8-9-D cambia la donna") << "Ac 7q 8f 9p Dc" << 0.99f << "Dc";
        QTest::newRow("quattro cuori e un fiori") << "7c 9c Fc Rc 8f" << 0.99f << "8f";
        QTest::newRow("7-9-10-D-A ne cambia quattro")
            << "7c 9q 10f Dp Ac" << 0.0f << "7c 9q 10f Dp";
        // With a pair of kings, seat 2 (ProbBluff 0.1) discards three when r is 0.1. With r at
        // 0.09, just below that chance, it keeps the jack and discards two.
        QTest::newRow("coppia di re: tre") << "Rc 7q 9f Fp Rq" << 0.1f << "7q 9f Fp";
        QTest::newRow("coppia di re: due col fante") << "Rc 7q 9f Fp Rq" << 0.09f << "7q 9f";
        QTest::newRow("doppia coppia: una") << "Rc Rq 7f 7p 9c" << 0.0f << "9c";
        QTest::newRow("tris: due") << "Ac Aq Af 7p 9c" << 0.0f << "7p 9c";
        QTest::newRow("poker: una") << "Ac Aq Af Ap 7c" << 0.0f << "7c";
    }
    void scegliCambio() {
        QFETCH(QString, mano);
        QFETCH(float, r);
        QFETCH(QString, scartate);
        TavoloDiProva p;
        ManoDiProva(p.t, 2, mano);
        p.t.Fase = FaseCambio;
        p.Turno(2);
        ValutaMano(p.t, 2);
        CasualeForzato forzati{p.sorte, {r}}; // drawn whatever the number of cards
        // The number of expected discards also selects the announcement and how many backs must be
        // selected.
        const int n = static_cast<int>(scartate.split(' ').size());

        ScegliCambio(p.t);

        // No forced number is left over, so exactly one was drawn.
        QCOMPARE(forzati.Restanti(), 0);
        QCOMPARE(Scartate(p.t, 2), scartate);
        // The announcement sits in the bubble, was shown once, and is followed by a single pause
        // of 700.
        QCOMPARE(p.v.TestoFumetto, QString::fromUtf8(Annunci[n]));
        QCOMPARE(p.v.Fumetti, QStringList{QString::fromUtf8(Annunci[n])});
        QCOMPARE(p.v.Attese, std::vector<int>{700});
        // Selected backs from the left, as many as announced.
        for (int pos = 1; pos <= 5; ++pos)
            QCOMPARE(p.t.Carte[p.t.Mani[2][pos]].Stato,
                     int32_t(pos <= n ? StatoDorsoSelezionato : StatoDorso));
        // The last drawing call must be the redraw of seat 2's hand, so the selected backs are on
        // screen.
        QCOMPARE(p.v.Registro.last(), QStringLiteral("DisegnaMano 2"));
    }

    // The whole draw turn: announced, paused, changed; the kept cards stay in the hand.
    void cambioComputer_data() {
        QTest::addColumn<QString>("mano");
        QTest::addColumn<QString>("tenute");
        QTest::addColumn<int>("dorsiRestanti");
        // Each row gives the cards that must still be in the hand after the change. It also gives
        // how many selected backs remain: with four cards to change, one back is still selected
        // after the turn.
        QTest::newRow("una") << "7c 8q 9f 10p Rc"
                             << "7c 8q 9f 10p" << 0;
        QTest::newRow("tre") << "Rc 7q 9f Fp Rq"
                             << "Rc Rq" << 0;
        QTest::newRow("quattro: la quarta dopo") << "7c 9q 10f Dp Ac"
                                                 << "Ac" << 1;
    }
    void cambioComputer() {
        QFETCH(QString, mano);
        QFETCH(QString, tenute);
        QFETCH(int, dorsiRestanti);
        TavoloDiProva p;
        ManoDiProva(p.t, 2, mano);
        CompletaMazzo(p.t);
        p.t.Fase = FaseCambio;
        p.Turno(2);
        ValutaMano(p.t, 2);
        // 0.99 is above every chance tested here, so no kicker is kept.
        CasualeForzato forzati{p.sorte, {0.99f}};

        EseguiAzione(p.t, 12);

        // The draw turn pauses 700 after the announcement and then 800.
        QCOMPARE(p.v.Attese.front(), 700);
        QCOMPARE(p.v.Attese[1], 800);
        // Kept cards are checked by presence, not position, because the new cards may land
        // anywhere in the hand.
        const QStringList ora = TestoMano(p.t, 2).split(' ');
        for (const QString& c : tenute.split(' '))
            QVERIFY2(ora.contains(c), qPrintable(TestoMano(p.t, 2)));
        QCOMPARE(DorsiSelezionati(p.t, 2), dorsiRestanti);
        QCOMPARE(int(p.t.FumettoPosto), 0);
    }

    // Over many dealt hands, whatever the hand: selected backs = cards announced = cards
    // marked to go.
    void dorsiComeAnnunciati() {
        // One source for the hands and the players' chances, as one match would have.
        Sorte caso(2024);
        // 3000 hands all drawn from one seeded source, so the run is repeatable.
        for (int prova = 0; prova < 3000; ++prova) {
            TavoloDiProva p;
            p.t.Caso = &caso;
            // Five distinct cards out of the 32.
            int usate[32] = {};
            QStringList mano;
            static const char* const Ranghi[8] = {"A", "7", "8", "9", "10", "F", "D", "R"};
            while (mano.size() < 5) {
                // k picks one of 32 cards: rank k / 4 and suit k % 4. For example, k = 13 gives
                // Ranghi[3] and suit 'q', so "9q".
                const int k = caso.CasualeTra(0, 31);
                // A card already drawn increments its counter but is skipped, so the five cards
                // are distinct.
                if (usate[k]++)
                    continue;
                mano << QString::fromLatin1(Ranghi[k / 4]) + QStringLiteral("cqfp").at(k % 4);
            }
            ManoDiProva(p.t, 3, mano.join(' '));
            p.t.Fase = FaseCambio;
            p.Turno(3);
            ValutaMano(p.t, 3);
            ScegliCambio(p.t);

            const int selezionati = DorsiSelezionati(p.t, 3);
            const int daCambiare =
                static_cast<int>(Scartate(p.t, 3).split(' ', Qt::SkipEmptyParts).size());
            QVERIFY2(selezionati == daCambiare, qPrintable(mano.join(' ')));
            // The text is checked only when 1 to 4 cards change, the range the announcements
            // cover.
            if (daCambiare >= 1 && daCambiare <= 4)
                QCOMPARE(p.v.TestoFumetto, QString::fromUtf8(Annunci[daCambiare]));
        }
    }
};

QTEST_GUILESS_MAIN(TestCambio)
#include "test_cambio.moc"
