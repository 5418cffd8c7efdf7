// The secret code in the bank window: the keypad's keys, the check before a match or a
// removal, and the removal of an account.

#include "BancaDiProva.h"
#include "SegnalazioniRegistrate.h"
#include "bank/ContainerCodice.h"
#include "bank/ContainerPrelievo.h"
#include "bank/PulsanteBanca.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {
// These are the exact texts the recorder must hold for a wrong code and for the removal question.
const QString CodiceErrato = QStringLiteral("E' stato introdotto un codice segreto non corretto.");
const QString DomandaElimina =
    QStringLiteral("Eliminazione Conto: Su questo conto sono ancora presenti dei fondi "
                   "sufficienti per un'altra partita: si desidera ugualmente eliminarlo?");

// What the keypad shows: one "*" per cell typed, nothing else.
QString Schermata(const ContainerCodice& k) {
    // Two digits typed, for example, give "**___".
    QString s;
    for (const QLabel* cella : k.Schermo)
        s += cella->text().isEmpty() ? QStringLiteral("_") : cella->text();
    return s;
}

// Types the code (digits, "C" for the key C, "K" for Ok) on the keypad's keys; "E" is
// Escape pressed on the keyboard, where the focus is.
void Digita(ContainerCodice& k, const QString& tasti) {
    // Any other character is taken as a digit and picks Cifra by its digit value, so "0" clicks
    // Cifra[0].
    for (const QChar t : tasti) {
        if (t == QLatin1Char('E')) {
            // Escape goes to the widget holding the focus, as a real key would; if nothing has the
            // focus, the test aborts.
            QWidget* fuoco = QApplication::focusWidget();
            if (!fuoco)
                qFatal("no widget has the keyboard");
            QTest::keyClick(fuoco, Qt::Key_Escape);
        } else if (t == QLatin1Char('C'))
            QTest::mouseClick(k.CancellaCifra, Qt::LeftButton);
        else if (t == QLatin1Char('K'))
            QTest::mouseClick(k.Invio, Qt::LeftButton);
        else
            QTest::mouseClick(k.Cifra[t.digitValue()], Qt::LeftButton);
    }
}
} // namespace

class TestBancaCodice : public QObject {
    Q_OBJECT

    std::unique_ptr<SegnalazioniRegistrate> segnali;

  private slots:
    void init() { segnali = std::make_unique<SegnalazioniRegistrate>(); }
    void cleanup() { segnali.reset(); }

