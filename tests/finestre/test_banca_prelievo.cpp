// The start of a match from the bank window: the least balance, the withdrawal panel and
// its lists, the refusal of a withdrawal larger than the balance, the seats.

#include "BancaDiProva.h"
#include "CasualeForzato.h"
#include "SegnalazioniRegistrate.h"
#include "bank/ContainerCodice.h"
#include "bank/ContainerPrelievo.h"
#include "bank/PulsanteBanca.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QtTest>
#include <tuple>

namespace {
// Collects every item's text in list order, so a whole combo box is compared in one QCOMPARE; an
// empty box gives an empty list.
QStringList Voci(const QComboBox* c) {
    QStringList v;
    for (int i = 0; i < c->count(); ++i)
        v << c->itemText(i);
    return v;
}

// Chooses the item as a person does with the keyboard on the closed list.
void Scegli(QComboBox* c, int indice) {
    // Only one of the two loops runs, one key per step, so each index change goes through the
    // box's own change handling; an index that is already current sends no key.
    while (c->currentIndex() < indice)
        QTest::keyClick(c, Qt::Key_Down);
    while (c->currentIndex() > indice)
        QTest::keyClick(c, Qt::Key_Up);
}
} // namespace

// Each test writes an account into a fresh CartellaBanca and opens the bank on it; the steps
// inside the withdrawal panel are queued with Poi before the click on NuovaPartita, because that
// click returns only after the panel has closed.
class TestBancaPrelievo : public QObject {
    Q_OBJECT

    std::unique_ptr<SegnalazioniRegistrate> segnali;

  private slots:
    // The expected texts use Italian grouping with a dot, such as "€ 1.500" and "€ 1.000", so this
    // locale must be the default before any window formats an amount.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
    // A new recorder for each test, so the notices and beeps counted in one test never carry into
    // the next.
    void init() { segnali = std::make_unique<SegnalazioniRegistrate>(); }
    void cleanup() { segnali.reset(); }

    // Below 500 the match is refused with the message; from 500 the code check follows.
    void saldoMinimo_data() {
        // The two rows sit on either side of the limit: 499 expects the refusal message and no
        // keypad, 500 expects the keypad and no message.
        QTest::addColumn<int>("saldo");
        QTest::addColumn<bool>("codice");
        QTest::newRow("499") << 499 << false;
        QTest::newRow("500") << 500 << true;
    }
    void saldoMinimo() {
        QFETCH(int, saldo);
        QFETCH(bool, codice);
        CartellaBanca c;
        c.Scrivi(ContoDiProva{QStringLiteral("Bianchi"), QStringLiteral("Rossi"),
                              QStringLiteral("Mario"), saldo});
        auto b = BancaAperta(c);
        bool tastierino = false;
        // Only the accepted row queues steps: it enters the digits 1 to 5, confirms, then cancels
        // the withdrawal panel with Command3, so neither row ever starts a match.
        if (codice)
            Poi([&] {
                tastierino = b->containerCodice->isVisible();
                for (int i : {1, 2, 3, 4, 5})
                    b->containerCodice->Cifra_Click(i);
                b->containerCodice->Invio_Click();
                // Queued again because the withdrawal panel opens only once the code has been
                // confirmed.
                Poi([&] { b->containerPrelievo->Command3->click(); });
            });
        QTest::mouseClick(b->NuovaPartita, Qt::LeftButton);
        // In the 499 row the lambda never runs and tastierino stays false, so this also checks
        // that the keypad did not appear.
        QCOMPARE(tastierino, codice);
        QCOMPARE(segnali->Avvisi,
                 codice ? QStringList{}
                        : QStringList{QStringLiteral(
                              "Su questo conto non ci sono soldi sufficienti per giocare una "
                              "partita:\nl'importo minimo per partecipare è 500 €")});
        // Both rows end with the bank still open and no match started: one by refusal, one by
        // cancelling.
        QVERIFY(!b->AvvioPartita);
        QVERIFY(b->isVisible());
    }

