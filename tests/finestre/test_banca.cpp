// The bank window itself: the list of accounts, the selected account's details, the keys,
// closing, the lit plaques and moving the window.

#include "BancaDiProva.h"
#include "ImpostazioniDiProva.h"
#include "SegnalazioniRegistrate.h"
#include "ServerOstile.h"
#include "bank/ArtworkBanca.h"
#include "bank/ContainerPrelievo.h"
#include "bank/ElencoConti.h"
#include "bank/PulsanteBanca.h"
#include "bank/TempoGioco.h"
#include "core/SegnalazioniQt.h"
#include "leaderboard/Aperture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QtTest>

class TestBanca : public QObject {
    Q_OBJECT

    std::unique_ptr<SegnalazioniRegistrate> segnali;

  private slots:
    // Making Italian the default locale groups thousands with dots, so the dettagli rows expect
    // 1234567 to read "1.234.567".
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
    // A fresh recorder for each test function, so warnings, questions and beeps from one test
    // never leak into the next; cleanup destroys it after each one.
    void init() { segnali = std::make_unique<SegnalazioniRegistrate>(); }
    void cleanup() { segnali.reset(); }

    // Only regular, visible files named exactly "*.POB" are accounts.
    void elenco_data() {
        // Each row lists the file names created in an empty bank folder and the account names the
        // list must return, in that order.
        QTest::addColumn<QStringList>("file");
        QTest::addColumn<QStringList>("righe");
        QTest::newRow("case of the extension")
            << QStringList{"Bianchi.POB", "anna.POB", "x.pob"} << QStringList{"anna", "Bianchi"};
        QTest::newRow("order without case")
            << QStringList{"b.POB", "A.POB", "c.POB", "B2.POB", "a.POB"}
            << QStringList{"A", "a", "b", "B2", "c"};
        QTest::newRow("hidden and bare extension")
            << QStringList{".POB", ".nascosto.POB", "visibile.POB"} << QStringList{"visibile"};
        QTest::newRow("other endings")
            << QStringList{"a.POB.bak", "b.POb", "c.POB ", "d.POB"} << QStringList{"d"};
        QTest::newRow("no accounts") << QStringList{"leggimi.txt"} << QStringList{};
    }
    void elenco() {
        QFETCH(QStringList, file);
        QFETCH(QStringList, righe);
        CartellaBanca c;
        // Every file gets the same short content, and the rows still come out by name.
        for (const QString& f : file)
            c.File(f, "x");
        QCOMPARE(ElencoConti(c.Cartella.path()), righe);
    }

    // A directory and a link named like accounts are both left out; only the regular file vero.POB
    // is listed.
    void elencoSoloFileRegolari() {
        CartellaBanca c;
        c.Scrivi(ContoDiProva{QStringLiteral("vero")});
        QVERIFY(QDir(c.Cartella.path()).mkdir(QStringLiteral("cartella.POB")));
        QVERIFY(QFile::link(c.Percorso(QStringLiteral("vero.POB")),
                            c.Percorso(QStringLiteral("collegamento.POB"))));
        QCOMPARE(ElencoConti(c.Cartella.path()), QStringList{QStringLiteral("vero")});
    }

