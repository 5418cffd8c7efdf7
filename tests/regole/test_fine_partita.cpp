// The end of a match: play time across midnight, whole minutes, the balance moved by the
// result only, the account saved, and the three reports.

#include "IstantaneaConto.h"
#include "VistaScriptata.h"
#include "bank/Conto.h"
#include "core/Cartella.h"
#include "core/Segnalazioni.h"
#include "core/Sorte.h"
#include "game/FinePartita.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Records each notice text and ignores beeps, so a test can check which warnings the end of a
// match raised; init installs it and cleanup removes it.
class AvvisiRegistrati : public Segnalazioni {
  public:
    QStringList Avvisi;
    void Beep() override {}
    void Avviso(const QString& testo) override { Avvisi.append(testo); }
};

// Whole seconds since midnight, with milliseconds dropped: 23:58:30 gives 86310.
int Secondi(const QTime& ora) {
    return ora.msecsSinceStartOfDay() / 1000;
}

// The account as the bank hands it to a match.
DatiConto ContoDiProva(int32_t saldo) {
    // Every field is fixed so that the snapshot expected after the match is fully known in
    // advance.
    DatiConto c;
    c.NomeFile = QStringLiteral("Verdi");
    c.Cognome = QStringLiteral("Verdi");
    c.Nome = QStringLiteral("Lucia");
    c.Saldo = saldo;
    c.DataCreazione = QStringLiteral("03/04/2019");
    // The last-match date starts equal to the creation date; the test expects it to be replaced by
    // the clock's date.
    c.DataUltimaPartita = QStringLiteral("03/04/2019");
    c.CodiceSegreto = QStringLiteral("54321");
    c.NonChiedereCodice = 1;
    return c;
}

// A table at the end of a match, its account saved by the account file.
struct FineDiProva {
    // The view and the generator are declared before the table because members are built in
    // declaration order, and the table is built with references to both.
    VistaScriptata vista;
    Sorte sorte;
    Tavolo t{vista, sorte};

    FineDiProva(int32_t saldo, int minutiGiocati, int32_t prelievo, const QTime& inizio,
                const QDateTime& adesso) {
        vista.T = &t;
        t.Conto = ContoDiProva(saldo);
        // Played minutes are split the way the account stores them: 119 gives 1 hour and 59
        // minutes.
        t.Conto.OreGioco = static_cast<int16_t>(minutiGiocati / 60);
        t.Conto.MinutiGioco = static_cast<int16_t>(minutiGiocati % 60);
        t.MinutiGiocati = minutiGiocati;
        t.Assetto.Prelievo = prelievo;
        // The start is kept as seconds since midnight, and the clock below supplies the end, so
        // the elapsed time is set entirely by the row.
        t.InizioPartita = Secondi(inizio);
        // Saving goes through the real account file, so the test can read the result back with
        // LeggiConto.
        t.SalvaConto = [](const DatiConto& c) { return SalvaConto(c); };
        sorte.ImpostaOrologio([adesso] { return adesso; });
    }

    // The score the leaderboard was opened with, 0 when it was not.
    int64_t Punteggio() const {
        // Returns the amount of the first ClassificaRichiesta event.
        for (const EventoGioco& e : vista.Eventi)
            if (e.Tipo == TipoEvento::ClassificaRichiesta)
                return e.Importo;
        return 0;
    }
};

} // namespace

class TestFinePartita : public QObject {
    Q_OBJECT
    QTemporaryDir cartella;
    // Shared by every test; init empties it before each one.
    AvvisiRegistrati avvisi;

  private slots:
    void initTestCase() {
        QVERIFY(cartella.isValid());
        // The Italian locale groups thousands with a dot, which gives the "2.250 €" in the
        // expected texts.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    void init() {
        // Each test writes its account file inside the temporary folder.
        ImpostaPercorsoProgramma(cartella.path());
        ImpostaSegnalazioni(&avvisi);
        avvisi.Avvisi.clear();
    }
    void cleanup() {
        ImpostaSegnalazioni(nullptr);
        ImpostaPercorsoProgramma(QString());
    }