    // The lists: the withdrawals, and the maximum bets each one allows, the largest chosen.
    void liste_data() {
        QTest::addColumn<int>("scelta");
        QTest::addColumn<int>("prelievo");
        QTest::addColumn<QStringList>("puntate");
        QTest::addColumn<int>("puntataMassima");
        // Columns: index chosen in the withdrawal list, the withdrawal it means, the maximum bets
        // then offered, and the bet preselected, which is the last one; for example, index 1 gives
        // 1500 with "€ 100" and "€ 250" and selects 250.
        QTest::newRow("500") << 0 << 500 << QStringList{"€ 100"} << 100;
        QTest::newRow("1500") << 1 << 1500 << QStringList{"€ 100", "€ 250"} << 250;
        QTest::newRow("2500") << 2 << 2500 << QStringList{"€ 100", "€ 250", "€ 500"} << 500;
        QTest::newRow("3500") << 3 << 3500 << QStringList{"€ 100", "€ 250", "€ 500", "€ 750"}
                              << 750;
        QTest::newRow("5000") << 4 << 5000
                              << QStringList{"€ 100", "€ 250", "€ 500", "€ 750", "€ 1.000"} << 1000;
    }
    void liste() {
        QFETCH(int, scelta);
        QFETCH(int, prelievo);
        QFETCH(QStringList, puntate);
        QFETCH(int, puntataMassima);
        CartellaBanca c;
        ContoDiProva conto{QStringLiteral("Bianchi")};
        // The balance of 10000 covers every withdrawal, so no row is refused; NonChiedere set to 1
        // makes the panel open at once, with no code check.
        conto.Saldo = 10000;
        conto.NonChiedere = 1;
        c.Scrivi(conto);
        auto b = BancaAperta(c);
        ContainerPrelievo& p = *b->containerPrelievo;
        Poi([&] {
            QVERIFY(p.isVisible());
            // Besides being visible, the panel must sit at (0, 190) in the bank window.
            QCOMPARE(p.geometry().topLeft(), QPoint(0, 190));
            QCOMPARE(Voci(p.Prelievi),
                     (QStringList{"€ 500", "€ 1.500", "€ 2.500", "€ 3.500", "€ 5.000"}));
            // Before any choice the panel starts on the first withdrawal, 500, with the single bet
            // 100.
            QCOMPARE(p.Prelievi->currentText(), QStringLiteral("€ 500"));
            QCOMPARE(Voci(p.LPuntataMax), QStringList{"€ 100"});
            QCOMPARE(p.Prelievo, 500);
            QCOMPARE(p.PuntataMassima, 100);
            // Choosing a withdrawal rebuilds the bet list and selects its last item, so Prelievo
            // and PuntataMassima follow at once.
            Scegli(p.Prelievi, scelta);
            QCOMPARE(p.Prelievo, prelievo);
            QCOMPARE(Voci(p.LPuntataMax), puntate);
            QCOMPARE(p.LPuntataMax->currentIndex(), puntate.size() - 1);
            QCOMPARE(p.PuntataMassima, puntataMassima);
            // Another maximum bet may be chosen.
            Scegli(p.LPuntataMax, 0);
            QCOMPARE(p.PuntataMassima, 100);
            // Command1 confirms; the Assetto below must hold the chosen withdrawal and the bet
            // picked by hand, 100, not the largest one offered.
            QTest::mouseClick(p.Command1, Qt::LeftButton);
        });
        QTest::mouseClick(b->NuovaPartita, Qt::LeftButton);
        QCOMPARE(b->result(), int(QDialog::Accepted));
        QCOMPARE(b->Assetto.Prelievo, prelievo);
        QCOMPARE(b->Assetto.PuntataMassima, 100);
    }