    // The previous match's account comes back selected; the very first time, the first row.
    void selezioneIniziale_data() {
        QTest::addColumn<QString>("precedente");
        QTest::addColumn<QString>("selezionato");
        // With no previous name nothing is remembered, so the first sorted row, anna, is chosen.
        QTest::newRow("first load") << QString() << QStringLiteral("anna");
        QTest::newRow("after a match on Bianchi")
            << QStringLiteral("Bianchi") << QStringLiteral("Bianchi");
        // Matching is case-sensitive: bianchi does not select Bianchi.
        QTest::newRow("case matters") << QStringLiteral("bianchi") << QStringLiteral("anna");
        QTest::newRow("account gone") << QStringLiteral("Verdi") << QStringLiteral("anna");
    }
    void selezioneIniziale() {
        QFETCH(QString, precedente);
        QFETCH(QString, selezionato);
        CartellaBanca c;
        // Sorted without regard to case, the file names give anna, Bianchi, Zeta, so anna is the
        // first row.
        c.Scrivi({ContoDiProva{QStringLiteral("Bianchi"), QStringLiteral("Bianchi")},
                  ContoDiProva{QStringLiteral("anna"), QStringLiteral("Neri")},
                  ContoDiProva{QStringLiteral("Zeta"), QStringLiteral("Zanetti")}});
        // The remembered name is set before the window is built, because the constructor reads it
        // to choose the row.
        c.Stato.UltimoConto = precedente;
        frmBank b(c.Caso, c.Stato);
        QCOMPARE(b.Conto->currentItem()->text(), selezionato);
        QCOMPARE(b.Corrente.NomeFile, selezionato);
        // The choice is written back, so a name that matched nothing is replaced by the row
        // actually selected.
        QCOMPARE(c.Stato.UltimoConto, selezionato);
        QVERIFY(b.NuovaPartita->isEnabled());
        QVERIFY(b.EliminaConto->isEnabled());
        QVERIFY(c.Stato.Caricata);
    }

    // With an empty folder every detail field stays blank, and only the commands that need no
    // account stay enabled.
    void nessunConto() {
        CartellaBanca c;
        frmBank b(c.Caso, c.Stato);
        QCOMPARE(b.Conto->count(), 0);
        for (const QString& testo : {b.Cognome->text(), b.Nome->text(), b.Saldo->text(),
                                     b.Creazione->text(), b.Ultimo->text(), b.Tempo->text()})
            QCOMPARE(testo, QString());
        QVERIFY(!b.NuovaPartita->isEnabled());
        QVERIFY(!b.EliminaConto->isEnabled());
        QVERIFY(b.NuovoConto->isEnabled());
        QVERIFY(b.Esci->isEnabled());
    }

