// Whole seeded matches with a random human: not one broken rule, and the checks that watch
// the table do catch a table broken on purpose.

#include "SimulatorePartite.h"
#include "game/Tavolo.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

namespace {

QString Riassunto(const EsitoSimulazione& e) {
    return QStringLiteral("%1 partite, %2 mani, %3 azioni")
        .arg(e.Partite)
        .arg(e.Mani)
        .arg(e.Azioni);
}

OpzioniSimulazione Opzioni(uint32_t seme, int64_t partite, const QString& cartella) {
    OpzioniSimulazione o;
    o.Seme = seme;
    o.Partite = partite;
    o.CartellaConti = cartella;
    return o;
}

// Breaks the table once, at the first action after which `guasta` finds something to break.
std::function<void(Tavolo&)> UnaVolta(std::function<bool(Tavolo&)> guasta) {
    auto fatto = std::make_shared<bool>(false);
    return [fatto, guasta](Tavolo& t) {
        if (!*fatto)
            *fatto = guasta(t);
    };
}

} // namespace

Q_DECLARE_METATYPE(std::function<bool(Tavolo&)>)

// Every match ends by saving the account, and a save waits for the disk: a folder in
// memory, where there is one, keeps a long run from waiting on it.
QString ModelloCartella() {
    const QString memoria = QStringLiteral("/dev/shm");
    const QString base = QFileInfo(memoria).isWritable() ? memoria : QDir::tempPath();
    return base + QStringLiteral("/quadrivo-XXXXXX");
}

class TestSimulatore : public QObject {
    Q_OBJECT
    QTemporaryDir cartella{ModelloCartella()};

  private slots:
    void duecentoPartiteSenzaGuasti() {
        QVERIFY(cartella.isValid());
        // Quick to leave, so that the run stays short under the sanitizers too.
        OpzioniSimulazione o = Opzioni(20240601, 200, cartella.path());
        o.Fretta = 5;
        const EsitoSimulazione e = SimulaPartite(o);
        QVERIFY2(e.Riuscita, qPrintable(e.Guasto));
        QCOMPARE(e.Partite, 200);
        qInfo("%s in %.2f s", qPrintable(Riassunto(e)), e.Secondi);

        // The run went through the paths that matter, not only through quick folds.
        QVERIFY(e.Mani > 5 * e.Partite);
        QVERIFY(e.Abbandoni > 0);
        QVERIFY(e.AbbandoniSenzaSoldi > 0);
        QVERIFY(e.FiniteSenzaSoldi > 0);
        QVERIFY(e.PostiEsclusi > 0);
        QVERIFY(e.PiattiRiportati > 0);
        QVERIFY(e.Confronti > 0);
        QVERIFY(e.CambiUmani > 0);
        QVERIFY(e.RifiutiUmani > 0);
        QVERIFY(e.ImportiRifiutati > 0);
    }

    // The first hundred matches of seed 1, as the rules have played them since before any
    // work for speed (the run of 2000 matches gives 132,508 hands and 1,557,863 actions).
    // Work done for speed must leave every count as it is: a shuffle, a score or a choice
    // that differs in one hand shows here.
    void stessiTotaliDelSeme1() {
        QTemporaryDir propria{ModelloCartella()};
        QVERIFY(propria.isValid());
        const EsitoSimulazione e = SimulaPartite(Opzioni(1, 100, propria.path()));
        QVERIFY2(e.Riuscita, qPrintable(e.Guasto));
        const QList<int64_t> totali{e.Mani,
                                    e.Azioni,
                                    e.Abbandoni,
                                    e.AbbandoniSenzaSoldi,
                                    e.FiniteSenzaSoldi,
                                    e.PostiEsclusi,
                                    e.PiattiRiportati,
                                    e.Confronti,
                                    e.Divisioni,
                                    e.CambiUmani,
                                    e.RifiutiUmani,
                                    e.ImportiRifiutati};
        const QList<int64_t> attesi{6756, 81594, 95, 77, 5, 55, 309, 3182, 0, 906, 556, 677};
        QCOMPARE(totali, attesi);
    }

    // A failure names its seed and match, and that match alone plays the same again.
    void unaPartitaSiRigiocaDaSola() {
        const EsitoSimulazione insieme = SimulaPartite(Opzioni(77, 4, cartella.path()));
        QVERIFY2(insieme.Riuscita, qPrintable(insieme.Guasto));
        int64_t mani = 0, azioni = 0;
        for (int i = 0; i < 4; ++i) {
            OpzioniSimulazione o = Opzioni(77, 1, cartella.path());
            o.PrimaPartita = i;
            const EsitoSimulazione sola = SimulaPartite(o);
            QVERIFY2(sola.Riuscita, qPrintable(sola.Guasto));
            mani += sola.Mani;
            azioni += sola.Azioni;
        }
        QCOMPARE(mani, insieme.Mani);
        QCOMPARE(azioni, insieme.Azioni);
    }

    void tavoloGuastoScoperto_data() {
        QTest::addColumn<std::function<bool(Tavolo&)>>("guasta");
        QTest::addColumn<QString>("segnalato");
        QTest::newRow("soldi dal nulla") << std::function<bool(Tavolo&)>([](Tavolo& t) {
            AggiornaSoldi(t, 3, t.Posti[3].Soldi + 1);
            return true;
        }) << "al tavolo ci sono";
        QTest::newRow("piatto che cala") << std::function<bool(Tavolo&)>([](Tavolo& t) {
            if (t.Piatto < 1)
                return false;
            AggiornaPiatto(t, t.Piatto - 1);
            return true;
        }) << "al tavolo ci sono";
        QTest::newRow("carta in due mani") << std::function<bool(Tavolo&)>([](Tavolo& t) {
            if (t.Mani[2][1] == 0 || t.Mani[3][1] == 0)
                return false;
            t.Mani[3][1] = t.Mani[2][1];
            return true;
        }) << "in due mani";
        QTest::newRow("possessore sbagliato") << std::function<bool(Tavolo&)>([](Tavolo& t) {
            if (t.Mani[2][1] == 0)
                return false;
            t.Carte[t.Mani[2][1]].Possessore = 4;
            return true;
        }) << "appartiene a 4";
        QTest::newRow("puntata oltre la corrente") << std::function<bool(Tavolo&)>([](Tavolo& t) {
            if (t.PuntataCorrente < 1)
                return false;
            t.Posti[2].Puntata = t.PuntataCorrente + 10;
            return true;
        }) << "la puntata più alta";
        QTest::newRow("carta doppia nel mazzo") << std::function<bool(Tavolo&)>([](Tavolo& t) {
            if (t.Carte[1].Valore == 0)
                return false;
            t.Carte[1].Valore = t.Carte[2].Valore;
            t.Carte[1].Seme = t.Carte[2].Seme;
            return true;
        }) << "due carte valgono";
    }
    void tavoloGuastoScoperto() {
        QFETCH(std::function<bool(Tavolo&)>, guasta);
        QFETCH(QString, segnalato);
        OpzioniSimulazione o = Opzioni(5, 3, cartella.path());
        o.DopoOgniAzione = UnaVolta(guasta);
        const EsitoSimulazione e = SimulaPartite(o);
        QVERIFY(!e.Riuscita);
        QVERIFY2(e.Guasto.startsWith(QLatin1String("seme 5, partita 0: ")), qPrintable(e.Guasto));
        QVERIFY2(e.Guasto.contains(segnalato), qPrintable(e.Guasto));
    }
};

QTEST_GUILESS_MAIN(TestSimulatore)
#include "test_simulatore.moc"
