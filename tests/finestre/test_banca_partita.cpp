// The whole program offline, through its real windows and its real main loop: an account is
// created in the bank, a match started on it and played to its end on the table with mouse
// clicks and keys, and the bank comes back showing the new balance, which is in the file.

#include "BancaDiProva.h"
#include "SegnalazioniRegistrate.h"
#include "UmanoAlTavolo.h"
#include "app/CicloPrincipale.h"
#include "bank/ContainerCodice.h"
#include "bank/ContainerPrelievo.h"
#include "bank/PulsanteBanca.h"
#include "core/Formato.h"
#include "table/BarraComandi.h"
#include "table/PannelloMessaggi.h"
#include "table/frmMain.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// A human who wants the match over soon: asks to leave at the first turn, then takes the
// cheapest line offered until the hand under way ends.
class GiocatorePrudente : public UmanoAlTavolo {
  public:
    // Runs the whole program through CicloPrincipale with hooks that script each window as it
    // opens. The first bank creates the Collaudo account with the code 12345. It then starts a
    // match, where a first withdrawal is refused for lack of funds and a second one taken.
    // GiocatorePrudente plays the table: it answers each message panel, asks to leave on its first
    // turn, and clicks the first line it finds from a fixed list. Turni and Messaggi refer to the
    // test's own variables, which it checks after the loop ends. The second bank records the shown
    // balance and exits.
    GiocatorePrudente(frmMain& f, int& turni, QStringList& messaggi)
        : UmanoAlTavolo(f), Turni(turni), Messaggi(messaggi) {}

    int& Turni;
    QStringList& Messaggi;

  private:
    void RispondiPannello(PannelloMessaggi& pannello, const QString& testo) override {
        Messaggi << testo;
        // Questions other than the leave-the-match one are refused with Escape. That one falls
        // through to the last branch and is confirmed with Ok.
        if (pannello.Modo() == MessaggioDomanda &&
            !testo.startsWith(QStringLiteral("Vuoi veramente terminare la partita?")))
            QTest::keyClick(&f, Qt::Key_Escape); // no to anything else
        else if (pannello.Modo() == MessaggioImporto)
            QTest::keyClick(pannello.BoxTesto, Qt::Key_Return); // the proposed amount
        else if (pannello.Modo() != MessaggioTemporaneo)
            QTest::mouseClick(pannello.Ok, Qt::LeftButton);
    }

    void AlTurno() override {
        // A cap, so a match that never ends aborts the run instead of hanging it.
        if (++Turni > 200)
            qFatal("the human has been asked to act 200 times: the match does not end");
        // Escape on the first turn brings up the leave question, which RispondiPannello confirms.
        if (Turni == 1)
            QTest::keyClick(&f, Qt::Key_Escape);
        // The codes are tried in this order, and the first whose Riga is not negative is clicked.
        // If none is offered, no line is clicked.
        for (int codice : {1, 5, 18, 15, 13, 9, 8, 16, 11, 6}) {
            const int riga = Riga(codice);
            if (riga >= 0) {
                ClicRiga(riga);
                break;
            }
        }
        Libero();
    }
};

} // namespace

class TestBancaPartita : public QObject {
    Q_OBJECT