    void tastierino_data() {
        QTest::addColumn<QString>("tasti");
        QTest::addColumn<QString>("digitato");
        QTest::addColumn<QString>("display");
        QTest::addColumn<int>("beep");
        QTest::addColumn<bool>("aperto");
        // Each row gives the keys pressed, the code held, the display, the beep count, and whether
        // the keypad is still open afterwards.
        QTest::newRow("six digits") << "123456"
                                    << "12345"
                                    << "*****" << 1 << true;
        QTest::newRow("four digits and Ok") << "1234K"
                                            << "1234"
                                            << "****_" << 1 << true;
        QTest::newRow("C on an empty display") << "C"
                                               << ""
                                               << "_____" << 1 << true;
        QTest::newRow("C takes back the last") << "123C4"
                                               << "124"
                                               << "***__" << 0 << true;
        // Two C's clear both digits, and the third finds nothing and beeps.
        QTest::newRow("C down to empty and beyond") << "12CCC"
                                                    << ""
                                                    << "_____" << 1 << true;
        QTest::newRow("Ok on nothing") << "K"
                                       << ""
                                       << "_____" << 1 << true;
        QTest::newRow("five digits and Ok") << "90210K"
                                            << "90210"
                                            << "*****" << 0 << false;
        // Escape cancels: nothing typed is kept, not even on the hidden display.
        QTest::newRow("Escape after three digits") << "123E"
                                                   << ""
                                                   << "_____" << 0 << false;
        QTest::newRow("Escape after five digits") << "12345E"
                                                  << ""
                                                  << "_____" << 0 << false;
    }
    void tastierino() {
        QFETCH(QString, tasti);
        QFETCH(QString, digitato);
        QFETCH(QString, display);
        QFETCH(int, beep);
        QFETCH(bool, aperto);
        CartellaBanca c;
        c.Scrivi(ContoDiProva{QStringLiteral("Bianchi")});
        auto b = BancaAperta(c);
        ContainerCodice& k = *b->containerCodice;
        bool comandiSpenti = false, fuocoSull1 = false;
        struct {
            QString digitato, display;
            int beep = 0;
            bool aperto = false;
        } visto;
        // Runs while ChiediCodice waits: it checks that every bank command is disabled and the
        // focus starts on key 1, then types the keys and takes a snapshot.
        Poi([&] {
            comandiSpenti = !b->Conto->isEnabled() && !b->NuovaPartita->isEnabled() &&
                            !b->NuovoConto->isEnabled() && !b->EliminaConto->isEnabled() &&
                            !b->Classifica->isEnabled() && !b->Esci->isEnabled() &&
                            !b->Nome->isEnabled() && !b->Cognome->isEnabled();
            fuocoSull1 = QApplication::focusWidget() == k.Cifra[1];
            Digita(k, tasti);
            visto = {k.CodiceDigitato, Schermata(k), segnali->Beeps, k.isVisible()};
            // Whatever happened, the keypad closes, so the wait ends.
            if (k.isVisible())
                Digita(k, "CCCCC00000K");
        });
        // ChiediCodice returns only when the keypad closes.
        b->ChiediCodice();
        QVERIFY(fuocoSull1);
        QCOMPARE(visto.digitato, digitato);
        QCOMPARE(visto.display, display);
        QCOMPARE(visto.beep, beep);
        QCOMPARE(visto.aperto, aperto);
        QVERIFY(comandiSpenti);
        QVERIFY(k.isHidden());
        QVERIFY(b->Esci->isEnabled() && b->Conto->isEnabled());
        // Where the row left the keypad open, the cleanup typed 00000 and Ok, so that is the code
        // held; otherwise it is the code typed.
        QCOMPARE(b->CodiceInserito, aperto ? QStringLiteral("00000") : digitato);
        // Confermato is false only in the rows that end with Escape.
        QCOMPARE(k.Confermato, !tasti.endsWith('E'));
    }

    // Escape on the keypad before a match gives the start up: no warning, nothing
    // remembered, the bank usable; the next try asks the code again and can go on.
    void annullaAllaPartita() {
        CartellaBanca c;
        c.Scrivi(ContoDiProva{QStringLiteral("Bianchi")});
        auto b = BancaAperta(c);
        Poi([&] {
            // Escape after two digits; if the keypad is still up, a full code closes it so the
            // wait can end.
            Digita(*b->containerCodice, "12E");
            if (b->containerCodice->isVisible())
                Digita(*b->containerCodice, "CC00000K");
        });
        QTest::mouseClick(b->NuovaPartita, Qt::LeftButton);
        QCOMPARE(segnali->Avvisi, QStringList{});
        QVERIFY(b->containerCodice->isHidden());
        QVERIFY(b->containerPrelievo->isHidden());
        QVERIFY(!b->AvvioPartita);
        // Nothing typed is kept, and NonChiedereCodice stays 0.
        QCOMPARE(b->CodiceInserito, QString());
        QCOMPARE(int(b->Corrente.NonChiedereCodice), 0);
        QVERIFY(b->isVisible());
        QVERIFY(b->NuovaPartita->isEnabled() && b->Esci->isEnabled() && b->Conto->isEnabled());

        bool richiesto = false;
        Poi([&] {
            richiesto = b->containerCodice->isVisible();
            Digita(*b->containerCodice, "12345K");
            // A nested Poi handles the withdrawal panel that opens after the right code, and
            // Command1 accepts the match.
            Poi([&] { QTest::mouseClick(b->containerPrelievo->Command1, Qt::LeftButton); });
        });
        QTest::mouseClick(b->NuovaPartita, Qt::LeftButton);
        QVERIFY(richiesto);
        QCOMPARE(segnali->Avvisi, QStringList{});
        QCOMPARE(b->result(), int(QDialog::Accepted));
    }

