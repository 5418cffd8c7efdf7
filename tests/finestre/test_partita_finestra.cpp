// A whole match on the real table window, the real match loop and the real computer
// players, seeded: the human's side is played only with mouse clicks and keys on the
// window, as a person would, and leaves with Escape after twenty turns that took it through
// draws and final bets. The match must end by itself, close the window and settle the account.

#include "SegnalazioniRegistrate.h"
#include "TavoloDisegnato.h"
#include "UmanoAlTavolo.h"
#include "bank/Conto.h"
#include "core/Cartella.h"
#include "core/Sorte.h"
#include "game/Partita.h"
#include "table/BarraComandi.h"
#include "table/PannelloMessaggi.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <map>

namespace {

// The human at the table, playing through the window with every kind of gesture.
class Giocatore : public UmanoAlTavolo {
  public:
    explicit Giocatore(frmMain& f) : UmanoAlTavolo(f) {}

    // What the human did, to check the match went through what it should.
    std::map<QString, int> Fatti;
    QStringList Errori;
    int Turni = 0;

  private:
    void AlTurno() override {
        if (++Turni > 400)
            qFatal("the human has been asked to act 400 times: the match does not end");
        if (!lasciato &&
            ((Fatti["cambio"] > 0 && Fatti["scommessa"] > 0 && Turni >= 20) || Turni > 80)) {
            lasciato = true;
            QTest::keyClick(&f, Qt::Key_Escape);
        }
        Gioca();
        Libero();
    }

    bool Offerta(int riga) {
        if (riga >= 0)
            return true;
        Errori << QStringLiteral("an expected command is not offered in phase %1").arg(f.T.Fase);
        return false;
    }
    void Clic(int riga) {
        if (!Offerta(riga))
            return;
        ++Fatti["clic"];
        ClicRiga(riga);
    }
    // Down arrows to the line (from none, Down takes line 0), then Enter.
    void ConTasti(int riga) {
        if (!Offerta(riga))
            return;
        ++Fatti["invio"];
        const int da = f.Tool->Evidenziata();
        const int passi = da < 0 ? riga + 1 : (riga - da + 3) % 3;
        for (int i = 0; i < passi; ++i)
            QTest::keyClick(&f, Qt::Key_Down);
        QTest::keyClick(&f, Qt::Key_Return);
    }

    void Gioca() {
        const Tavolo& t = f.T;
        switch (t.Fase) {
        case FaseBuio:
            // "Vedo le carte" one hand, the blind or counter-blind the next.
            if (Fatti["buio"]++ % 2 == 0)
                Clic(Riga(1));
            else
                ConTasti(1);
            return;
        case FaseApertura:
            if (Riga(4) >= 0)
                ConTasti(Riga(4));
            else
                for (int codice : {6, 8, 5})
                    if (Riga(codice) >= 0)
                        return Clic(Riga(codice));
            return;
        case FaseAccettazione:
            return Clic(Riga(9));
        case FaseCambio:
            return Cambia();
        case FaseScommesse:
            if (Riga(14) >= 0) {
                ++Fatti["scommessa"];
                return Clic(Riga(14));
            }
            return Clic(Riga(16));
        default:
            Errori << QStringLiteral("turn in phase %1").arg(t.Fase);
        }
    }

    // Puts the first card last by dragging it, then marks the cards that pair with none
    // (at most three) by a right click, a double click or a digit, and changes them.
    void Cambia() {
        Tavolo& t = f.T;
        const QString prima = TestoMano(t, 1);
        const QPoint p = SuCarta(1);
        QTest::mousePress(&f, Qt::LeftButton, {}, p);
        QTest::mouseMove(&f, p + QPoint(50, -20));
        QTest::mouseMove(&f, p + QPoint(110, 10));
        QTest::mouseRelease(&f, Qt::LeftButton, {}, p + QPoint(110, 10));
        const QString attesa = prima.section(QLatin1Char(' '), 1) + QLatin1Char(' ') +
                               prima.section(QLatin1Char(' '), 0, 0);
        if (TestoMano(t, 1) != attesa)
            Errori << QStringLiteral("drag: %1 became %2").arg(prima, TestoMano(t, 1));
        ++Fatti["trascinamento"];

        int segnate = 0;
        for (int pos = 1; pos <= 5 && segnate < 3; ++pos) {
            int uguali = 0;
            for (int q = 1; q <= 5; ++q)
                uguali += t.Carte[t.Mani[1][q]].Valore == t.Carte[t.Mani[1][pos]].Valore;
            if (uguali > 1)
                continue;
            switch (segnate++) {
            case 0:
                QTest::mouseClick(&f, Qt::RightButton, {}, SuCarta(pos));
                break;
            case 1:
                QTest::mousePress(&f, Qt::LeftButton, {}, SuCarta(pos));
                QTest::mouseRelease(&f, Qt::LeftButton, {}, SuCarta(pos));
                QTest::mouseDClick(&f, Qt::LeftButton, {}, SuCarta(pos));
                QTest::mouseRelease(&f, Qt::LeftButton, {}, SuCarta(pos));
                break;
            default:
                QTest::keyClick(&f, Qt::Key(Qt::Key_0 + pos));
            }
            if (t.Carte[t.Mani[1][pos]].Stato != StatoFacciaSelezionata)
                Errori << QStringLiteral("card %1 not marked by gesture %2").arg(pos).arg(segnate);
        }
        Fatti["segnate"] += segnate;
        if (segnate == 0) {
            Clic(Riga(13));
            return;
        }
        // Marking highlights the allowed "Cambio..." line: Enter takes it.
        ++Fatti["cambio"];
        ++Fatti["invio"];
        QTest::keyClick(&f, Qt::Key_Return);
    }