    void dettagli_data() {
        QTest::addColumn<int>("saldo");
        QTest::addColumn<int>("ore");
        QTest::addColumn<int>("minuti");
        QTest::addColumn<QString>("testoSaldo");
        QTest::addColumn<QString>("tempo");
        QTest::addColumn<int>("oreDopo");
        QTest::addColumn<int>("minutiDopo");
        QTest::addColumn<int>("minutiGiocati");
        // Each row gives the stored balance, hours and minutes, the shown balance and time, the
        // hours and minutes after correction, and the total minutes counted.
        QTest::newRow("one hour") << 1234567 << 1 << 0 << "1.234.567"
                                  << "1 ora" << 1 << 0 << 60;
        QTest::newRow("hours and minutes") << 0 << 2 << 5 << "0"
                                           << "2 ore e 5 min." << 2 << 5 << 125;
        QTest::newRow("minutes only") << 999 << 0 << 45 << "999"
                                      << "45 min." << 0 << 45 << 45;
        QTest::newRow("no time") << 1000 << 0 << 0 << "1.000"
                                 << "" << 0 << 0 << 0;
        // A negative hour count is corrected to 23, so 23*60+30 = 1410 minutes; the negative
        // balance is shown unchanged.
        QTest::newRow("negative corrected") << -50 << -1 << 30 << "-50"
                                            << "23 ore e 30 min." << 23 << 30 << 1410;
        // Past what 16 bits hold: 600 hours stay 600 hours.
        QTest::newRow("beyond 32767 minutes") << 5 << 600 << 1 << "5"
                                              << "600 ore e 1 min." << 600 << 1 << 36001;
    }
    void dettagli() {
        QFETCH(int, saldo);
        QFETCH(int, ore);
        QFETCH(int, minuti);
        QFETCH(QString, testoSaldo);
        QFETCH(QString, tempo);
        QFETCH(int, oreDopo);
        QFETCH(int, minutiDopo);
        QFETCH(int, minutiGiocati);
        CartellaBanca c;
        ContoDiProva conto{QStringLiteral("Conto"), QStringLiteral("D'Angelo"),
                           QStringLiteral("Anna Maria"), saldo};
        // Values go in as int16_t; 600 hours fit, but the total 600*60+1 = 36001 exceeds 32767, so
        // the minutes must be counted in something wider than 16 bits.
        conto.Ore = static_cast<int16_t>(ore);
        conto.Minuti = static_cast<int16_t>(minuti);
        c.Scrivi(conto);
        frmBank b(c.Caso, c.Stato);
        // A code set beforehand must be cleared by loading the account, as checked below.
        b.CodiceInserito = QStringLiteral("99999");
        // Conto_Click loads the selected account into Corrente and fills the fields from it.
        b.Conto_Click();
        QCOMPARE(b.Cognome->text(), QStringLiteral("D'Angelo"));
        QCOMPARE(b.Nome->text(), QStringLiteral("Anna Maria"));
        QCOMPARE(b.Saldo->text(), testoSaldo);
        QCOMPARE(b.Creazione->text(), QStringLiteral("10/05/2015"));
        QCOMPARE(b.Ultimo->text(), QStringLiteral("02/03/2024"));
        QCOMPARE(b.Tempo->text(), tempo);
        QCOMPARE(int(b.Corrente.OreGioco), oreDopo);
        QCOMPARE(int(b.Corrente.MinutiGioco), minutiDopo);
        QCOMPARE(b.MinutiGiocati, minutiGiocati);
        QCOMPARE(b.CodiceInserito, QString());
        QVERIFY(b.Cognome->isReadOnly());
        QVERIFY(b.Nome->isReadOnly());
        // The corrected time is what the next save writes.
        QVERIFY(SalvaConto(b.Corrente));
        // Reading the file back confirms the saved values themselves, not just the copy held in
        // memory.
        DatiConto letto;
        QVERIFY(LeggiConto(QStringLiteral("Conto"), letto));
        QCOMPARE(int(letto.OreGioco), oreDopo);
        QCOMPARE(int(letto.MinutiGioco), minutiDopo);
    }

    void tempoInParole_data() {
        QTest::addColumn<int>("ore");
        QTest::addColumn<int>("minuti");
        QTest::addColumn<QString>("parole");
        // The singular ora appears only for exactly one hour, and minutes end in "min." in every
        // row.
        QTest::newRow("1 h") << 1 << 0 << "1 ora";
        QTest::newRow("2 h") << 2 << 0 << "2 ore";
        QTest::newRow("1 h 1 min") << 1 << 1 << "1 ora e 1 min.";
        QTest::newRow("2 h 5 min") << 2 << 5 << "2 ore e 5 min.";
        QTest::newRow("45 min") << 0 << 45 << "45 min.";
        QTest::newRow("none") << 0 << 0 << "";
        // Both parts negative give an empty text, the same as no time at all.
        QTest::newRow("negative parts") << -2 << -5 << "";
    }
    void tempoInParole() {
        QFETCH(int, ore);
        QFETCH(int, minuti);
        QFETCH(QString, parole);
        QCOMPARE(TempoInParole(static_cast<int16_t>(ore), static_cast<int16_t>(minuti)), parole);
    }