    // With 1000 on the account: 1500 is refused and the panel stays; 500 starts the match;
    // cancelling after 5000 leaves the bank as it was.
    void conferma() {
        CartellaBanca c;
        ContoDiProva conto{QStringLiteral("Bianchi")};
        // A balance of 1000 lies between the offered withdrawals of 500 and 1500, so one is
        // accepted and the next is refused.
        conto.Saldo = 1000;
        conto.NonChiedere = 1;
        c.Scrivi(conto);
        const QString rifiuto = QStringLiteral(
            "Sul tuo conto non ci sono fondi sufficienti per coprire questa richiesta.");
        {
            auto b = BancaAperta(c);
            ContainerPrelievo& p = *b->containerPrelievo;
            Poi([&] {
                // Index 4 is 5000; cancelling with Command3 must show no notice, even though 5000
                // is above the balance.
                Scegli(p.Prelievi, 4);
                QTest::mouseClick(p.Command3, Qt::LeftButton);
            });
            QTest::mouseClick(b->NuovaPartita, Qt::LeftButton);
            QCOMPARE(segnali->Avvisi, QStringList{});
            QVERIFY(b->isVisible());
            QVERIFY(p.isHidden());
            QVERIFY(!b->AvvioPartita);
            // After the cancel, all four bank buttons are enabled again.
            QVERIFY(b->NuovaPartita->isEnabled() && b->Esci->isEnabled() && b->Conto->isEnabled() &&
                    b->NuovoConto->isEnabled());

            // A second opening of the panel in the same dialog: 1500 is refused and then 500 is
            // accepted.
            bool aperto = false;
            Poi([&] {
                Scegli(p.Prelievi, 1);
                QTest::mouseClick(p.Command1, Qt::LeftButton);
                // Captured right after the refusal: the panel is still open and Esci is disabled
                // while it is.
                aperto = p.isVisible() && !b->Esci->isEnabled();
                QCOMPARE(segnali->Avvisi, QStringList{rifiuto});
                Scegli(p.Prelievi, 0);
                QTest::mouseClick(p.Command1, Qt::LeftButton);
            });
            QTest::mouseClick(b->NuovaPartita, Qt::LeftButton);
            QVERIFY(aperto);
            // Still only the one refusal; accepting 500 adds no notice and closes the dialog.
            QCOMPARE(segnali->Avvisi, QStringList{rifiuto});
            QVERIFY(!b->isVisible());
            QCOMPARE(b->result(), int(QDialog::Accepted));
            QVERIFY(b->AvvioPartita);
            QCOMPARE(b->Assetto.Prelievo, 500);
        }
    }

