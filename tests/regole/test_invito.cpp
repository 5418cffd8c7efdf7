// The ante: asked of a human dealer, chosen and announced by a computer dealer.

#include "CasualeForzato.h"
#include "TavoloDiProva.h"
#include "game/Invito.h"

#include <QLocale>
#include <QtTest>

class TestInvito : public QObject {
    Q_OBJECT
  private slots:
    // The Italian locale gives the grouped "€ 1.000" in the limit warning.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

    void dealerUmano_data() {
        QTest::addColumn<int>("massima");
        QTest::addColumn<int>("soldi");
        QTest::addColumn<QStringList>("risposte");
        QTest::addColumn<QStringList>("dialogo"); // "3 [proposed] text" or "2 text"
        QTest::addColumn<int>("invito");
        const QString chiede = "Mario, inserisci la puntata d'invito.";
        // In every row here, the first proposal is a tenth of the maximum. An amount over the
        // limit is warned about and the limit is proposed next; an amount over the human's money
        // is warned about and that money is proposed next.
        QTest::newRow("limite poi soldi")
            << 100 << 30 << QStringList{"200", "50", "20"}
            << QStringList{"3 [10] " + chiede,
                           "2 Non puoi superare il limite massimo stabilito di € 100.",
                           "3 [100] " + chiede,
                           "2 Non hai abbastanza soldi per puntare questa somma.",
                           "3 [30] " + chiede}
            << 20;
        QTest::newRow("limite formattato")
            << 1000 << 5000 << QStringList{"1500", "100"}
            << QStringList{"3 [100] " + chiede,
                           "2 Non puoi superare il limite massimo stabilito di € 1.000.",
                           "3 [1000] " + chiede}
            << 100;
        // Zero and text that is not a number give no warning; the prompt simply comes back with
        // the rejected text as its proposal.
        QTest::newRow("zero e testo senza avviso")
            << 250 << 5000 << QStringList{"0", "niente", "25"}
            << QStringList{"3 [25] " + chiede, "3 [0] " + chiede, "3 [niente] " + chiede} << 25;
        QTest::newRow("la proposta accettata")
            << 500 << 5000 << QStringList{"50"} << QStringList{"3 [50] " + chiede} << 50;
        QTest::newRow("tutti i soldi")
            << 100 << 30 << QStringList{"30"} << QStringList{"3 [10] " + chiede} << 30;
        // An out-of-scale amount counts as over the limit, and "7.5" then rounds half to even,
        // giving 8.
        QTest::newRow("fuori scala")
            << 100 << 5000 << QStringList{"123456789012345678901234567890", "7.5"}
            << QStringList{"3 [10] " + chiede,
                           "2 Non puoi superare il limite massimo stabilito di € 100.",
                           "3 [100] " + chiede}
            << 8;
    }
    void dealerUmano() {
        QFETCH(int, massima);
        QFETCH(int, soldi);
        QFETCH(QStringList, risposte);
        QFETCH(QStringList, dialogo);
        QFETCH(int, invito);
        TavoloDiProva p;
        p.t.Assetto.PuntataMassima = massima;
        p.t.Mazziere = 1;
        p.t.Posti[1].Soldi = soldi;
        p.v.SoloRisposteScritte = true;
        for (const auto& r : risposte)
            p.v.Risposte.push_back(r);

        QCOMPARE(PuntataInvito(p.t), invito);

        QStringList visto;
        for (const auto& m : p.v.Messaggi)
            visto << (m.Modo == MessaggioImporto
                          ? QStringLiteral("3 [%1] %2").arg(m.Prefisso, m.Testo)
                          : QStringLiteral("%1 %2").arg(m.Modo).arg(m.Testo));
        QCOMPARE(visto, dialogo);
        // Every scripted answer must have been used, with none left over.
        QVERIFY(p.v.Risposte.empty());
        // Only the hand cycle collects the ante.
        QCOMPARE(p.t.Posti[1].Soldi, soldi);
        // A human dealer causes no timed pause.
        QVERIFY(p.v.Attese.empty());
    }

