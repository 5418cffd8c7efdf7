// Marking cards for the draw and rearranging the human's hand.

#include "VistaScriptata.h"
#include "core/Sorte.h"
#include "game/Parole.h"
#include "game/Selezione.h"
#include "table/Disposizione.h"

#include <QtTest>

namespace {
// Left edge used by the position rows: any x up to X0 gives position 0, and X0 + 1 gives position
// 1.
constexpr int X0 = 423;

// Seat 1 holds cards 11..15 at their normal places, face up.
void ManoUmana(Tavolo& t) {
    // Card numbers 11 to 15 fill positions 1 to 5, so a card's number minus 10 is its starting
    // position, which Ordine reads back.
    for (int p = 1; p <= 5; ++p) {
        const int16_t n = static_cast<int16_t>(10 + p);
        t.Mani[1][p] = n;
        t.Carte[n].Possessore = 1;
        t.Carte[n].Stato = StatoFaccia;
    }
}

// Reads seat 1's hand back as starting positions. An untouched hand gives {1, 2, 3, 4, 5}, and
// card 14 sitting at position 1 shows as 4 first.
QList<int> Ordine(const Tavolo& t) {
    QList<int> o;
    for (int p = 1; p <= 5; ++p)
        o << t.Mani[1][p] - 10;
    return o;
}
} // namespace