    void RispondiPannello(PannelloMessaggi& pannello, const QString& testo) override {
        switch (pannello.Modo()) {
        case MessaggioImporto: {
            ++Fatti["importo"];
            QLineEdit* box = pannello.BoxTesto;
            QTest::keyClicks(box, Importo(testo));
            QTest::keyClick(box, Qt::Key_Return);
            return;
        }
        case MessaggioDomanda:
            if (testo.startsWith(QStringLiteral("Vuoi veramente terminare la partita?"))) {
                ++Fatti["lascia"];
                QTest::mouseClick(pannello.Ok, Qt::LeftButton);
            } else {
                ++Fatti["domanda"];
                QTest::keyClick(&f, Qt::Key_Escape);
            }
            return;
        case MessaggioAvviso:
        case MessaggioFisso:
            ++Fatti["avviso"];
            if (Fatti["avviso"] % 2)
                QTest::keyClick(&f, Qt::Key_Return);
            else
                QTest::mouseClick(pannello.Ok, Qt::LeftButton);
            return;
        default:
            return; // closes by itself
        }
    }

    // An amount the question accepts, typed over the proposed one.
    QString Importo(const QString& domanda) const {
        const Tavolo& t = f.T;
        int32_t v = std::min(t.Posti[1].Soldi, int32_t{10});
        if (domanda.contains(QStringLiteral("apertura")))
            v = std::min({t.Assetto.PuntataMassima, t.Piatto, t.Posti[1].Soldi, int32_t{30}});
        return QString::number(std::max(v, int32_t{1}));
    }

    bool lasciato = false;
};

} // namespace

class TestPartitaFinestra : public QObject {
    Q_OBJECT

  private slots:
    void partitaIntera() {
        SegnalazioniRegistrate segnali;
        QTemporaryDir cartella;
        QVERIFY(cartella.isValid());
        ImpostaPercorsoProgramma(cartella.path());
        const QDate giorno(2024, 5, 6);
        int letture = 0;
        Sorte sorte(20240506);
        sorte.ImpostaOrologio([&] {
            // The match starts at nine in the evening and ends 47 minutes later.
            return QDateTime(giorno, letture++ == 0 ? QTime(21, 0) : QTime(21, 47, 30));
        });

        frmMain f(GiocaPartita, sorte);
        DatiConto& conto = f.T.Conto;
        conto.NomeFile = QStringLiteral("Collaudo");
        conto.Cognome = QStringLiteral("Rossi");
        conto.Nome = QStringLiteral("Mario");
        conto.Saldo = 5000;
        conto.DataCreazione = QStringLiteral("01/02/2023");
        conto.DataUltimaPartita = QStringLiteral("01/03/2023");
        conto.CodiceSegreto = QStringLiteral("12345");
        conto.OreGioco = 1;
        conto.MinutiGioco = 30;
        f.T.MinutiGiocati = 90;
        f.T.SalvaConto = [](const DatiConto& c) { return SalvaConto(c); };
        AssettoPartita& assetto = f.T.Assetto;
        assetto.Giocatori[1] = ProfiloGiocatore{QStringLiteral("MARIO"), {}};
        for (int s = 2; s <= 4; ++s)
            assetto.Giocatori[static_cast<size_t>(s)] = Avversari()[static_cast<size_t>(s - 1)];
        assetto.Prelievo = 1000;
        assetto.PuntataMassima = 100;
        f.Vista.Tempo.FattoreAttese = 0.01;
        f.Vista.NotiziaMinimaMs = 0; // the notices too: seconds, not minutes
        Giocatore umano(f);
        QSignalSpy finita(&f, &QDialog::accepted);
        QElapsedTimer durata;
        durata.start();
        f.show();
        QVERIFY(finita.wait(60000));
        QStringList fatti;
        for (const auto& [cosa, quante] : umano.Fatti)
            fatti << QStringLiteral("%1 %2").arg(cosa).arg(quante);
        qInfo("match played in %lld ms, %d turns of the human: %s",
              static_cast<long long>(durata.elapsed()), umano.Turni,
              qPrintable(fatti.join(QStringLiteral(", "))));

        QVERIFY2(umano.Errori.isEmpty(), qPrintable(umano.Errori.join(QLatin1Char('\n'))));
        QVERIFY(!f.isVisible());
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QVERIFY(f.T.AbbandonoRichiesto);
        // The human went through the whole hand: marks, a drag, typed amounts, both ways of
        // choosing a command, the leave question.
        QCOMPARE(umano.Fatti["lascia"], 1);
        QVERIFY(umano.Fatti["cambio"] >= 1);
        QVERIFY(umano.Fatti["segnate"] >= 3);
        QVERIFY(umano.Fatti["trascinamento"] >= 1);
        QVERIFY(umano.Fatti["importo"] >= 1);
        QVERIFY(umano.Fatti["clic"] >= 1);
        QVERIFY(umano.Fatti["invio"] >= 1);

        // The match end settled the account and saved it.
        const int32_t risultato = f.T.Posti[1].Soldi - assetto.Prelievo;
        DatiConto letto;
        QVERIFY(LeggiConto(QStringLiteral("Collaudo"), letto));
        QCOMPARE(letto.Saldo, 5000 + risultato);
        QCOMPARE(letto.DataUltimaPartita, QStringLiteral("06/05/2024"));
        QCOMPARE(letto.OreGioco, int16_t(2));
        QCOMPARE(letto.MinutiGioco, int16_t(17));

        ImpostaPercorsoProgramma(QString());
    }
};

QTEST_MAIN(TestPartitaFinestra)
#include "test_partita_finestra.moc"
