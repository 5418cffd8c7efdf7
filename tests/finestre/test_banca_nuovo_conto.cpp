// A new account in the bank window: the blank form, the checks of the names and of the file
// name in their order, the keypad, the first save and the ways out of the entry.

#include "BancaDiProva.h"
#include "SegnalazioniRegistrate.h"
#include "bank/ArtworkBanca.h"
#include "bank/ContainerCodice.h"
#include "bank/NomiConto.h"
#include "bank/PulsanteBanca.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {
// Drives the bank window's new-account entry and checks what it shows, warns, asks and writes.
// Each test builds a throwaway bank folder with CartellaBanca and opens the window on it. A first
// click on the NuovoConto plaque opens the entry and a second one saves it. SegnalazioniRegistrate
// records the warnings and the file-name questions, and it answers those questions from its
// RisposteRichieste queue in order, so answers must be queued before the click that asks. The
// constants are the exact texts the window must produce, and Domanda's %1 is the name it proposes.
const QString NomeVuoto = QStringLiteral("Inserire il nome dell'intestatario del conto.");
const QString CognomeVuoto = QStringLiteral("Inserire il cognome dell'intestatario del conto.");
const QString NomeNonValido =
    QStringLiteral("Inserire un nome valido per l'intestatario del conto (caratteri ammessi: "
                   "lettere, numeri e spazi).");
// What the save click warns when the file-name question is given up after valid names, as the nomi
// rows show. ChiediNomeFile alone warns nothing in that case (the cancelled row of nomeFile).
const QString FileNonValido = QStringLiteral("Inserire un nome di file valido per il Conto.");
const QString Vietati = QStringLiteral(
    "I seguenti caratteri non possono essere utilizzati nel nome del file:\n\\ / : * ? \" < > |");
const QString Esistente = QStringLiteral("Conto già esistente: modificarne il nome.");
const QString Punto = QStringLiteral("Il nome del file non può iniziare con un punto.");
const QString Controllo =
    QStringLiteral("Il nome del file non può contenere caratteri di controllo.");
const QString Lungo = QStringLiteral("Il nome del file è troppo lungo: sceglierne uno più breve.");
// nomeFile builds its expected questions from this: the first proposal is Conto senza nome in
// every row, and each later one is the answer just refused.
const QString Domanda = QStringLiteral("Quadrivo: Nome del file da creare? [%1]");

// Five digits and Ok on the keypad, once it is open, with the box ticked or not.
void CodiceAlTastierino(frmBank& b, const QString& codice, bool nonChiedere) {
    // Handed to Poi so the clicks happen once the keypad shows. The run aborts with qFatal if the
    // keypad is not visible then.
    Poi([&b, codice, nonChiedere] {
        if (!b.containerCodice->isVisible())
            qFatal("the keypad is not open");
        for (const QChar c : codice)
            QTest::mouseClick(b.containerCodice->Cifra[c.digitValue()], Qt::LeftButton);
        // Set before Ok so the saved account carries it: contoCompleto passes true and reads
        // NonChiedereCodice back as 1.
        b.containerCodice->DontAskForPassword->setChecked(nonChiedere);
        QTest::mouseClick(b.containerCodice->Invio, Qt::LeftButton);
    });
}
} // namespace

// The bank's clock in these tests: a new account is dated by it.
QDateTime Oggi() {
    // A fixed instant, so the creation and last-match dates compare equal in every run. With the
    // Italian locale of initTestCase it is shown day first.
    return QDateTime(QDate(2024, 5, 6), QTime(10, 0));
}

// init gives each slot, and each data row, a fresh SegnalazioniRegistrate and cleanup drops it, so
// no warnings, questions or leftover answers carry over to the next test.
class TestBancaNuovoConto : public QObject {
    Q_OBJECT

    std::unique_ptr<SegnalazioniRegistrate> segnali;

  private slots:
    // Gives the dot grouping in "1.000" and the day/month/year dates the tests compare.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
    void init() { segnali = std::make_unique<SegnalazioniRegistrate>(); }
    void cleanup() { segnali.reset(); }