    void fineDellaPartita_data() {
        QTest::addColumn<QTime>("inizio");
        QTest::addColumn<QDateTime>("adesso");
        QTest::addColumn<int>("minutiGiocati");
        QTest::addColumn<int>("prelievo");
        QTest::addColumn<int>("soldiFinali");
        QTest::addColumn<int>("saldoPrima");
        QTest::addColumn<QString>("risposta");
        QTest::addColumn<int>("ore");
        QTest::addColumn<int>("minuti");
        QTest::addColumn<int>("saldoDopo");
        QTest::addColumn<QString>("messaggio");
        QTest::addColumn<int>("modo");
        QTest::addColumn<int>("punteggio");

        // In every row the balance after is the balance before, minus the withdrawal, plus the
        // final money: 3000 - 1500 + 1500 = 3000.
        const QDate oggi(2024, 5, 2);
        // Used where the final money equals the withdrawal, 1500 against 1500.
        const QString pari =
            QStringLiteral("Con questa partita non hai vinto e non hai perso nulla!");
        // Final money 2750 against a withdrawal of 500 is a gain of 2250, and the balance becomes
        // 4000 - 500 + 2750 = 6250.
        const QString vinta =
            QStringLiteral("Con questa partita hai vinto 2.250 €.\n"
                           "Vuoi inviare il tuo punteggio alla classifica su WEB?");
        // 23:58:30 to 00:10:00 is 690 seconds once midnight is allowed for.
        QTest::newRow("oltre la mezzanotte")
            << QTime(23, 58, 30) << QDateTime(oggi, QTime(0, 10, 0)) << 0 << 1500 << 1500 << 3000
            << "" << 0 << 11 << 3000 << pari << int(MessaggioFisso) << 0;
        // 119 minutes plus 61 seconds adds one whole minute, making 120 minutes, which is stored
        // as 2 hours and 0 minutes.
        QTest::newRow("61 secondi completano la seconda ora")
            << QTime(10, 0, 0) << QDateTime(oggi, QTime(10, 1, 1)) << 119 << 1500 << 1500 << 3000
            << "" << 2 << 0 << 3000 << pari << int(MessaggioFisso) << 0;
        // 59 seconds is less than a whole minute, so the total stays at 1 hour and 59 minutes.
        QTest::newRow("59 secondi non aggiungono nulla")
            << QTime(10, 0, 0) << QDateTime(oggi, QTime(10, 0, 59)) << 119 << 1500 << 1500 << 3000
            << "" << 1 << 59 << 3000 << pari << int(MessaggioFisso) << 0;
        // The score sent is the balance after the match, not the match's gain.
        QTest::newRow("vinta, punteggio inviato")
            << QTime(9, 0, 0) << QDateTime(oggi, QTime(9, 30, 0)) << 0 << 500 << 2750 << 4000 << "1"
            << 0 << 30 << 6250 << vinta << int(MessaggioDomanda) << 6250;
        // Answering "0" leaves the leaderboard unopened, so the score is 0, but the balance still
        // moves to 6250.
        QTest::newRow("vinta, nulla inviato")
            << QTime(9, 0, 0) << QDateTime(oggi, QTime(9, 30, 0)) << 0 << 500 << 2750 << 4000 << "0"
            << 0 << 30 << 6250 << vinta << int(MessaggioDomanda) << 0;
        // Negative money after an accept beyond the human's means: the loss exceeds the
        // withdrawal.
        QTest::newRow("persa oltre il prelievo")
            << QTime(9, 0, 0) << QDateTime(oggi, QTime(9, 0, 0)) << 0 << 500 << -100 << 4000 << ""
            << 0 << 0 << 3400 << QStringLiteral("Con questa partita hai perso 600 €.")
            << int(MessaggioFisso) << 0;
    }
    // In the last row, -100 against a withdrawal of 500 is a loss of 600, and 4000 - 600 gives
    // 3400.
    void fineDellaPartita() {
        QFETCH(QTime, inizio);
        QFETCH(QDateTime, adesso);
        QFETCH(int, minutiGiocati);
        QFETCH(int, prelievo);
        QFETCH(int, soldiFinali);
        QFETCH(int, saldoPrima);
        QFETCH(QString, risposta);
        QFETCH(int, ore);
        QFETCH(int, minuti);
        QFETCH(int, saldoDopo);
        QFETCH(QString, messaggio);
        QFETCH(int, modo);
        QFETCH(int, punteggio);

        FineDiProva f(saldoPrima, minutiGiocati, prelievo, inizio, adesso);
        VistaScriptata& vista = f.vista;
        Tavolo& t = f.t;
        // Seat 1's money is the amount FinePartita compares with the withdrawal.
        t.Posti[1].Soldi = soldiFinali;
        t.ToolVisibile = true;
        // The tool and the bubble are set here so the test can see that the end of the match
        // clears them.
        t.FumettoPosto = 3;
        // The scripted answer to the leaderboard question; rows that end with a fixed message give
        // an empty one.
        vista.Risposte.push_back(risposta);

        FinePartita(t);

        QVERIFY(!t.ToolVisibile);
        QCOMPARE(t.FumettoPosto, int16_t{0});
        QCOMPARE(vista.Messaggi.size(), size_t{1});
        QCOMPARE(vista.Messaggi[0].Testo, messaggio);
        QCOMPARE(vista.Messaggi[0].Modo, modo);
        QCOMPARE(f.Punteggio(), punteggio);
        // The leaderboard is opened once, and only in the rows where a score was sent.
        QCOMPARE(vista.Classifiche, punteggio != 0 ? 1 : 0);

        // The last-match date is the clock's date, 2 May 2024, written as "02/05/2024".
        const IstantaneaConto atteso{QStringLiteral("Verdi"),
                                     QStringLiteral("Verdi"),
                                     QStringLiteral("Lucia"),
                                     QStringLiteral("03/04/2019"),
                                     QStringLiteral("02/05/2024"),
                                     QStringLiteral("54321"),
                                     saldoDopo,
                                     static_cast<int16_t>(ore),
                                     static_cast<int16_t>(minuti),
                                     1};
        QCOMPARE(IstantaneaConto::Di(t.Conto).Descrizione(), atteso.Descrizione());
        // The file holds the same, saved before the report.
        DatiConto salvato;
        QVERIFY(LeggiConto(QStringLiteral("Verdi"), salvato));
        QCOMPARE(IstantaneaConto::Di(salvato).Descrizione(), atteso.Descrizione());
        // A save that succeeds raises no notice.
        QVERIFY(avvisi.Avvisi.isEmpty());
    }