    // The keyboard works the keys too.
    void tastiera() {
        CartellaBanca c;
        c.Scrivi(ContoDiProva{QStringLiteral("Bianchi")});
        auto b = BancaAperta(c);
        Poi([&] {
            // Keys typed at key 1, which holds the focus: 0542, then Backspace drops the 2, then
            // 19 gives 05419, and Return confirms.
            QTest::keyClicks(b->containerCodice->Cifra[1], QStringLiteral("0542"));
            QTest::keyClick(b->containerCodice->Cifra[1], Qt::Key_Backspace);
            QTest::keyClicks(b->containerCodice->Cifra[1], QStringLiteral("19"));
            QTest::keyClick(b->containerCodice->Cifra[1], Qt::Key_Return);
        });
        b->ChiediCodice();
        QCOMPARE(b->CodiceInserito, QStringLiteral("05419"));
    }

    // The box tells whether the code is asked again; it starts from the account.
    void nonChiedere_data() {
        QTest::addColumn<int>("prima");
        QTest::addColumn<bool>("spunta");
        QTest::addColumn<int>("dopo");
        // prima is the account's flag before asking, spunta the state chosen for the box, and dopo
        // the flag afterwards.
        QTest::newRow("left unticked") << 0 << false << 0;
        QTest::newRow("ticked") << 0 << true << 1;
    }
    void nonChiedere() {
        QFETCH(int, prima);
        QFETCH(bool, spunta);
        QFETCH(int, dopo);
        CartellaBanca c;
        c.Scrivi(ContoDiProva{QStringLiteral("Bianchi")});
        auto b = BancaAperta(c);
        // The flag is set on the account in memory, and the box must show it when the keypad
        // opens.
        b->Corrente.NonChiedereCodice = static_cast<int16_t>(prima);
        bool iniziale = true;
        Poi([&] {
            iniziale = b->containerCodice->DontAskForPassword->isChecked();
            b->containerCodice->DontAskForPassword->setChecked(spunta);
            Digita(*b->containerCodice, "12345K");
        });
        b->ChiediCodice();
        QCOMPARE(iniziale, prima == 1);
        QCOMPARE(int(b->Corrente.NonChiedereCodice), dopo);
    }

    // A wrong code refuses the match and clears what was remembered; the next try asks
    // again with the box unticked.
    void codiceErrato() {
        CartellaBanca c;
        c.Scrivi(ContoDiProva{QStringLiteral("Bianchi")});
        auto b = BancaAperta(c);
        Poi([&] {
            // The box is ticked before a wrong code, to check that the wrong code clears the flag
            // anyway.
            b->containerCodice->DontAskForPassword->setChecked(true);
            Digita(*b->containerCodice, "54321K");
        });
        QTest::mouseClick(b->NuovaPartita, Qt::LeftButton);
        QCOMPARE(segnali->Avvisi, QStringList{CodiceErrato});
        QCOMPARE(b->CodiceInserito, QString());
        QCOMPARE(int(b->Corrente.NonChiedereCodice), 0);
        QVERIFY(!b->AvvioPartita);
        QVERIFY(b->containerPrelievo->isHidden());
        QVERIFY(b->NuovaPartita->isEnabled());

        bool richiesto = false, spuntata = true;
        Poi([&] {
            richiesto = b->containerCodice->isVisible();
            spuntata = b->containerCodice->DontAskForPassword->isChecked();
            Digita(*b->containerCodice, "12345K");
            // After the right code the withdrawal panel opens, and Command3 cancels it.
            Poi([&] { QTest::mouseClick(b->containerPrelievo->Command3, Qt::LeftButton); });
        });
        QTest::mouseClick(b->NuovaPartita, Qt::LeftButton);
        QVERIFY(richiesto);
        QVERIFY(!spuntata);
        // Still only the first warning, because the right code adds none.
        QCOMPARE(segnali->Avvisi, QStringList{CodiceErrato});
        // 12345 is the code these test accounts accept.
        QCOMPARE(b->CodiceInserito, QStringLiteral("12345"));
    }