    // A file that cannot be read never ends the program and leaves no account current.
    void contoIlleggibile_data() {
        QTest::addColumn<bool>("rimosso");
        // damaged rewrites the file with content the loader rejects; removed deletes it after the
        // list was built.
        QTest::newRow("damaged") << false;
        QTest::newRow("removed after the list was read") << true;
    }
    void contoIlleggibile() {
        QFETCH(bool, rimosso);
        CartellaBanca c;
        c.Scrivi({ContoDiProva{QStringLiteral("Bianchi")}, ContoDiProva{QStringLiteral("Zeta")}});
        // Construction loads the first row, Bianchi; Zeta is spoiled only afterwards, so the
        // failure happens on selection.
        frmBank b(c.Caso, c.Stato);
        QCOMPARE(b.Corrente.NomeFile, QStringLiteral("Bianchi"));
        if (rimosso)
            QVERIFY(QFile::remove(c.Percorso(QStringLiteral("Zeta.POB"))));
        else
            c.File(QStringLiteral("Zeta.POB"), "101800999\r\n");
        // Selecting row 1 tries to load Zeta; the failure becomes one warning, the selection is
        // cleared, and the row stays in the list.
        b.Conto->setCurrentRow(1);
        QCOMPARE(segnali->Avvisi,
                 QStringList{QStringLiteral("Il conto \"Zeta\" non può essere letto: il file è "
                                            "danneggiato o non esiste più.")});
        QCOMPARE(b.Corrente.NomeFile, QString());
        QCOMPARE(b.Conto->currentItem(), nullptr);
        QCOMPARE(b.Conto->count(), 2);
        QCOMPARE(b.Saldo->text(), QString());
        QVERIFY(!b.NuovaPartita->isEnabled());
        QVERIFY(!b.EliminaConto->isEnabled());
        // The other account can still be chosen.
        b.Conto->setCurrentRow(0);
        QCOMPARE(b.Corrente.NomeFile, QStringLiteral("Bianchi"));
        QVERIFY(b.NuovaPartita->isEnabled());
    }

    // Escape leaves as Esci does; Enter starts a match only when it can be started.
    void tasti_data() {
        // conti says whether an account exists, chiusa whether the window must close, and prelievo
        // whether the withdrawal panel must open.
        QTest::addColumn<bool>("conti");
        QTest::addColumn<int>("tasto");
        QTest::addColumn<bool>("chiusa");
        QTest::addColumn<bool>("prelievo");
        QTest::newRow("Esc") << true << int(Qt::Key_Escape) << true << false;
        QTest::newRow("Esc without accounts") << false << int(Qt::Key_Escape) << true << false;
        QTest::newRow("Enter") << true << int(Qt::Key_Return) << false << true;
        QTest::newRow("keypad Enter") << true << int(Qt::Key_Enter) << false << true;
        // Without an account Enter does nothing: the window stays open and no panel appears.
        QTest::newRow("Enter without accounts") << false << int(Qt::Key_Return) << false << false;
    }
    void tasti() {
        QFETCH(bool, conti);
        QFETCH(int, tasto);
        QFETCH(bool, chiusa);
        QFETCH(bool, prelievo);
        CartellaBanca c;
        if (conti) {
            ContoDiProva conto{QStringLiteral("Bianchi")};
            // NonChiedere is set, so Enter goes straight to the withdrawal panel without the
            // keypad.
            conto.NonChiedere = 1;
            c.Scrivi(conto);
        }
        auto b = BancaAperta(c);
        bool pannelloAperto = false;
        // The lambda given to Poi plays the player once the panel is up: it records that the panel
        // was visible and leaves it with Command3.
        if (prelievo)
            Poi([&] {
                pannelloAperto = b->containerPrelievo->isVisible();
                QTest::mouseClick(b->containerPrelievo->Command3, Qt::LeftButton);
            });
        QTest::keyClick(b.get(), Qt::Key(tasto));
        QCOMPARE(b->isVisible(), !chiusa);
        if (chiusa)
            QCOMPARE(b->result(), int(QDialog::Rejected));
        QCOMPARE(pannelloAperto, prelievo);
        // Command3 leaves the panel without starting a match, so AvvioPartita stays false even
        // after Enter.
        QVERIFY(!b->AvvioPartita);
    }