    // A draw below 0.6 gives a tenth of the maximum and any other draw gives a twentieth, rounded
    // half to even (250 gives 12.5 → 12). The ante is then halved while it is more than the
    // dealer's money: 100 becomes 50, then 25, then 12 with 13 in hand.
    void dealerComputer_data() {
        QTest::addColumn<int>("massima");
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("soldi");
        QTest::addColumn<int>("invito");
        QTest::addColumn<QString>("detto");
        QTest::newRow("500, grande, 40 in tasca: dimezzato")
            << 500 << 0.3f << 40 << 25 << "La mia puntata d'invito è 25 €";
        QTest::newRow("500, piccola, 40 in tasca")
            << 500 << 0.7f << 40 << 25 << "La mia puntata d'invito è 25 €";
        QTest::newRow("ultimo float sotto 0.6")
            << 500 << std::nextafter(0.6f, 0.0f) << 5000 << 50 << "La mia puntata d'invito è 50 €";
        // The float nearest to 0.6 is 0.600000024: already above the threshold.
        QTest::newRow("il float di 0.6 e' oltre 0.6")
            << 500 << 0.6f << 5000 << 25 << "La mia puntata d'invito è 25 €";
        QTest::newRow("250 piccola: 12.5 al pari")
            << 250 << 0.9f << 5000 << 12 << "La mia puntata d'invito è 12 €";
        QTest::newRow("750 piccola: 37.5 al pari")
            << 750 << 0.9f << 5000 << 38 << "La mia puntata d'invito è 38 €";
        QTest::newRow("750 grande")
            << 750 << 0.0f << 5000 << 75 << "La mia puntata d'invito è 75 €";
        QTest::newRow("soldi pari all'invito")
            << 100 << 0.1f << 10 << 10 << "La mia puntata d'invito è 10 €";
        QTest::newRow("un euro in meno")
            << 100 << 0.1f << 9 << 5 << "La mia puntata d'invito è 5 €";
        QTest::newRow("dimezzato piu' volte")
            << 1000 << 0.1f << 13 << 12 << "La mia puntata d'invito è 12 €";
        QTest::newRow("un euro solo") << 1000 << 0.1f << 1 << 1 << "La mia puntata d'invito è 1 €";
        QTest::newRow("migliaia raggruppate")
            << 10000 << 0.1f << 50000 << 1000 << "La mia puntata d'invito è 1.000 €";
        // A dealer never has no money at the start of a hand; if it had, the halving stops.
        QTest::newRow("senza soldi") << 100 << 0.1f << 0 << 0 << "La mia puntata d'invito è 0 €";
    }
    void dealerComputer() {
        QFETCH(int, massima);
        QFETCH(float, r);
        QFETCH(int, soldi);
        QFETCH(int, invito);
        QFETCH(QString, detto);
        TavoloDiProva p;
        p.t.Assetto.PuntataMassima = massima;
        p.t.Mazziere = 3;
        p.t.Posti[3].Soldi = soldi;
        // Supplies r as the only draw; Restanti() reaching 0 confirms that exactly one draw was
        // used.
        CasualeForzato casuale{p.sorte, {r}};
        int bollaDuranteAttesa = -1;
        // Records where the bubble is during the pause, showing that the announcement stays at
        // seat 3 until the 1500 wait ends.
        p.v.DopoAttesa = [&](int) { bollaDuranteAttesa = p.t.FumettoPosto; };

        QCOMPARE(PuntataInvito(p.t), invito);

        QCOMPARE(casuale.Restanti(), 0);
        QCOMPARE(p.v.Fumetti.last(), detto);
        QCOMPARE(p.v.Attese, std::vector<int>{1500});
        QCOMPARE(bollaDuranteAttesa, 3);
        QVERIFY(!p.t.ToolVisibile);
        QCOMPARE(int(p.t.FumettoPosto), 0);
        QVERIFY(p.v.Messaggi.empty());
        // Announcing the ante leaves the dealer's money unchanged.
        QCOMPARE(p.t.Posti[3].Soldi, soldi);
    }
};

QTEST_GUILESS_MAIN(TestInvito)
#include "test_invito.moc"