    // A right code counts while the account stays selected: a cancelled withdrawal does not
    // ask it again; selecting another account and coming back does.
    void codiceRicordato() {
        CartellaBanca c;
        c.Scrivi({ContoDiProva{QStringLiteral("Bianchi")}, ContoDiProva{QStringLiteral("Zeta")}});
        auto b = BancaAperta(c);
        int tastierini = 0;
        // One attempt at a match: with conCodice the keypad must appear and 12345 is typed;
        // without it the panel must come first. Either way, Command3 cancels.
        auto tentativo = [&](bool conCodice) {
            Poi([&, conCodice] {
                if (conCodice) {
                    ++tastierini;
                    Digita(*b->containerCodice, "12345K");
                    Poi([&] { QTest::mouseClick(b->containerPrelievo->Command3, Qt::LeftButton); });
                } else {
                    QVERIFY(b->containerCodice->isHidden());
                    QTest::mouseClick(b->containerPrelievo->Command3, Qt::LeftButton);
                }
            });
            QTest::mouseClick(b->NuovaPartita, Qt::LeftButton);
        };
        tentativo(true);
        // The second attempt needs no keypad, because the code from the first still counts.
        tentativo(false);
        QCOMPARE(tastierini, 1);
        // Selecting Zeta and then Bianchi again forgets the code, so the third attempt shows the
        // keypad.
        b->Conto->setCurrentRow(1);
        b->Conto->setCurrentRow(0);
        tentativo(true);
        QCOMPARE(tastierini, 2);
        QCOMPARE(segnali->Avvisi, QStringList{});
        QVERIFY(b->isVisible());
    }

    // An account that waives the code starts a match without the keypad.
    void senzaCodice() {
        CartellaBanca c;
        ContoDiProva conto{QStringLiteral("Bianchi")};
        conto.NonChiedere = 1;
        c.Scrivi(conto);
        auto b = BancaAperta(c);
        bool tastierino = true;
        Poi([&] {
            tastierino = b->containerCodice->isVisible();
            QTest::mouseClick(b->containerPrelievo->Command1, Qt::LeftButton);
        });
        QTest::mouseClick(b->NuovaPartita, Qt::LeftButton);
        QVERIFY(!tastierino);
        QCOMPARE(b->result(), int(QDialog::Accepted));
        // CodiceInserito still holds 12345, though nothing was typed.
        QCOMPARE(b->CodiceInserito, QStringLiteral("12345"));
    }