class TestSelezione : public QObject {
    Q_OBJECT
  private slots:
    // Where the table lays the human's hand decides which position a drop lands on.
    void posizioneSotto_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("posizione");
        QTest::newRow("sinistra della mano") << X0 - 10 << 0;
        QTest::newRow("bordo sinistro") << X0 << 0;
        QTest::newRow("primo pixel") << X0 + 1 << 1;
        QTest::newRow("bordo seconda") << X0 + 25 << 1;
        // The rows imply positions 25 pixels wide: X0 + 1 to X0 + 25 give 1, and X0 + 26 starts
        // position 2.
        QTest::newRow("seconda") << X0 + 26 << 2;
        // X0 + 101 is 4 × 25 + 1, the first pixel of the fifth position; any x further right stays
        // at 5.
        QTest::newRow("quinta") << X0 + 101 << 5;
        QTest::newRow("oltre la mano") << X0 + 400 << 5;
    }
    void posizioneSotto() {
        QFETCH(int, x);
        QFETCH(int, posizione);
        QCOMPARE(PosizioneSotto(x), posizione);
    }

    // The first two lines follow the number of marked cards.
    void didascalieMarcatura_data() {
        QTest::addColumn<int>("marcate");
        QTest::addColumn<QString>("didascalia");
        QTest::addColumn<int>("codice0");
        QTest::addColumn<int>("codice1");
        // The checks below tie a code's sign to highlighting: a positive code must leave the
        // command highlighted, and a negative one must not.
        QTest::newRow("0") << 0 << "Selezionare carte..." << -12 << 13;
        QTest::newRow("1") << 1 << "Cambio una carta" << 12 << -13;
        QTest::newRow("2") << 2 << "Cambio due carte" << 12 << -13;
        QTest::newRow("3") << 3 << "Cambio tre carte" << 12 << -13;
        QTest::newRow("4") << 4 << "Cambio quattro carte" << 12 << -13;
        QTest::newRow("5") << 5 << "Selezione non valida" << -12 << -13;
    }
    void didascalieMarcatura() {
        QFETCH(int, marcate);
        QFETCH(QString, didascalia);
        QFETCH(int, codice0);
        QFETCH(int, codice1);
        VistaScriptata v;
        Sorte sorte;
        Tavolo t(v, sorte);
        v.T = &t;
        ManoUmana(t);
        // The third command starts highlighted so the test can show that marking a card clears it.
        t.Comando[2].Codice = 0;
        t.Comando[2].Evidenziata = true;
        // Mark one more than needed and take it back, so unmarking is exercised too.
        for (int p = 1; p <= std::min(5, marcate + 1); ++p) {
            t.CartaPresa = t.Mani[1][p];
            SelezionaCarta(t);
        }
        // For marcate 2 the loop marked positions 1 to 3, and this call on position 3 unmarks it,
        // leaving two. With five marked there is no extra card to take back.
        if (marcate < 5) {
            t.CartaPresa = t.Mani[1][marcate + 1];
            SelezionaCarta(t);
            QCOMPARE(t.Carte[t.CartaPresa].Stato, int(StatoFaccia));
        }
        // The caption comes from the first command's action together with the count of marked
        // cards.
        QCOMPARE(Parole::Comando(t.Comando[0].Azione(), marcate), didascalia);
        QCOMPARE(t.Comando[0].Codice, codice0);
        QCOMPARE(t.Comando[1].Codice, codice1);
        QCOMPARE(t.Comando[0].Evidenziata, codice0 > 0);
        QCOMPARE(t.Comando[1].Evidenziata, codice1 > 0);
        QVERIFY(!t.Comando[2].Evidenziata);
        for (int p = 1; p <= 5; ++p)
            QCOMPARE(t.Carte[t.Mani[1][p]].Stato,
                     p <= marcate ? int(StatoFacciaSelezionata) : int(StatoFaccia));
        // The last thing the view was asked to do is redraw seat 1's hand.
        QCOMPARE(v.Registro.last(), QString("DisegnaMano 1"));
    }

    void marcaturaDelDorso() {
        VistaScriptata v;
        Sorte sorte;
        Tavolo t(v, sorte);
        v.T = &t;
        ManoUmana(t);
        // A face-down card toggles between the back states, not the face ones.
        t.Carte[12].Stato = StatoDorso;
        t.CartaPresa = 12;
        SelezionaCarta(t);
        QCOMPARE(t.Carte[12].Stato, int(StatoDorsoSelezionato));
        SelezionaCarta(t);
        QCOMPARE(t.Carte[12].Stato, int(StatoDorso));
    }

    void posizioneVuotaNonSiMarca() {
        VistaScriptata v;
        Sorte sorte;
        Tavolo t(v, sorte);
        v.T = &t;
        ManoUmana(t);
        // Taking card 0 means an empty position: its state stays 0 and the view is asked for
        // nothing.
        t.CartaPresa = 0;
        SelezionaCarta(t);
        QCOMPARE(t.Carte[0].Stato, 0);
        QVERIFY(v.Registro.isEmpty());
    }

    // Dropping card at position `da` with its left edge over position `a`.
    void riordino_data() {
        QTest::addColumn<int>("da");
        QTest::addColumn<int>("a");
        QTest::addColumn<QList<int>>("ordine");
        // The moved card lands right after the card that sat at position a. Here it lands after
        // card 4, giving 1, 3, 4, 2, 5. An a of 0 puts it first, and an a equal to da or da - 1
        // changes nothing.
        QTest::newRow("2 sopra 4") << 2 << 4 << QList<int>{1, 3, 4, 2, 5};
        QTest::newRow("2 sopra 2") << 2 << 2 << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("2 sopra 1") << 2 << 1 << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("4 a sinistra") << 4 << 0 << QList<int>{4, 1, 2, 3, 5};
        QTest::newRow("1 in fondo") << 1 << 5 << QList<int>{2, 3, 4, 5, 1};
        QTest::newRow("5 sopra 2") << 5 << 2 << QList<int>{1, 2, 5, 3, 4};
        QTest::newRow("3 sopra 5") << 3 << 5 << QList<int>{1, 2, 4, 5, 3};
    }
    void riordino() {
        QFETCH(int, da);
        QFETCH(int, a);
        QFETCH(QList<int>, ordine);
        VistaScriptata v;
        Sorte sorte;
        Tavolo t(v, sorte);
        v.T = &t;
        ManoUmana(t);
        const int16_t n = t.Mani[1][da];
        t.Carte[n].Stato = StatoNonDisegnata; // as while it is dragged
        // The card's own state was overwritten for the drag, so the state it ends in is passed in
        // here.
        RiordinaMano(t, da, a, n, StatoFacciaSelezionata);
        QCOMPARE(Ordine(t), ordine);
        // The moved card keeps its mark.
        QCOMPARE(t.Carte[n].Stato, int(StatoFacciaSelezionata));
        QCOMPARE(v.Registro.last(), QString("DisegnaMano 1"));
    }
};

QTEST_GUILESS_MAIN(TestSelezione)
#include "test_selezione.moc"