    // The system's close ends the program unless a match is starting; while a panel waits
    // it is refused.
    void chiusura() {
        CartellaBanca c;
        ContoDiProva conto{QStringLiteral("Bianchi")};
        conto.NonChiedere = 1;
        c.Scrivi(conto);
        {
            auto b = BancaAperta(c);
            // close() succeeds and the dialog ends as Rejected, the same result Esci gives.
            QVERIFY(b->close());
            QCOMPARE(b->result(), int(QDialog::Rejected));
        }
        {
            auto b = BancaAperta(c);
            bool rifiutata = false;
            // While the panel opened by NuovaPartita waits, both close() and Escape are tried, and
            // each must leave the bank and the panel on screen.
            Poi([&] {
                rifiutata = !b->close() && b->isVisible() && b->containerPrelievo->isVisible();
                QTest::keyClick(b.get(), Qt::Key_Escape); // no way out by Escape either
                rifiutata = rifiutata && b->isVisible();
                // Command1 then confirms the withdrawal, which accepts the dialog and sets
                // AvvioPartita.
                QTest::mouseClick(b->containerPrelievo->Command1, Qt::LeftButton);
            });
            QTest::mouseClick(b->NuovaPartita, Qt::LeftButton);
            QVERIFY(rifiutata);
            QVERIFY(!b->isVisible());
            QCOMPARE(b->result(), int(QDialog::Accepted));
            QVERIFY(b->AvvioPartita);
        }
    }

    // Exactly one plaque lit at a time; the background puts it out.
    void pulsantiAccesi() {
        CartellaBanca c;
        c.Scrivi(ContoDiProva{QStringLiteral("Bianchi")});
        auto b = BancaAperta(c);
        const ArtworkBanca& d = DisegniBanca();
        QList<PulsanteBanca*> tutti{b->NuovaPartita, b->NuovoConto, b->EliminaConto, b->Classifica,
                                    b->Esci};
        // Collects the plaques showing their lit picture; a picture matching neither the lit nor
        // the unlit one for its Tag aborts the test.
        auto accesi = [&] {
            QList<PulsanteBanca*> a;
            for (PulsanteBanca* p : tutti) {
                if (p->Immagine() == d.pButtonOn[p->Tag])
                    a << p;
                else if (p->Immagine() != d.pButtonOff[p->Tag])
                    qFatal("a plaque shows a picture not its own");
            }
            return a;
        };
        QCOMPARE(accesi(), QList<PulsanteBanca*>{});
        QTest::mouseMove(b->Esci, QPoint(30, 20));
        QCOMPARE(accesi(), QList<PulsanteBanca*>{b->Esci});
        QCOMPARE(b->PulsanteAcceso, b->Esci);
        QTest::mouseMove(b->Classifica, QPoint(30, 20));
        QCOMPARE(accesi(), QList<PulsanteBanca*>{b->Classifica});
        // Moving within the same plaque keeps it lit without passing the light to another.
        QTest::mouseMove(b->Classifica, QPoint(60, 25));
        QCOMPARE(accesi(), QList<PulsanteBanca*>{b->Classifica});
        // A point on the background, away from every plaque, puts them all out and clears
        // PulsanteAcceso.
        QTest::mouseMove(b.get(), QPoint(470, 580));
        QCOMPARE(accesi(), QList<PulsanteBanca*>{});
        QCOMPARE(b->PulsanteAcceso, nullptr);

        // The information highlight shows over its button and goes over the background.
        QTest::mouseMove(b->buttAbout, QPoint(10, 10));
        QVERIFY(b->pictAbout->isVisible());
        QTest::mouseMove(b.get(), QPoint(600, 40));
        QVERIFY(!b->pictAbout->isVisible());
    }

    // Dragging the background moves the window and records where it is, in twips.
    void spostamento() {
        CartellaBanca c;
        auto b = BancaAperta(c);
        const QPoint prima = b->pos();
        // The stored position is pixels times 15: a window at x 100 is stored as Left 1500.
        QCOMPARE(c.Stato.Left, prima.x() * 15);
        QCOMPARE(c.Stato.Top, prima.y() * 15);
        QTest::mousePress(b.get(), Qt::LeftButton, {}, QPoint(470, 590));
        // Pressing at (470,590) and moving to (490,580) drags by (20,-10); the window follows, and
        // the stored values grow by 300 and -150.
        QTest::mouseMove(b.get(), QPoint(490, 580));
        QCOMPARE(b->pos(), prima + QPoint(20, -10));
        QCOMPARE(c.Stato.Left, (prima.x() + 20) * 15);
        QCOMPARE(c.Stato.Top, (prima.y() - 10) * 15);
        QTest::mouseRelease(b.get(), Qt::LeftButton, {}, QPoint(470, 590));
        // After the release, moving the mouse no longer drags the window.
        QTest::mouseMove(b.get(), QPoint(400, 590));
        QCOMPARE(b->pos(), prima + QPoint(20, -10));
    }