    // A save that fails is reported once by the account file itself; the result is still
    // reported and the balance still moved in memory.
    void salvataggioFallito() {
        // A plain file is created here and the data folder is placed under it, so the folder
        // cannot be made and the save fails.
        const QString occupato = cartella.filePath(QStringLiteral("occupato"));
        QFile file(occupato);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        ImpostaPercorsoProgramma(occupato + QStringLiteral("/dentro"));

        FineDiProva f(4000, 0, 500, QTime(9, 0, 0), QDateTime(QDate(2024, 5, 2), QTime(9, 0, 0)));
        VistaScriptata& vista = f.vista;
        Tavolo& t = f.t;
        // 400 against a withdrawal of 500 is a loss of 100, so the balance goes from 4000 to 3900.
        t.Posti[1].Soldi = 400;

        FinePartita(t);

        QCOMPARE(avvisi.Avvisi, QStringList{QStringLiteral(
                                    "Impossibile scrivere il file del Conto di Quadrivo.")});
        QCOMPARE(vista.TestiMessaggi(),
                 QStringList{QStringLiteral("Con questa partita hai perso 100 €.")});
        QCOMPARE(t.Conto.Saldo, 3900);
    }
};

QTEST_GUILESS_MAIN(TestFinePartita)
#include "test_fine_partita.moc"