  private slots:
    void creaGiocaEVedi() {
        SegnalazioniRegistrate segnali;
        CartellaBanca c;
        c.Caso.ImpostaOrologio([] { return QDateTime(QDate(2024, 5, 6), QTime(21, 0)); });

        int banche = 0, tavoli = 0;
        // Stays -1 until the table's finished signal fires, so the check >= 0 proves it fired.
        int32_t soldiFinali = -1;
        int32_t prelievo = -1;
        QString saldoMostrato, saldoDopo;
        int turni = 0;
        QStringList messaggi;
        QStringList errori;
        auto errore = [&](const QString& e) { errori << e; };

        AgganciCiclo agganci;
        agganci.Banca = [&](frmBank& b) {
            ++banche;
            if (banche == 1) {
                Poi([&] {
                    QTest::mouseClick(b.NuovoConto, Qt::LeftButton);
                    QTest::keyClicks(b.Nome, QStringLiteral("Mario"));
                    QTest::keyClicks(b.Cognome, QStringLiteral("Rossi"));
                    segnali.RisposteRichieste.push_back(QStringLiteral("Collaudo"));
                    // Queued before the save click that opens the keypad.
                    Poi([&] {
                        for (int i : {1, 2, 3, 4, 5})
                            QTest::mouseClick(b.containerCodice->Cifra[i], Qt::LeftButton);
                        QTest::mouseClick(b.containerCodice->Invio, Qt::LeftButton);
                    });
                    QTest::mouseClick(b.NuovoConto, Qt::LeftButton);
                    if (!QFile::exists(c.Percorso(QStringLiteral("Collaudo.POB"))))
                        errore(QStringLiteral("the new account was not written"));
                    saldoMostrato = b.Saldo->text();
                    // The code was just chosen: the match starts without the keypad.
                    Poi([&] {
                        if (b.containerCodice->isVisible())
                            errore(QStringLiteral("the keypad asked the new account's code"));
                        // Down then Ok asks for 1500, which is refused. Up then Ok takes the
                        // amount the table reports as 500.
                        QTest::keyClick(b.containerPrelievo->Prelievi, Qt::Key_Down);
                        QTest::mouseClick(b.containerPrelievo->Command1, Qt::LeftButton);
                        // 1500 is more than the 1000 of a new account.
                        QTest::keyClick(b.containerPrelievo->Prelievi, Qt::Key_Up);
                        QTest::mouseClick(b.containerPrelievo->Command1, Qt::LeftButton);
                    });
                    QTest::keyClick(&b, Qt::Key_Return);
                });
            } else {
                Poi([&] {
                    if (b.Conto->currentItem())
                        saldoDopo =
                            b.Conto->currentItem()->text() + QLatin1Char(' ') + b.Saldo->text();
                    QTest::mouseClick(b.Esci, Qt::LeftButton);
                });
            }
        };
        agganci.Tavolo = [&](frmMain& f) {
            ++tavoli;
            // Shortened waits and notices so the match plays quickly.
            f.Vista.Tempo.FattoreAttese = 0.01;
            f.Vista.NotiziaMinimaMs = 0;
            prelievo = f.T.Assetto.Prelievo;
            new GiocatorePrudente(f, turni, messaggi);
            // Reads seat 1's money, the human's, when the table closes.
            connect(&f, &QDialog::finished, &f, [&] { soldiFinali = f.T.Posti[1].Soldi; });
        };

        CicloPrincipale(c.Caso, agganci);

        QVERIFY2(errori.isEmpty(), qPrintable(errori.join(QLatin1Char('\n'))));
        // Two banks, before and after the match, and one table in between.
        QCOMPARE(banche, 2);
        QCOMPARE(tavoli, 1);
        QCOMPARE(saldoMostrato, FormatoImporto(1000));
        QCOMPARE(segnali.Avvisi,
                 QStringList{QStringLiteral("Sul tuo conto non ci sono fondi sufficienti per "
                                            "coprire questa richiesta.")});
        QVERIFY(turni >= 1);
        QVERIFY2(std::any_of(messaggi.cbegin(), messaggi.cend(),
                             [](const QString& m) {
                                 return m.startsWith(
                                     QStringLiteral("Vuoi veramente terminare la partita?"));
                             }),
                 qPrintable(messaggi.join(QLatin1Char('|'))));
        QCOMPARE(prelievo, 500);
        QVERIFY(soldiFinali >= 0);

        // The 1000 of the new account, less the 500 taken to the table, plus what was left there.
        // For example, 620 left gives 1120.
        const int32_t saldo = 1000 + soldiFinali - 500;
        QCOMPARE(saldoDopo, QStringLiteral("Collaudo ") + FormatoImporto(saldo));
        DatiConto letto;
        QVERIFY(LeggiConto(QStringLiteral("Collaudo"), letto));
        QCOMPARE(letto.Saldo, saldo);
        QCOMPARE(letto.Nome, QStringLiteral("Mario"));
        QCOMPARE(letto.DataUltimaPartita, QStringLiteral("06/05/2024"));
        qInfo("the match ended with %d at the table: balance %d", soldiFinali, saldo);
    }
};

QTEST_MAIN(TestBancaPartita)
#include "test_banca_partita.moc"