    // Below what a match needs the account goes at once; from 500 up the question comes
    // first, then the code (unless waived).
    void elimina_data() {
        QTest::addColumn<int>("saldo");
        QTest::addColumn<int>("nonChiedere");
        QTest::addColumn<QList<bool>>("risposte");
        QTest::addColumn<QString>("codice");
        QTest::addColumn<bool>("eliminato");
        QTest::addColumn<QStringList>("avvisi");
        // The columns are the balance, the waiver, the queued answers to the question, the keys
        // typed (empty means no keypad is expected), whether the file goes, and the warnings.
        QTest::newRow("499") << 499 << 0 << QList<bool>{} << "" << true << QStringList{};
        // At 500 the question comes; answering no keeps the account, and no keypad opens.
        QTest::newRow("500, no") << 500 << 0 << QList<bool>{false} << "" << false << QStringList{};
        QTest::newRow("500, yes, code")
            << 500 << 0 << QList<bool>{true} << "12345" << true << QStringList{};
        QTest::newRow("500, yes, wrong code")
            << 500 << 0 << QList<bool>{true} << "11111" << false << QStringList{CodiceErrato};
        // Escape on the keypad cancels silently: no warning appears and nothing is removed.
        QTest::newRow("500, yes, Escape on the keypad")
            << 500 << 0 << QList<bool>{true} << "1E" << false << QStringList{};
        QTest::newRow("500, yes, code waived")
            << 500 << 1 << QList<bool>{true} << "" << true << QStringList{};
        // A negative balance is below 500, so the account goes without any question.
        QTest::newRow("negative") << -20 << 0 << QList<bool>{} << "" << true << QStringList{};
    }
    void elimina() {
        QFETCH(int, saldo);
        QFETCH(int, nonChiedere);
        QFETCH(QList<bool>, risposte);
        QFETCH(QString, codice);
        QFETCH(bool, eliminato);
        QFETCH(QStringList, avvisi);
        CartellaBanca c;
        ContoDiProva conto{QStringLiteral("Bianchi"), QStringLiteral("Rossi"),
                           QStringLiteral("Mario"), saldo};
        conto.NonChiedere = static_cast<int16_t>(nonChiedere);
        c.Scrivi({conto, ContoDiProva{QStringLiteral("Zeta"), QStringLiteral("Zanetti")}});
        auto b = BancaAperta(c);
        // The answers are queued in the recorder and used up by each question in turn.
        for (bool r : risposte)
            segnali->RisposteDomande.push_back(r);
        bool tastierino = false;
        if (!codice.isEmpty())
            Poi([&] {
                tastierino = true;
                // Ok is added unless the keys end with Escape; a keypad still open afterwards gets
                // a full code, so the wait ends.
                Digita(*b->containerCodice, codice.endsWith('E') ? codice : codice + "K");
                if (b->containerCodice->isVisible())
                    Digita(*b->containerCodice, "CCCCC00000K");
            });
        QTest::mouseClick(b->EliminaConto, Qt::LeftButton);
        QCOMPARE(segnali->Domande,
                 risposte.isEmpty() ? QStringList{} : QStringList{DomandaElimina});
        QCOMPARE(tastierino, !codice.isEmpty());
        QCOMPARE(segnali->Avvisi, avvisi);
        QCOMPARE(QFile::exists(c.Percorso(QStringLiteral("Bianchi.POB"))), !eliminato);
        QCOMPARE(RigheConto(*b),
                 (eliminato ? QStringList{"Zeta"} : QStringList{"Bianchi", "Zeta"}));
        // One of several gone: the first row is selected and loaded.
        QCOMPARE(b->Corrente.NomeFile,
                 eliminato ? QStringLiteral("Zeta") : QStringLiteral("Bianchi"));
        QCOMPARE(b->Cognome->text(),
                 eliminato ? QStringLiteral("Zanetti") : QStringLiteral("Rossi"));
        QVERIFY(b->NuovaPartita->isEnabled());
        QVERIFY(b->EliminaConto->isEnabled());
    }

    void eliminaUltimo() {
        CartellaBanca c;
        ContoDiProva conto{QStringLiteral("Bianchi")};
        // A balance of 100 is below 500, so the removal needs neither the question nor the code.
        conto.Saldo = 100;
        conto.Ore = 3;
        c.Scrivi(conto);
        auto b = BancaAperta(c);
        QTest::mouseClick(b->EliminaConto, Qt::LeftButton);
        QCOMPARE(b->Conto->count(), 0);
        QCOMPARE(b->Corrente.NomeFile, QString());
        for (const QString& testo : {b->Cognome->text(), b->Nome->text(), b->Saldo->text(),
                                     b->Creazione->text(), b->Ultimo->text(), b->Tempo->text()})
            QCOMPARE(testo, QString());
        QVERIFY(!b->NuovaPartita->isEnabled());
        QVERIFY(!b->EliminaConto->isEnabled());
        // The folder holds no files afterwards.
        QCOMPARE(QDir(c.Cartella.path()).entryList(QDir::Files), QStringList{});
    }

    // A file that cannot be deleted keeps its row, and the user is told why.
    void eliminaImpossibile() {
        CartellaBanca c;
        ContoDiProva conto{QStringLiteral("Bianchi")};
        conto.Saldo = 100;
        c.Scrivi(conto);
        auto b = BancaAperta(c);
        // The file is deleted behind the bank's back, so its own removal fails; a balance of 100
        // skips both the question and the code.
        QVERIFY(QFile::remove(c.Percorso(QStringLiteral("Bianchi.POB"))));
        QTest::mouseClick(b->EliminaConto, Qt::LeftButton);
        QCOMPARE(segnali->Avvisi,
                 QStringList{QStringLiteral("Impossibile eliminare il file del Conto di Quadrivo: "
                                            "il file non esiste più.")});
        QCOMPARE(RigheConto(*b), QStringList{"Bianchi"});
        QCOMPARE(b->Corrente.NomeFile, QStringLiteral("Bianchi"));
    }
};

QTEST_MAIN(TestBancaCodice)
#include "test_banca_codice.moc"