    // The leaderboard and the information window are asked for, not shown, by the bank.
    void richieste() {
        CartellaBanca c;
        auto b = BancaAperta(c);
        // The spies count the request signals; the bank stays open, since opening those windows is
        // left to whoever listens.
        QSignalSpy classifica(b.get(), &frmBank::ClassificaRichiesta);
        QSignalSpy informazioni(b.get(), &frmBank::InformazioniRichieste);
        QTest::mouseClick(b->Classifica, Qt::LeftButton);
        QCOMPARE(classifica.count(), 1);
        QTest::mouseClick(b->buttAbout, Qt::LeftButton);
        QCOMPARE(informazioni.count(), 1);
        QVERIFY(b->isVisible());
    }
    // After a modal window over the bank closes (the leaderboard with its connection
    // warning, a real warning box of the bank) the bank has the keyboard again: Escape,
    // sent where the window system sends keys, leaves it.
    void tastieraDopoUnaFinestraSopra_data() {
        QTest::addColumn<bool>("classifica"); // false: a real warning box of the bank
        QTest::newRow("classifica con l'avviso") << true;
        QTest::newRow("avviso della banca") << false;
    }
    void tastieraDopoUnaFinestraSopra() {
        QFETCH(bool, classifica);
        CartellaBanca c;
        ContoDiProva conto{QStringLiteral("Bianchi")};
        conto.Saldo = 100; // "Nuova partita" warns: not enough money
        c.Scrivi(conto);
        ImpostazioniDiProva impostazioni;
        // A server that refuses makes the leaderboard raise its connection warning, which the
        // recorder captures.
        impostazioni.Server(ServerOstile::BaseRifiutata());
        auto b = BancaAperta(c);
        // ApriClassifica is connected here, so the click opens a modal leaderboard over the bank.
        QObject::connect(b.get(), &frmBank::ClassificaRichiesta, b.get(),
                         [&b] { ApriClassifica(b.get()); });
        SegnalazioniQt vere;
        // For the bank's own warning, real boxes replace the recorder, so a QMessageBox actually
        // opens.
        if (!classifica)
            ImpostaSegnalazioni(&vere);
        // The real box is closed as a player would, with its own button.
        // While it is open the box, not the bank under it, has the keyboard.
        // The timer looks again until the box has the keyboard, or gives up after a second.
        QTimer chiudiScatola;
        bool scatolaColFuoco = false;
        int giri = 0;
        // Polls every 50 ms: Ok is clicked once the box holds the focus, or on the 20th tick with
        // a box up, about one second in.
        QObject::connect(&chiudiScatola, &QTimer::timeout, &chiudiScatola, [&] {
            auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!m)
                return;
            scatolaColFuoco = QGuiApplication::focusWindow() == m->windowHandle();
            if (scatolaColFuoco || ++giri >= 20)
                m->button(QMessageBox::Ok)->click();
        });
        chiudiScatola.start(50);
        QTest::mouseClick(classifica ? b->Classifica : b->NuovaPartita, Qt::LeftButton);
        chiudiScatola.stop();
        // The recorder is put back before the checks, so any later warning is recorded again.
        ImpostaSegnalazioni(segnali.get());
        if (!classifica)
            QVERIFY(scatolaColFuoco);
        // Only the leaderboard's warning reaches the recorder; the bank's warning went to the real
        // box.
        QCOMPARE(segnali->Avvisi.size(), classifica ? 1 : 0);
        QVERIFY(b->isVisible());
        // QTRY_COMPARE waits for the window system to hand the focus back to the bank.
        QTRY_COMPARE(QGuiApplication::focusWindow(), b->windowHandle());
        QCOMPARE(QApplication::activeWindow(), b.get());
        // Escape goes to the focus window, as real keys do, rather than straight to the bank
        // widget.
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
        QVERIFY(!b->isVisible());
        QCOMPARE(b->result(), int(QDialog::Rejected));
    }
    // The ledger card prints each caption on its value's line of text, and the three values
    // on the left start on one line.
    void schedaAllineata() {
        CartellaBanca c;
        ContoDiProva conto{QStringLiteral("Bianchi")};
        conto.Ore = 3;
        conto.Minuti = 5;
        c.Scrivi(conto);
        auto b = BancaAperta(c);
        // The window is rendered to an image; strips are given in logical pixels and scaled by the
        // device ratio inside inchiostro.
        const QImage img = b->grab().toImage();
        const qreal s = img.devicePixelRatio();
        // The lowest row, and the leftmost column, of ink in a strip of the window.
        const auto inchiostro = [&](QRect striscia, bool colonna) {
            // At ratio 2, for example, a strip starting at x 40 covers device columns from 80
            // onwards.
            const QRect r(striscia.topLeft() * s, striscia.size() * s);
            int migliore = -1;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (qGray(img.pixel(x, y)) < 140) {
                        const int v = colonna ? x : y;
                        if (migliore < 0 || (colonna ? v < migliore : v > migliore))
                            migliore = v;
                    }
            // -1 means no ink was found; otherwise the device coordinate is divided back into
            // logical pixels.
            return migliore < 0 ? -1 : static_cast<int>(migliore / s);
        };
        // Caption and value, each by its first letters (none reaching below the line).
        struct Riga {
            const char* nome;
            int didascaliaX, valoreX;
            QRect campo;
        };
        // Each row gives the caption column, the value column and the field's geometry, which
        // bounds the strip vertically.
        const Riga righe[] = {{"Cognome", 40, 136, b->Cognome->geometry()},
                              {"Nome", 40, 136, b->Nome->geometry()},
                              {"Tempo di gioco", 40, 136, b->Tempo->geometry()},
                              {"Conto aperto il", 400, 520, b->Creazione->geometry()},
                              {"Ultima partita", 400, 520, b->Ultimo->geometry()},
                              {"Saldo", 400, 700, b->Saldo->geometry()}};
        for (const Riga& r : righe) {
            const int alto = r.campo.top() - 4;
            const int basso = std::min(r.campo.bottom() + 4, 181); // above the card's edge
            const int didascalia = inchiostro(
                QRect(QPoint(r.didascaliaX, alto), QPoint(r.didascaliaX + 13, basso)), false);
            const int valore =
                inchiostro(QRect(QPoint(r.valoreX, alto), QPoint(r.valoreX + 13, basso)), false);
            // Both strips must show ink, and the lowest rows of their letters must match within
            // one pixel, so they sit on one line.
            QVERIFY2(didascalia > 0 && valore > 0, r.nome);
            QVERIFY2(
                std::abs(didascalia - valore) <= 1,
                qPrintable(QStringLiteral("%1: %2 / %3").arg(r.nome).arg(didascalia).arg(valore)));
        }
        QList<int> inizi;
        for (QWidget* w : {static_cast<QWidget*>(b->Cognome), static_cast<QWidget*>(b->Nome),
                           static_cast<QWidget*>(b->Tempo)})
            inizi << inchiostro(QRect(130, w->y() + 2, 50, w->height() - 4), true);
        QVERIFY2(*std::max_element(inizi.begin(), inizi.end()) -
                         *std::min_element(inizi.begin(), inizi.end()) <=
                     2,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(inizi[0]).arg(inizi[1]).arg(inizi[2])));
    }
};

QTEST_MAIN(TestBanca)
#include "test_banca.moc"