    // Opens the entry on a folder with two accounts and checks the blank form before and while the
    // first name is typed.
    void moduloVuoto() {
        CartellaBanca c;
        c.Caso.ImpostaOrologio(Oggi);
        c.Scrivi({ContoDiProva{QStringLiteral("Bianchi")}, ContoDiProva{QStringLiteral("Zeta")}});
        auto b = BancaAperta(c);
        QTest::mouseMove(b->NuovoConto, QPoint(20, 20));
        QTest::mouseClick(b->NuovoConto, Qt::LeftButton);
        // Tag 7 is the plaque's state while an entry is open: refused saves leave it at 7, and a
        // completed save brings it to 1.
        QCOMPARE(b->NuovoConto->Tag, 7);
        QCOMPARE(b->NuovoConto->Immagine(), DisegniBanca().pButtonOn[7]);
        QCOMPARE(b->NuovoConto->ImmagineDisabilitata(), DisegniBanca().pSalvaDisabled);
        // The placeholder takes its sorted place and is selected.
        QCOMPARE(RigheConto(*b), (QStringList{"<nuovo conto>", "Bianchi", "Zeta"}));
        // Row 0 because the placeholder sorts before Bianchi. The list is disabled, so the
        // selection cannot leave the placeholder during the entry.
        QCOMPARE(b->Conto->currentRow(), 0);
        QVERIFY(!b->Conto->isEnabled());
        QVERIFY(!b->NuovaPartita->isEnabled());
        QCOMPARE(b->MinutiGiocati, 0);
        QCOMPARE(b->Cognome->text(), QString());
        QCOMPARE(b->Nome->text(), QString());
        // A new account starts at 1000: this is the text shown, and Corrente.Saldo holds the same
        // amount as an integer.
        QCOMPARE(b->Saldo->text(), QStringLiteral("1.000"));
        QCOMPARE(b->Creazione->text(), QStringLiteral("06/05/2024"));
        QCOMPARE(b->Ultimo->text(), QStringLiteral("06/05/2024"));
        QCOMPARE(b->Tempo->text(), QString());
        QVERIFY(!b->Nome->isReadOnly());
        QVERIFY(!b->Cognome->isReadOnly());
        // Focus lands on the first name, so typing right after the click fills Nome.
        QCOMPARE(QApplication::focusWidget(), b->Nome);
        // No file name until the first save asks for one, and no code until the keypad gives it.
        QCOMPARE(b->Corrente.NomeFile, QString());
        QCOMPARE(b->Corrente.Saldo, 1000);
        QCOMPARE(b->Corrente.DataCreazione, QStringLiteral("06/05/2024"));
        QCOMPARE(b->Corrente.CodiceSegreto, QString());
        QCOMPARE(int(b->Corrente.NonChiedereCodice), 0);
        // The typed names are kept to 20 characters.
        QTest::keyClicks(b->Nome, QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
        // 26 letters typed, 20 kept. The extra letters are dropped without a warning.
        QCOMPARE(b->Nome->text(), QStringLiteral("abcdefghijklmnopqrst"));
    }

    // The names are checked in order; the file-name question comes only after them. Here it
    // is cancelled, which is the last refusal.
    void nomi_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("cognome");
        QTest::addColumn<QStringList>("avvisi");
        QTest::addColumn<bool>("chiestoFile");
        // Digits and spaces pass in the first name and the apostrophe passes in the surname. Both
        // names are accepted, so the cancelled file question ends in FileNonValido.
        QTest::newRow("digits and spaces, apostrophe in the surname")
            << "Anna Maria 2"
            << "D'Angelo" << QStringList{FileNonValido} << true;
        QTest::newRow("accented first name") << "Niccolò"
                                             << "Rossi" << QStringList{NomeNonValido} << false;
        // The surname accepts the accent and the apostrophe that the first name refuses.
        QTest::newRow("accented surname") << "Nicola"
                                          << "Niccolò" << QStringList{FileNonValido} << true;
        QTest::newRow("apostrophe in the first name")
            << "D'Anna"
            << "Rossi" << QStringList{NomeNonValido} << false;
        // Three spaces are not empty, and a space is an allowed character, so a blank first name
        // passes both checks.
        QTest::newRow("spaces only") << "   "
                                     << "Rossi" << QStringList{FileNonValido} << true;
        // Only one warning, the first name's: the checks stop at the first failure.
        QTest::newRow("both empty: the first name first") << ""
                                                          << "" << QStringList{NomeVuoto} << false;
        QTest::newRow("empty surname") << "Mario"
                                       << "" << QStringList{CognomeVuoto} << false;
        // NomeVuoto and not NomeNonValido: emptiness is checked before the characters.
        QTest::newRow("empty first name, invalid anyway")
            << ""
            << "Rossi" << QStringList{NomeVuoto} << false;
    }
    void nomi() {
        QFETCH(QString, nome);
        QFETCH(QString, cognome);
        QFETCH(QStringList, avvisi);
        QFETCH(bool, chiestoFile);
        CartellaBanca c;
        c.Caso.ImpostaOrologio(Oggi);
        auto b = BancaAperta(c);
        QTest::mouseClick(b->NuovoConto, Qt::LeftButton);
        // Typed as pasted: key clicks cannot type an accented letter.
        b->Nome->insert(nome);
        b->Cognome->insert(cognome);
        // An answer is queued only where the question is expected, and the empty QString cancels
        // it. Where the names fail nothing is queued, and the question count must be 0.
        if (chiestoFile)
            segnali->RisposteRichieste.push_back(QString());
        QTest::mouseClick(b->NuovoConto, Qt::LeftButton);
        QCOMPARE(segnali->Avvisi, avvisi);
        QCOMPARE(segnali->Richieste.size(), chiestoFile ? 1 : 0);
        // The entry stays open with everything typed.
        QCOMPARE(b->NuovoConto->Tag, 7);
        QCOMPARE(b->Nome->text(), nome);
        QCOMPARE(b->Cognome->text(), cognome);
        QVERIFY(!b->Nome->isReadOnly());
        // The keypad is never opened when the names or the file name are refused.
        QVERIFY(b->containerCodice->isHidden());
        // No refusal writes any file.
        QCOMPARE(QDir(c.Cartella.path()).entryList(QDir::Files), QStringList{});
    }