    // The keyboard on the panel, where the focus is: Enter confirms the choice (refused
    // above the balance, the panel staying open), Escape cancels without a word.
    void tastiDelPannello_data() {
        QTest::addColumn<int>("scelta");
        QTest::addColumn<int>("tasto");
        QTest::addColumn<bool>("confermato");
        QTest::addColumn<int>("avvisi");
        // Balance 3000: index 2 (2500) with Return and index 0 (500) with the keypad Enter are
        // accepted; index 4 (5000) with Escape is cancelled silently; index 4 with Return is
        // refused with one notice and then closed with Escape.
        QTest::newRow("Invio") << 2 << int(Qt::Key_Return) << true << 0;
        QTest::newRow("Invio del tastierino") << 0 << int(Qt::Key_Enter) << true << 0;
        QTest::newRow("Esc") << 4 << int(Qt::Key_Escape) << false << 0;
        QTest::newRow("Invio oltre il saldo, poi Esc") << 4 << int(Qt::Key_Return) << false << 1;
    }
    void tastiDelPannello() {
        QFETCH(int, scelta);
        QFETCH(int, tasto);
        QFETCH(bool, confermato);
        QFETCH(int, avvisi);
        CartellaBanca c;
        ContoDiProva conto{QStringLiteral("Bianchi")};
        conto.Saldo = 3000;
        conto.NonChiedere = 1;
        c.Scrivi(conto);
        auto b = BancaAperta(c);
        ContainerPrelievo& p = *b->containerPrelievo;
        bool apertoDopo = false, fuocoAllaLista = false, chiusoDaEsc = false;
        Poi([&] {
            Scegli(p.Prelievi, scelta);
            // Keys are sent to whatever holds the focus, so this also checks that the focus is on
            // the withdrawal list after choosing.
            QWidget* fuoco = QApplication::focusWidget();
            fuocoAllaLista = fuoco == p.Prelievi;
            QTest::keyClick(fuoco, Qt::Key(tasto));
            apertoDopo = p.isVisible();
            // Only the refused row leaves the panel open; there Escape must close it.
            if (apertoDopo) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                chiusoDaEsc = p.isHidden();
            }
            // Whatever happened, the panel closes, so the wait ends.
            if (p.isVisible())
                QTest::mouseClick(p.Command3, Qt::LeftButton);
        });
        QTest::mouseClick(b->NuovaPartita, Qt::LeftButton);
        QVERIFY(fuocoAllaLista);
        // The panel stays open after the key, and is then closed by Escape, exactly in the rows
        // that expect a notice.
        QCOMPARE(apertoDopo, avvisi > 0);
        QCOMPARE(chiusoDaEsc, avvisi > 0);
        QCOMPARE(segnali->Avvisi.size(), avvisi);
        QCOMPARE(b->AvvioPartita, confermato);
        QCOMPARE(b->isVisible(), !confermato);
        if (confermato) {
            QCOMPARE(b->result(), int(QDialog::Accepted));
            // The expected withdrawal comes from the list's values indexed by scelta; for example,
            // index 2 gives 2500.
            QCOMPARE(b->Assetto.Prelievo, (QList<int>{500, 1500, 2500, 3500, 5000}[scelta]));
        } else {
            QVERIFY(b->NuovaPartita->isEnabled() && b->Esci->isEnabled());
        }
    }

    // A withdrawal equal to the balance is allowed; one euro more is not.
    void sogliaPrelievo_data() {
        QTest::addColumn<int>("saldo");
        QTest::addColumn<int>("scelta");
        QTest::addColumn<bool>("accettato");
        QTest::newRow("500 of 500") << 500 << 0 << true;
        QTest::newRow("1500 of 1500") << 1500 << 1 << true;
        // One euro below 1500: the only row that is refused.
        QTest::newRow("1500 of 1499") << 1499 << 1 << false;
        QTest::newRow("5000 of 5000") << 5000 << 4 << true;
    }
    void sogliaPrelievo() {
        QFETCH(int, saldo);
        QFETCH(int, scelta);
        QFETCH(bool, accettato);
        CartellaBanca c;
        ContoDiProva conto{QStringLiteral("Bianchi"), QStringLiteral("Rossi"),
                           QStringLiteral("Mario"), saldo};
        conto.NonChiedere = 1;
        c.Scrivi(conto);
        auto b = BancaAperta(c);
        bool ancoraAperto = false;
        Poi([&] {
            Scegli(b->containerPrelievo->Prelievi, scelta);
            QTest::mouseClick(b->containerPrelievo->Command1, Qt::LeftButton);
            ancoraAperto = b->containerPrelievo->isVisible();
            // A refused panel is cancelled so that the click below returns; that is why the dialog
            // then ends Rejected.
            if (ancoraAperto)
                QTest::mouseClick(b->containerPrelievo->Command3, Qt::LeftButton);
        });
        QTest::mouseClick(b->NuovaPartita, Qt::LeftButton);
        QCOMPARE(ancoraAperto, !accettato);
        QCOMPARE(segnali->Avvisi.size(), accettato ? 0 : 1);
        // Accepted rows end with Accepted from Command1; the refused row ends with Rejected from
        // the cancel.
        QCOMPARE(b->result(), int(accettato ? QDialog::Accepted : QDialog::Rejected));
        QCOMPARE(b->AvvioPartita, accettato);
    }

    // Seats: the human, then three consecutive players of the roster from the one drawn;
    // "Liliana" stands in for a player with the human's name.
    void posti_data() {
        // estratto is the forced random draw; the roster start is int(estratto * 5), so 0.0 gives
        // 0, 0.4 gives 2, 0.6 gives 3, and 0.8 or 0.99 give 4, with the three seats wrapping past
        // the fifth entry.
        QTest::addColumn<float>("estratto");
        QTest::addColumn<QString>("umano");
        QTest::addColumn<QStringList>("avversari");
        QTest::newRow("start 0") << 0.0f << "Mario" << QStringList{"Ruggero", "Ornella", "Fulvio"};
        QTest::newRow("start 3") << 0.6f << "Mario" << QStringList{"Tarcisio", "Nives", "Ruggero"};
        QTest::newRow("start 4") << 0.99f << "Mario" << QStringList{"Nives", "Ruggero", "Ornella"};
        QTest::newRow("nives") << 0.6f << "nives" << QStringList{"Tarcisio", "Liliana", "Ruggero"};
        QTest::newRow("NIVES first")
            << 0.8f << "NIVES" << QStringList{"Liliana", "Ruggero", "Ornella"};
        QTest::newRow("nives not drawn")
            << 0.0f << "nives" << QStringList{"Ruggero", "Ornella", "Fulvio"};
        QTest::newRow("fulvio") << 0.4f << "fulvio" << QStringList{"Liliana", "Tarcisio", "Nives"};
    }
    void posti() {
        QFETCH(float, estratto);
        QFETCH(QString, umano);
        QFETCH(QStringList, avversari);
        CartellaBanca c;
        ContoDiProva conto{QStringLiteral("Bianchi"), QStringLiteral("Rossi"), umano};
        conto.NonChiedere = 1;
        c.Scrivi(conto);
        auto b = BancaAperta(c);
        // One forced value; Restanti() being 0 afterwards checks that starting the match draws
        // exactly once.
        CasualeForzato casuale{c.Caso, {estratto}};
        Poi([&] { QTest::mouseClick(b->containerPrelievo->Command1, Qt::LeftButton); });
        QTest::mouseClick(b->NuovaPartita, Qt::LeftButton);
        QCOMPARE(casuale.Restanti(), 0);
        const auto& giocatori = b->Assetto.Giocatori;
        // Seat 1 is the human with the account's name; seats 2 to 4 are the opponents.
        QCOMPARE(giocatori[1].NomeGiocatore, umano);
        QStringList seduti;
        for (int posto = 2; posto <= 4; ++posto)
            seduti << giocatori[posto].NomeGiocatore;
        QCOMPARE(seduti, avversari);
        // Each seat has its roster entry's character, whatever its name.
        const int inizio = static_cast<int>(estratto * 5);
        for (int posto = 2; posto <= 4; ++posto) {
            const Indole& seduto = giocatori[posto].Carattere;
            // The character is compared with the roster entry even where the seated name was
            // replaced.
            const Indole& atteso = Avversari()[(inizio + posto - 2) % 5].Carattere;
            QCOMPARE(
                std::tie(seduto.Buio, seduto.Forte, seduto.Rilancio, seduto.Bluff, seduto.Parola),
                std::tie(atteso.Buio, atteso.Forte, atteso.Rilancio, atteso.Bluff, atteso.Parola));
        }
        // Two roster values are pinned exactly, so a change to the roster on the dialog shows
        // here.
        QCOMPARE(b->Avversari[3].Carattere.Buio, 0.01f);
        QCOMPARE(b->Avversari[4].Carattere.Parola, 0.7f);
        // No opponent may share the human's name, compared without case.
        for (const QString& nome : seduti)
            QVERIFY(nome.toUpper() != umano.toUpper());
    }

    // Starting a match leaves the account file as it was.
    void fileNonScritto() {
        CartellaBanca c;
        c.Scrivi(ContoDiProva{QStringLiteral("Bianchi")});
        // Content and modification time are both kept, so that a rewrite with the same bytes is
        // caught as well.
        const QString percorso = c.Percorso(QStringLiteral("Bianchi.POB"));
        QFile f(percorso);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray prima = f.readAll();
        f.close();
        const QDateTime modificato = QFileInfo(percorso).lastModified();
        auto b = BancaAperta(c);
        Poi([&] {
            // NonChiedere is not set here, so the code keypad comes first; ticking
            // DontAskForPassword before confirming must change only the account in memory.
            b->containerCodice->DontAskForPassword->setChecked(true);
            for (int i : {1, 2, 3, 4, 5})
                b->containerCodice->Cifra_Click(i);
            b->containerCodice->Invio_Click();
            Poi([&] { QTest::mouseClick(b->containerPrelievo->Command1, Qt::LeftButton); });
        });
        QTest::mouseClick(b->NuovaPartita, Qt::LeftButton);
        QCOMPARE(b->result(), int(QDialog::Accepted));
        // The flag reached Corrente, yet the file below is byte for byte the same and has the same
        // timestamp.
        QCOMPARE(int(b->Corrente.NonChiedereCodice), 1); // in memory only
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), prima);
        QCOMPARE(QFileInfo(percorso).lastModified(), modificato);
    }
};

QTEST_MAIN(TestBancaPrelievo)
#include "test_banca_prelievo.moc"