    // The characters allowed in a first name, at the edges of each range.
    void caratteriNome_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("valido");
        QTest::newRow("range edges") << "azAZ09 " << true;
        // Each character sits just outside an allowed range, plus a tab and the accented a of the
        // "a grave" row. Each must make the name invalid. The "range edges" row holds a, z, A, Z,
        // 0, 9 and a space, and all of them pass.
        const QList<QPair<const char*, QString>> fuori{
            {"before a", "`"}, {"after z", "{"},
            {"before A", "@"}, {"after Z", "["},
            {"before 0", "/"}, {"after 9", ":"},
            {"tab", "\t"},     {"a grave", QString(QChar(0xE0))}};
        for (const auto& [riga, c] : fuori)
            QTest::newRow(riga) << c << false;
    }
    void caratteriNome() {
        QFETCH(QString, nome);
        QFETCH(bool, valido);
        // Appended to "Anna", so each row tests the character inside an otherwise valid, non-empty
        // name.
        QCOMPARE(NomeIntestatarioValido(QStringLiteral("Anna") + nome), valido);
    }

    // The file name: its answers in turn, the warnings, what each question proposed, and the
    // name taken (empty when the question was given up).
    void nomeFile_data() {
        QTest::addColumn<QStringList>("risposte");
        QTest::addColumn<QStringList>("avvisi");
        QTest::addColumn<QStringList>("proposte");
        QTest::addColumn<QString>("preso");
        // Exactly the limit reported for the system temp folder, so "longest name" must be taken
        // and the row with one more 'a' refused with Lungo.
        const QString lungo(LunghezzaMassimaNomeFile(QDir::tempPath()), QLatin1Char('a'));
        // Spaces around the answer are trimmed before it is checked and taken.
        QTest::newRow("trimmed") << QStringList{"  Rossi  "} << QStringList{}
                                 << QStringList{"Conto senza nome"} << "Rossi";
        // The refused answer is proposed again as typed, forbidden character included.
        QTest::newRow("forbidden character, proposed again as typed")
            << QStringList{"Rossi?", "Rossi"} << QStringList{Vietati}
            << QStringList{"Conto senza nome", "Rossi?"} << "Rossi";
        // Eight answers, each with one forbidden character: eight warnings, and each refused
        // answer becomes the next proposal until "ok" is taken.
        QTest::newRow("every forbidden character")
            << QStringList{"a\\b", "a/b", "a:b", "a*b", "a<b", "a>b", "a|b", "a\"b", "ok"}
            << QStringList(8, Vietati) << QStringList{"Conto senza nome",
                                                      "a\\b",
                                                      "a/b",
                                                      "a:b",
                                                      "a*b",
                                                      "a<b",
                                                      "a>b",
                                                      "a|b",
                                                      "a\"b"}
            << "ok";
        // "../fuori" is refused for its slash and ".." for its leading dot. The empty answer
        // queued after them gives up, so nothing is taken.
        QTest::newRow("out of the folder")
            << QStringList{"../fuori", ".."} << QStringList{Vietati, Punto}
            << QStringList{"Conto senza nome", "../fuori", ".."} << "";
        // BIANCHI clashes with the existing "bianchi" account, so names are compared without case.
        // "Bianca" then passes.
        QTest::newRow("exists in another case")
            << QStringList{"BIANCHI", "Bianca"} << QStringList{Esistente}
            << QStringList{"Conto senza nome", "BIANCHI"} << "Bianca";
        // Refused for its < and >, so the placeholder's text can never become a real account name.
        QTest::newRow("the placeholder's own text")
            << QStringList{"<nuovo conto>"} << QStringList{Vietati}
            << QStringList{"Conto senza nome", "<nuovo conto>"} << "";
        // ".nascosto" is refused for its leading dot, while "nascosto." with a trailing dot is
        // accepted.
        QTest::newRow("hidden file") << QStringList{".nascosto", "nascosto."} << QStringList{Punto}
                                     << QStringList{"Conto senza nome", ".nascosto"} << "nascosto.";
        // A tab and the DEL character both count as control characters. With both answers refused,
        // the queued empty answer gives up.
        QTest::newRow("control character")
            << QStringList{"a\tb", "a\x7f b"} << QStringList{Controllo, Controllo}
            << QStringList{"Conto senza nome", "a\tb", "a\x7f b"} << "";
        QTest::newRow("longest name")
            << QStringList{lungo} << QStringList{} << QStringList{"Conto senza nome"} << lungo;
        QTest::newRow("one byte too long") << QStringList{lungo + "a"} << QStringList{Lungo}
                                           << QStringList{"Conto senza nome", lungo + "a"} << "";
        // cartella.POB is a folder and collegato.POB a link, and neither is listed as an account.
        // Both names still count as existing.
        QTest::newRow("a folder or a link not listed")
            << QStringList{"cartella", "collegato"} << QStringList{Esistente, Esistente}
            << QStringList{"Conto senza nome", "cartella", "collegato"} << "";
        // An empty answer gives up at once, with no warning.
        QTest::newRow("cancelled")
            << QStringList{""} << QStringList{} << QStringList{"Conto senza nome"} << "";
        // Spaces only trim to empty and count as giving up.
        QTest::newRow("blank") << QStringList{"    "} << QStringList{}
                               << QStringList{"Conto senza nome"} << "";
    }
    void nomeFile() {
        QFETCH(QStringList, risposte);
        QFETCH(QStringList, avvisi);
        QFETCH(QStringList, proposte);
        QFETCH(QString, preso);
        CartellaBanca c;
        c.Caso.ImpostaOrologio(Oggi);
        c.Scrivi(ContoDiProva{QStringLiteral("bianchi")});
        // A folder with the account suffix, which the list leaves out but the existence check must
        // see.
        QVERIFY(QDir(c.Cartella.path()).mkdir(QStringLiteral("cartella.POB")));
        // A link to a file elsewhere, which the list leaves out.
        QVERIFY(QFile::link(c.Percorso(QStringLiteral("altrove")),
                            c.Percorso(QStringLiteral("collegato.POB"))));
        c.File(QStringLiteral(".nascosto.POB"), "x");
        // Built directly, with the entry started by IniziaNuovoConto, so ChiediNomeFile runs
        // alone: no names check, no keypad and no save.
        frmBank b(c.Caso, c.Stato);
        b.IniziaNuovoConto();
        for (const QString& r : risposte)
            segnali->RisposteRichieste.push_back(r);
        // Once every answer is used, the question is given up.
        segnali->RisposteRichieste.push_back(QString());
        const bool accettato = b.ChiediNomeFile();
        QCOMPARE(accettato, !preso.isEmpty());
        QCOMPARE(segnali->Avvisi, avvisi);
        QStringList attese;
        for (const QString& p : proposte)
            attese << Domanda.arg(p);
        QCOMPARE(segnali->Richieste, attese);
        QCOMPARE(b.Corrente.NomeFile, preso);
        // A taken name renames the placeholder row. If the question is given up, the placeholder
        // stays.
        QCOMPARE(RigheConto(b).contains(preso.isEmpty() ? "<nuovo conto>" : preso), true);
        // A name taken can be written, the longest one included, and only inside the folder.
        if (accettato) {
            QVERIFY(SalvaConto(b.Corrente));
            QVERIFY(QFileInfo(c.Percorso(preso + ".POB")).isFile());
        }
    }

    // The whole entry: the names, the file name, the code on the keypad, the first save.
    void contoCompleto() {
        CartellaBanca c;
        c.Caso.ImpostaOrologio(Oggi);
        c.Scrivi(ContoDiProva{QStringLiteral("Zeta")});
        auto b = BancaAperta(c);
        QTest::mouseClick(b->NuovoConto, Qt::LeftButton);
        QTest::keyClicks(b->Nome, QStringLiteral("Anna Maria 2"));
        QTest::keyClicks(b->Cognome, QStringLiteral("D'Angelo"));
        // Queued with spaces around it, and trimmed to Bianchi.
        segnali->RisposteRichieste.push_back(QStringLiteral(" Bianchi "));
        // Queued before the save click that opens the keypad.
        CodiceAlTastierino(*b, QStringLiteral("24680"), true);
        // This one click runs the names check, the file question, the keypad and the save, in that
        // order.
        QTest::mouseClick(b->NuovoConto, Qt::LeftButton);
        QCOMPARE(segnali->Avvisi, QStringList{});

        // The entry is closed: NuovoConto is back to Tag 1 with its disabled new-account image,
        // and EliminaConto to Tag 2.
        QCOMPARE(b->NuovoConto->Tag, 1);
        QCOMPARE(b->NuovoConto->ImmagineDisabilitata(), DisegniBanca().pNuovoDisabled);
        QCOMPARE(b->EliminaConto->Tag, 2);
        QVERIFY(b->Conto->isEnabled());
        QVERIFY(b->NuovaPartita->isEnabled());
        QVERIFY(b->EliminaConto->isEnabled());
        QVERIFY(b->Nome->isReadOnly());
        QVERIFY(b->Cognome->isReadOnly());
        // The placeholder row bears the file name, still where it was, and stays selected.
        QCOMPARE(RigheConto(*b), (QStringList{"Bianchi", "Zeta"}));
        QCOMPARE(b->Conto->currentItem()->text(), QStringLiteral("Bianchi"));
        QCOMPARE(b->Saldo->text(), QStringLiteral("1.000"));
        QCOMPARE(b->CodiceInserito, QStringLiteral("24680"));

        DatiConto letto;
        // Read back from disk by file name, so the file must hold the names exactly as typed,
        // apostrophe included.
        QVERIFY(LeggiConto(QStringLiteral("Bianchi"), letto));
        QCOMPARE(letto.Cognome, QStringLiteral("D'Angelo"));
        QCOMPARE(letto.Nome, QStringLiteral("Anna Maria 2"));
        QCOMPARE(letto.Saldo, 1000);
        QCOMPARE(letto.DataCreazione, QStringLiteral("06/05/2024"));
        // A new account's last-match date is its creation date.
        QCOMPARE(letto.DataUltimaPartita, QStringLiteral("06/05/2024"));
        QCOMPARE(letto.CodiceSegreto, QStringLiteral("24680"));
        QCOMPARE(int(letto.OreGioco), 0);
        QCOMPARE(int(letto.MinutiGioco), 0);
        // 1 because the box was ticked on the keypad.
        QCOMPARE(int(letto.NonChiedereCodice), 1);
    }

    // Escape on the keypad while an account is entered: back to the entry as it was, no
    // file; the next "Salva conto" asks the same file name again and saves.
    void tastierinoAnnullato() {
        CartellaBanca c;
        c.Scrivi(ContoDiProva{QStringLiteral("Zeta")});
        auto b = BancaAperta(c);
        QTest::mouseClick(b->NuovoConto, Qt::LeftButton);
        QTest::keyClicks(b->Nome, QStringLiteral("Anna"));
        QTest::keyClicks(b->Cognome, QStringLiteral("Verdi"));
        segnali->RisposteRichieste.push_back(QStringLiteral("Bianchi"));
        bool aperto = false;
        Poi([&] {
            aperto = b->containerCodice->isVisible();
            // Escape goes to whichever widget has focus, as a real key press would.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            // Whatever happened, the keypad closes, so the wait ends.
            if (b->containerCodice->isVisible()) {
                // If Escape left the keypad open, 11111 and Ok close it, so the save click returns
                // and the checks below report the failure.
                for (int i = 0; i < 5; ++i)
                    QTest::mouseClick(b->containerCodice->Cifra[1], Qt::LeftButton);
                QTest::mouseClick(b->containerCodice->Invio, Qt::LeftButton);
            }
        });
        QTest::mouseClick(b->NuovoConto, Qt::LeftButton);
        // Proves the keypad really showed before Escape.
        QVERIFY(aperto);
        QCOMPARE(segnali->Avvisi, QStringList{});
        QVERIFY(b->containerCodice->isHidden());
        QCOMPARE(b->NuovoConto->Tag, 7);
        // During an entry EliminaConto stays at Tag 5, the state in which it gives the entry up
        // (see abbandono).
        QCOMPARE(b->EliminaConto->Tag, 5);
        QVERIFY(!b->Nome->isReadOnly());
        QCOMPARE(b->Nome->text(), QStringLiteral("Anna"));
        QVERIFY(!b->Conto->isEnabled());
        QVERIFY(!b->NuovaPartita->isEnabled());
        QVERIFY(b->NuovoConto->isEnabled() && b->EliminaConto->isEnabled());
        QCOMPARE(RigheConto(*b), (QStringList{"<nuovo conto>", "Zeta"}));
        QCOMPARE(b->Corrente.NomeFile, QString());
        // Only the account already there: Escape wrote nothing.
        QCOMPARE(QDir(c.Cartella.path()).entryList(QDir::Files), QStringList{"Zeta.POB"});

        // The first answer was not kept, so the question comes again and needs a second answer.
        segnali->RisposteRichieste.push_back(QStringLiteral("Bianchi"));
        CodiceAlTastierino(*b, QStringLiteral("13579"), false);
        QTest::mouseClick(b->NuovoConto, Qt::LeftButton);
        QCOMPARE(segnali->Avvisi, QStringList{});
        QCOMPARE(RigheConto(*b), (QStringList{"Bianchi", "Zeta"}));
        DatiConto letto;
        QVERIFY(LeggiConto(QStringLiteral("Bianchi"), letto));
        QCOMPARE(letto.CodiceSegreto, QStringLiteral("13579"));
    }

    // A save that fails asks for another name, and a given-up question discards the entry.
    void salvataggioFallito_data() {
        QTest::addColumn<QString>("secondo");
        QTest::newRow("another name") << "Altro";
        QTest::newRow("given up") << "";
    }
    void salvataggioFallito() {
        QFETCH(QString, secondo);
        CartellaBanca c;
        c.Caso.ImpostaOrologio(Oggi);
        c.Scrivi(ContoDiProva{QStringLiteral("Zeta")});
        auto b = BancaAperta(c);
        QTest::mouseClick(b->NuovoConto, Qt::LeftButton);
        QTest::keyClicks(b->Nome, QStringLiteral("Mario"));
        QTest::keyClicks(b->Cognome, QStringLiteral("Rossi"));
        segnali->RisposteRichieste.push_back(QStringLiteral("Bloccato"));
        // Something takes the name's place while the code is typed: the save must fail.
        Poi([&] {
            // The folder is made after the name was accepted and while the keypad is open, so the
            // write runs into it.
            QVERIFY(QDir(c.Cartella.path()).mkdir(QStringLiteral("Bloccato.POB")));
            CodiceAlTastierino(*b, QStringLiteral("11111"), false);
        });
        // After the failed write the question comes again: Bloccato is now taken (Esistente), and
        // secondo is the next answer.
        segnali->RisposteRichieste.push_back(QStringLiteral("Bloccato"));
        segnali->RisposteRichieste.push_back(secondo);
        QTest::mouseClick(b->NuovoConto, Qt::LeftButton);
        QCOMPARE(segnali->Avvisi,
                 (QStringList{QStringLiteral("Impossibile scrivere il file del Conto di Quadrivo."),
                              Esistente}));
        // Either way the entry ends: the names become read-only and the plaque returns to Tag 1.
        QVERIFY(b->Nome->isReadOnly());
        QCOMPARE(b->NuovoConto->Tag, 1);
        if (secondo.isEmpty()) {
            QCOMPARE(RigheConto(*b), QStringList{"Zeta"});
            // Given up: the entry is discarded and Zeta, the only account, becomes current.
            QCOMPARE(b->Corrente.NomeFile, QStringLiteral("Zeta"));
            QCOMPARE(b->Nome->text(), QStringLiteral("Mario"));
            QVERIFY(!QFile::exists(c.Percorso(QStringLiteral("Altro.POB"))));
        } else {
            QCOMPARE(RigheConto(*b), (QStringList{"Altro", "Zeta"}));
            QCOMPARE(b->Corrente.NomeFile, QStringLiteral("Altro"));
            DatiConto letto;
            QVERIFY(LeggiConto(QStringLiteral("Altro"), letto));
            // The code typed on the keypad is saved with the second name, and the keypad is not
            // opened again.
            QCOMPARE(letto.CodiceSegreto, QStringLiteral("11111"));
        }
    }

    // While an account is entered, the delete plaque gives it up and the previous account
    // comes back.
    void abbandono_data() {
        QTest::addColumn<bool>("altriConti");
        QTest::newRow("with accounts") << true;
        QTest::newRow("first account") << false;
    }
    void abbandono() {
        QFETCH(bool, altriConti);
        CartellaBanca c;
        c.Caso.ImpostaOrologio(Oggi);
        if (altriConti)
            c.Scrivi({ContoDiProva{QStringLiteral("Anna")}, ContoDiProva{QStringLiteral("Zeta")}});
        auto b = BancaAperta(c);
        // Row 1 is Zeta, so Zeta is the account that must come back after the entry is given up.
        if (altriConti)
            b->Conto->setCurrentRow(1);
        QTest::mouseClick(b->NuovoConto, Qt::LeftButton);
        QVERIFY(b->EliminaConto->isEnabled());
        // Tag 5: during the entry the delete plaque gives the entry up instead of deleting.
        QCOMPARE(b->EliminaConto->Tag, 5);
        QTest::keyClicks(b->Nome, QStringLiteral("Mario"));
        QTest::mouseClick(b->EliminaConto, Qt::LeftButton);
        QCOMPARE(segnali->Avvisi, QStringList{});
        QCOMPARE(b->NuovoConto->Tag, 1);
        QCOMPARE(b->EliminaConto->Tag, 2);
        QVERIFY(b->Nome->isReadOnly());
        QVERIFY(b->Conto->isEnabled());
        QVERIFY(!RigheConto(*b).contains(QStringLiteral("<nuovo conto>")));
        if (altriConti) {
            QCOMPARE(b->Corrente.NomeFile, QStringLiteral("Zeta"));
            QCOMPARE(b->Conto->currentItem()->text(), QStringLiteral("Zeta"));
            QCOMPARE(b->Nome->text(), QStringLiteral("Mario")); // the account's own holder
            QVERIFY(b->NuovaPartita->isEnabled());
        } else {
            // With no accounts the list empties, the form blanks, and neither a match nor a delete
            // is possible.
            QCOMPARE(b->Conto->count(), 0);
            QCOMPARE(b->Corrente.NomeFile, QString());
            QCOMPARE(b->Nome->text(), QString());
            QCOMPARE(b->Saldo->text(), QString());
            QVERIFY(!b->NuovaPartita->isEnabled());
            QVERIFY(!b->EliminaConto->isEnabled());
        }
        // Nothing is written or removed: two files, or none.
        QCOMPARE(QDir(c.Cartella.path()).entryList(QDir::Files).size(), altriConti ? 2 : 0);
    }
};

QTEST_MAIN(TestBancaNuovoConto)
#include "test_banca_nuovo_conto.moc"
