// The account file: encoding, the exact layout, reading (all or nothing) and atomic saving.

#include "IstantaneaConto.h"
#include "SegnalazioniRegistrate.h"
#include "Windows1252.h"
#include "bank/Conto.h"
#include "core/Cartella.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <limits>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// The only warning expected when a save fails.
const QString MessaggioErrore =
    QStringLiteral("Impossibile scrivere il file del Conto di Quadrivo.");
// Lines are written ending in CR LF.
const QByteArray FineRiga = "\r\n";

// Encoded fields, each followed by the separator, as lines 1 to 3 are written.
QByteArray Riga(const QStringList& campi) {
    // Each character becomes three octal digits and each field ends with "800". For example,
    // {"02", "05"} gives "060062800060065800".
    QString riga;
    for (const QString& campo : campi)
        riga += CodificaOttale(campo) + QStringLiteral("800");
    return riga.toLatin1();
}

QByteArray Righe12() {
    return Riga({QStringLiteral("Bianchi"), QStringLiteral("Anna"), QStringLiteral("1000")}) +
           FineRiga +
           Riga({QStringLiteral("10/05/2015"), QStringLiteral("11/05/2015"),
                 QStringLiteral("12345")}) +
           FineRiga;
}

QByteArray Riga3(const QString& ore, const QString& minuti) {
    return Riga({ore, minuti}) + FineRiga;
}

// The account expected when the file Letto.POB holds the sample lines, with the given hours,
// minutes and fourth value.
IstantaneaConto Letto(int16_t ore, int16_t minuti, int16_t nonChiedere) {
    return {QStringLiteral("Letto"),
            QStringLiteral("Bianchi"),
            QStringLiteral("Anna"),
            QStringLiteral("10/05/2015"),
            QStringLiteral("11/05/2015"),
            QStringLiteral("12345"),
            1000,
            ore,
            minuti,
            nonChiedere};
}

// Writes every code from 1 to 255 as three zero-padded octal digits. For example, 10 gives "012"
// and 255 gives "377".
QString OttaleDaUnoA255() {
    QString cifre;
    for (int codice = 1; codice <= 255; ++codice)
        cifre += QStringLiteral("%1").arg(codice, 3, 8, QLatin1Char('0'));
    return cifre;
}

// An unreadable file yields a marker that cannot match any expected contents, so a missing file
// fails the comparison instead of comparing as empty.
QByteArray Contenuto(const QString& percorso) {
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<illeggibile>");
}

// Succeeds only if the whole buffer was written.
bool Scrivi(const QString& percorso, const QByteArray& dati) {
    QFile file(percorso);
    return file.open(QIODevice::WriteOnly) && file.write(dati) == dati.size();
}

// Lists hidden entries too, so a leftover temporary file from a save would show up.
QStringList Elenco(const QString& cartella) {
    return QDir(cartella).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

Q_DECLARE_METATYPE(IstantaneaConto)

// What QCOMPARE prints when two accounts differ.
char* toString(const IstantaneaConto& conto) {
    // QTest frees the returned string with delete[], which is why it is allocated with qstrdup.
    return qstrdup(conto.Descrizione().toUtf8().constData());
}

class TestConto : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> cartella;
    // Records the warnings raised during a test, read through Avvisi.
    std::unique_ptr<SegnalazioniRegistrate> segnalazioni;

    QString Percorso(const QString& nome) const { return cartella->filePath(nome); }

  private slots:
    // Every test gets a fresh temporary folder as the program path, so account files are created
    // and looked for there.
    void init() {
        cartella = std::make_unique<QTemporaryDir>();
        QVERIFY(cartella->isValid());
        ImpostaPercorsoProgramma(cartella->path());
        segnalazioni = std::make_unique<SegnalazioniRegistrate>();
    }
    // The order is the reverse of init: stop recording warnings, clear the program path, then
    // delete the folder.
    void cleanup() {
        segnalazioni.reset();
        ImpostaPercorsoProgramma(QString());
        cartella.reset();
    }

    void esempi_data() {
        QTest::addColumn<QStringList>("campi");
        QTest::addColumn<bool>("separatoreFinale");
        QTest::addColumn<QString>("riga");
        // Each character is its code in three octal digits: "A" is 65, octal 101. An empty field
        // encodes to nothing at all.
        QTest::newRow("A") << QStringList{"A"} << false << "101";
        QTest::newRow("Bianchi") << QStringList{"Bianchi"} << false << "102151141156143150151";
        QTest::newRow("testo vuoto") << QStringList{""} << false << "";
        QTest::newRow("data 10/05/2015")
            << QStringList{"10/05/2015"} << false << "061060057060065057062060061065";
        QTest::newRow("riga 1 di Bianchi Anna 1000")
            << QStringList{"Bianchi", "Anna", "1000"} << true
            << "102151141156143150151800101156156141800061060060060800";
        QTest::newRow("riga 3 di 2 ore e 5 minuti")
            << QStringList{"02", "05"} << true << "060062800060065800";
        QTest::newRow("riga 4 con 1, senza separatore") << QStringList{"1"} << false << "061";
        QTest::newRow("riga 4 con 0, senza separatore") << QStringList{"0"} << false << "060";
    }
    void esempi() {
        QFETCH(QStringList, campi);
        QFETCH(bool, separatoreFinale);
        QFETCH(QString, riga);

        QStringList codificati;
        for (const QString& campo : campi)
            codificati.append(CodificaOttale(campo));
        QString costruita = codificati.join(QStringLiteral("800"));
        if (separatoreFinale)
            costruita += QStringLiteral("800");
        QCOMPARE(costruita, riga);

        // Fields are numbered from 1, and each one must decode back to the text it came from.
        for (int n = 1; n <= campi.size(); ++n) {
            bool ok = false;
            QCOMPARE(EstraiCampo(riga, n, &ok), campi[n - 1]);
            QVERIFY(ok);
        }
    }

    void codicePagina_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("codice");
        QTest::addColumn<bool>("reversibile");
        // Characters are encoded by their Windows-1252 code, so "€" is 0x80, octal 200. Text
        // outside that code page becomes "077", a question mark, and cannot be read back, hence
        // reversibile false.
        QTest::newRow("tabulazione") << "\t"
                                     << "011" << true;
        QTest::newRow("à") << "à"
                           << "340" << true;
        QTest::newRow("Niccolò") << "Niccolò"
                                 << "116151143143157154362" << true;
        QTest::newRow("D'Angelo") << "D'Angelo"
                                  << "104047101156147145154157" << true;
        QTest::newRow("euro") << "€"
                              << "200" << true;
        QTest::newRow("virgolette curve") << "“’”"
                                          << "223222224" << true;
        QTest::newRow("Ÿ") << "Ÿ"
                           << "237" << true;
        QTest::newRow("spazio indivisibile") << "\u00A0"
                                             << "240" << true;
        QTest::newRow("ÿ") << "ÿ"
                           << "377" << true;
        // 0x81 has no character in the code page but still passes through as its own code both
        // ways.
        QTest::newRow("codice indefinito 0x81") << "\u0081"
                                                << "201" << true;
        QTest::newRow("U+0080, che qui non esiste") << "\u0080"
                                                    << "077" << false;
        QTest::newRow("omega") << "Ωmega"
                               << "077155145147141" << false;
        // The emoji, two UTF-16 units, becomes a single "077", not two.
        QTest::newRow("emoji: un carattere, un punto di domanda") << "a\U0001F600b"
                                                                  << "141077142" << false;
        QTest::newRow("surrogato isolato") << QString(QChar(0xD800)) << "077" << false;
    }
    void codicePagina() {
        QFETCH(QString, testo);
        QFETCH(QString, codice);
        QFETCH(bool, reversibile);
        QCOMPARE(CodificaOttale(testo), codice);
        if (reversibile)
            QCOMPARE(EstraiCampo(codice, 1), testo);
    }

    // Every code from 1 to 255 must encode to its own octal group and decode back unchanged.
    void ogniCodiceDaUnoA255() {
        const QString testo = OgniCodice1252();
        QCOMPARE(CodificaOttale(testo), OttaleDaUnoA255());
        bool ok = false;
        QCOMPARE(EstraiCampo(OttaleDaUnoA255(), 1, &ok), testo);
        QVERIFY(ok);
    }

    void estraiCampo_data() {
        QTest::addColumn<QString>("riga");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("atteso");
        QTest::addColumn<bool>("riuscito");
        // An empty field between two separators, or after the last one, reads as empty and
        // succeeds. Asking for a field past the end, or for field 0, fails.
        QTest::newRow("campo vuoto fra due separatori") << "101800800102" << 2 << "" << true;
        QTest::newRow("dopo l'ultimo separatore") << "101800" << 2 << "" << true;
        QTest::newRow("campo oltre la fine") << "061" << 2 << "" << false;
        QTest::newRow("posizione zero") << "101" << 0 << "" << false;
        QTest::newRow("gruppo non ottale") << "10A" << 1 << "" << false;
        QTest::newRow("cifra 8 dentro un gruppo") << "181" << 1 << "" << false;
        QTest::newRow("codice oltre 255") << "400" << 1 << "" << false;
        QTest::newRow("gruppo tagliato") << "1011" << 1 << "" << false;
        // With "800" as the separator, "777" is over 255 and the line fails. The reading is then
        // retried once with "000" as the separator, which yields "A" from "101". In "400000400",
        // the retry meets "400" again and fails.
        QTest::newRow("riserva 000 dopo un codice oltre 255") << "101000777" << 1 << "A" << true;
        QTest::newRow("riserva 000 sul secondo campo") << "101000102" << 2 << "B" << true;
        QTest::newRow("anche la riserva fallisce") << "999" << 1 << "" << false;
        QTest::newRow("la riserva si prova una volta sola") << "400000400" << 1 << "" << false;
        // The lines of a file written with "000" between the fields: every field splits on
        // it, the first included, and only on whole groups ("100" "001" holds no "000").
        const QString riga1 = QStringLiteral("102151141156143150151000101156156141000061060060060");
        const QString riga2 = QStringLiteral(
            "061060057060065057062060061065000061061057060065057062060061065000061062063064065");
        QTest::newRow("riga 1 a 000, campo 1") << riga1 << 1 << "Bianchi" << true;
        QTest::newRow("riga 1 a 000, campo 3") << riga1 << 3 << "1000" << true;
        QTest::newRow("riga 2 a 000, campo 1") << riga2 << 1 << "10/05/2015" << true;
        QTest::newRow("riga 2 a 000, campo 3") << riga2 << 3 << "12345" << true;
        // Groups are taken three digits at a time, so "100001" splits into "100" and "001": "@"
        // and code 1, with no separator at all.
        QTest::newRow("000 a cavallo di due gruppi") << "100001" << 1 << "@\001" << true;
        QTest::newRow("000 a cavallo, secondo campo") << "100001" << 2 << "" << false;
        QTest::newRow("riga a 000 con un gruppo tagliato") << "1010001" << 1 << "" << false;
    }
    void estraiCampo() {
        QFETCH(QString, riga);
        QFETCH(int, n);
        QFETCH(QString, atteso);
        QFETCH(bool, riuscito);
        // ok starts at the opposite of the expected value, so the check proves EstraiCampo sets it
        // rather than leaving it untouched.
        bool ok = !riuscito;
        QCOMPARE(EstraiCampo(riga, n, &ok), atteso);
        QCOMPARE(ok, riuscito);
        // The call without ok must return the same text.
        QCOMPARE(EstraiCampo(riga, n), atteso);
    }

    void formatoFile_data() {
        QTest::addColumn<IstantaneaConto>("conto");
        QTest::addColumn<QByteArray>("atteso");
        QTest::newRow("Bianchi Anna, 2 ore e 5 minuti, codice non chiesto")
            << Letto(2, 5, 1)
            << QByteArray("102151141156143150151800101156156141800061060060060800\r\n"
                          "061060057060065057062060061065800061061057060065057062060061065800"
                          "061062063064065800\r\n"
                          "060062800060065800\r\n"
                          "061\r\n");
        // The balance -250 is written as "-250", octal 055062065060. Empty texts leave only their
        // separators.
        QTest::newRow("testi vuoti, saldo negativo, ore negative, tre cifre di minuti")
            << IstantaneaConto{"Letto", "", "", "", "", "", -250, -5, 123, 0}
            << QByteArray("800800055062065060800\r\n"
                          "800800800\r\n"
                          "055060065800061062063800\r\n"
                          "060\r\n");
    }
    void formatoFile() {
        QFETCH(IstantaneaConto, conto);
        QFETCH(QByteArray, atteso);
        // A longer old file: the new contents must replace it whole, with no old tail left.
        QVERIFY(Scrivi(Percorso("Letto.POB"), QByteArray(4000, '7')));
        // The account data is taken once and compared after saving, so the save must not alter it.
        const DatiConto dati = conto.Conto();

        QVERIFY(SalvaConto(dati));
        QCOMPARE(Contenuto(Percorso("Letto.POB")), atteso);
        QCOMPARE(segnalazioni->Avvisi, QStringList());
        // Only the account file is left in the folder, with no temporary file beside it.
        QCOMPARE(Elenco(cartella->path()), QStringList{"Letto.POB"});
        QCOMPARE(IstantaneaConto::Di(dati), conto);
    }

    void fileValidi_data() {
        QTest::addColumn<QByteArray>("contenuto");
        QTest::addColumn<IstantaneaConto>("atteso");
        const QByteArray riga4 = "061" + FineRiga;
        QTest::newRow("quattro righe") << Righe12() + Riga3("02", "05") + riga4 << Letto(2, 5, 1);
        QTest::newRow("due righe: 0 ore, 0 minuti, codice chiesto") << Righe12() << Letto(0, 0, 0);
        QTest::newRow("tre righe: codice chiesto")
            << Righe12() + Riga3("02", "05") << Letto(2, 5, 0);
        QTest::newRow("ultima riga senza CR LF")
            << Righe12() + Riga3("02", "05") + "061" << Letto(2, 5, 1);
        // A missing line end on the last line present, or lines ended by LF alone, are still
        // accepted.
        QTest::newRow("seconda riga senza CR LF") << Righe12().chopped(2) << Letto(0, 0, 0);
        QByteArray soloLf = Righe12() + Riga3("02", "05") + riga4;
        soloLf.replace("\r\n", "\n");
        QTest::newRow("righe chiuse dal solo LF") << soloLf << Letto(2, 5, 1);
        QTest::newRow("righe dopo la quarta ignorate")
            << Righe12() + Riga3("02", "05") + riga4 + "xyz\r\n"
            << Letto(2, 5, 1);
        QByteArray aZeri = Righe12() + Riga3("02", "05") + riga4;
        aZeri.replace("800", "000");
        QTest::newRow("campi separati da 000") << aZeri << Letto(2, 5, 1);
        // Leading zeros are accepted and a leading minus is read: "055061" is "-1".
        QTest::newRow("zeri iniziali e numeri negativi")
            << Righe12() + Riga3("-05", "007") + "055061" + FineRiga << Letto(-5, 7, -1);
    }
    void fileValidi() {
        QFETCH(QByteArray, contenuto);
        QFETCH(IstantaneaConto, atteso);
        // The sentinel fills every field first, so the comparison shows that each one was
        // overwritten by the file.
        DatiConto letto = ContoSentinella().Conto();
        QVERIFY(Scrivi(Percorso("Letto.POB"), contenuto));
        QVERIFY(LeggiConto("Letto", letto));
        QCOMPARE(IstantaneaConto::Di(letto), atteso);
    }

    void fileDanneggiati_data() {
        QTest::addColumn<QByteArray>("contenuto");
        QTest::addColumn<QString>("forma"); // "file", "nessuno", "cartella", "fifo", "dispositivo"
        const QByteArray file = "file";
        const QByteArray righe34 = Riga3("02", "05") + "061" + FineRiga;
        const QByteArray riga2 = Righe12().mid(Righe12().indexOf('\n') + 1);
        auto conRiga1 = [&](const QByteArray& riga1) { return riga1 + FineRiga + riga2 + righe34; };
        auto conSaldo = [&](const QString& saldo) {
            return conRiga1(Riga({QStringLiteral("Bianchi"), QStringLiteral("Anna"), saldo}));
        };

        QTest::newRow("file mancante") << QByteArray() << "nessuno";
        QTest::newRow("una cartella al posto del file") << QByteArray() << "cartella";
        // Opening a FIFO for reading waits for a writer that never comes.
        QTest::newRow("una FIFO al posto del file") << QByteArray() << "fifo";
        QTest::newRow("un dispositivo al posto del file") << QByteArray() << "dispositivo";
        QTest::newRow("file vuoto") << QByteArray() << "file";
        QTest::newRow("una riga sola") << Righe12().left(Righe12().indexOf('\n') + 1) << "file";
        QTest::newRow("due righe vuote") << QByteArray("\r\n\r\n") << "file";
        QTest::newRow("gruppo non ottale")
            << conRiga1("10A151141156143150151800101156156141800061060060060800") << "file";
        QTest::newRow("gruppo tagliato")
            << conRiga1("10215114115614315015800101156156141800061060060060800") << "file";
        QTest::newRow("codice oltre 255")
            << conRiga1("102151141156143150451800101156156141800061060060060800") << "file";
        QTest::newRow("saldo non numerico") << conSaldo("12a") << "file";
        QTest::newRow("saldo vuoto") << conSaldo("") << "file";
        QTest::newRow("saldo con uno spazio") << conSaldo(" 12") << "file";
        QTest::newRow("saldo col segno +") << conSaldo("+12") << "file";
        QTest::newRow("saldo solo segno -") << conSaldo("-") << "file";
        QTest::newRow("saldo decimale") << conSaldo("12.5") << "file";
        // The balance must fit in 32 bits: 2147483648 and -2147483649 each fall one step outside
        // that range.
        QTest::newRow("saldo oltre 32 bit") << conSaldo("2147483648") << "file";
        QTest::newRow("saldo sotto 32 bit") << conSaldo("-2147483649") << "file";
        QTest::newRow("saldo di trenta cifre") << conSaldo(QString(30, u'9')) << "file";
        QTest::newRow("codice segreto mancante")
            << Righe12().left(Righe12().indexOf('\n') + 1) + Riga({QStringLiteral("10/05/2015")}) +
                   CodificaOttale("11/05/2015").toLatin1() + FineRiga
            << "file";
        QTest::newRow("terza riga vuota") << Righe12() + FineRiga + "061" + FineRiga << "file";
        // Hours, minutes and the fourth value must fit in 16 bits, so 32768 and -32769 fall just
        // outside.
        QTest::newRow("ore oltre 16 bit") << Righe12() + Riga3("32768", "00") << "file";
        QTest::newRow("minuti sotto 16 bit") << Righe12() + Riga3("00", "-32769") << "file";
        QTest::newRow("minuti non numerici") << Righe12() + Riga3("00", "5m") << "file";
        QTest::newRow("minuti mancanti")
            << Righe12() + Riga({"02"}).chopped(3) + FineRiga << "file";
        QTest::newRow("codice da chiedere oltre 16 bit")
            << Righe12() + Riga3("02", "05") + CodificaOttale("65536").toLatin1() + FineRiga
            << "file";
        QTest::newRow("codice da chiedere non numerico")
            << Righe12() + Riga3("02", "05") + CodificaOttale("si").toLatin1() + FineRiga << "file";
        // Perfectly encoded, but far larger than any account: taken as damage.
        QTest::newRow("riga di un milione di caratteri")
            << conSaldo("1000").replace("102151141156143150151",
                                        CodificaOttale(QString(333334, u'A')).toLatin1())
            << "file";
        QByteArray rumore(4096, '\0');
        // A fixed seed makes the noise the same on every run.
        QRandomGenerator rumoroso(20150510);
        for (char& byte : rumore)
            byte = static_cast<char>(rumoroso.bounded(256));
        QTest::newRow("rumore binario") << rumore << "file";
        QByteArray rumoreInRighe = rumore;
        // A CR LF is written over two bytes at every 100th position, so the noise also arrives
        // split into lines.
        for (qsizetype i = 100; i < rumoreInRighe.size(); i += 100)
            rumoreInRighe.replace(i, 2, FineRiga);
        QTest::newRow("rumore binario a righe") << rumoreInRighe << "file";
    }
    void fileDanneggiati() {
        QFETCH(QByteArray, contenuto);
        QFETCH(QString, forma);
        // "nessuno" creates nothing, so the file is missing. "dispositivo" places a symbolic link
        // to /dev/zero under the account's name.
        if (forma == "file")
            QVERIFY(Scrivi(Percorso("Rotto.POB"), contenuto));
        else if (forma == "cartella")
            QVERIFY(QDir(cartella->path()).mkdir("Rotto.POB"));
        else if (forma == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(Percorso("Rotto.POB")).constData(), 0600), 0);
        else if (forma == "dispositivo")
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), Percorso("Rotto.POB")));
        const IstantaneaConto prima = ContoSentinella();
        DatiConto letto = prima.Conto();

        QVERIFY(!LeggiConto("Rotto", letto));
        // A failed read leaves every field of the account exactly as it was.
        QCOMPARE(IstantaneaConto::Di(letto), prima);
    }

    void andataERitorno_data() {
        QTest::addColumn<IstantaneaConto>("conto");
        const QString tutti = OgniCodice1252();
        QTest::newRow("ogni codice da 1 a 255 in ogni testo")
            << IstantaneaConto{"Tutti", tutti, tutti, tutti, tutti, tutti, 1, 1, 1, 1};
        QTest::newRow("Niccolò D'Angelo") << IstantaneaConto{
            "Accenti", "D'Angelo", "Niccolò", "1/2/2015", "31/12/2024", "00000", 1000, 0, 59, 0};
        // The limits of each type must come back unchanged: int32 for the balance and int16 for
        // the other three numbers.
        QTest::newRow("saldo e tempi minimi")
            << IstantaneaConto{"Minimi",
                               "Rossi",
                               "Ada",
                               "",
                               "",
                               "",
                               std::numeric_limits<int32_t>::min(),
                               std::numeric_limits<int16_t>::min(),
                               std::numeric_limits<int16_t>::min(),
                               std::numeric_limits<int16_t>::min()};
        QTest::newRow("saldo e tempi massimi")
            << IstantaneaConto{"Massimi",
                               "Rossi",
                               "Ada",
                               "",
                               "",
                               "",
                               std::numeric_limits<int32_t>::max(),
                               std::numeric_limits<int16_t>::max(),
                               std::numeric_limits<int16_t>::max(),
                               std::numeric_limits<int16_t>::max()};
        QTest::newRow("testi vuoti, saldo -1")
            << IstantaneaConto{"Vuoto", "", "", "", "", "", -1, 0, 0, 0};
        // The file name itself may hold spaces and accented letters.
        QTest::newRow("nome del file con spazi e accenti")
            << IstantaneaConto{"Conto di Niccolò", "Verdi", "Niccolò", "", "", "", 5, 9, 9, 1};
    }
    void andataERitorno() {
        QFETCH(IstantaneaConto, conto);
        QVERIFY(SalvaConto(conto.Conto()));
        // The sentinel is replaced by what was saved only if reading succeeds.
        DatiConto letto = ContoSentinella().Conto();
        QVERIFY(LeggiConto(conto.NomeFile, letto));
        QCOMPARE(IstantaneaConto::Di(letto), conto);
        QCOMPARE(segnalazioni->Avvisi, QStringList());
    }

    void salvataggioFallito_data() {
        QTest::addColumn<QString>("caso");
        QTest::newRow("cartella del programma che è un file") << "cartella-file";
        QTest::newRow("cartella al posto del file del conto") << "cartella-conto";
        QTest::newRow("disco pieno durante la scrittura") << "disco-pieno";
        QTest::newRow("conto troppo grande per essere riletto") << "troppo-grande";
    }
    void salvataggioFallito() {
        QFETCH(QString, caso);
        // A complete account file that must still be there, byte for byte, after the failed save.
        const QByteArray vecchio = Righe12() + Riga3("02", "05") + "061" + FineRiga;
        // The file that must come through untouched: the old account, or what sits where the
        // program's folder should be.
        QString protetto = Percorso("Letto.POB");
        QVERIFY(Scrivi(protetto, vecchio));
        // A file named "occupato" stands where the program folder's parent should be, so the
        // program folder cannot be created.
        if (caso == "cartella-file") {
            protetto = Percorso("occupato");
            QVERIFY(Scrivi(protetto, vecchio));
            ImpostaPercorsoProgramma(Percorso("occupato/conti"));
        } else if (caso == "cartella-conto") {
            QVERIFY(QFile::remove(protetto));
            // A folder stands at the account's path, with something inside it, and it must survive
            // as a folder.
            QVERIFY(QDir(cartella->path()).mkpath("Letto.POB/dentro"));
            protetto = Percorso("Letto.POB/dentro");
        }
        // The listing taken before the save must match the one after it: no temporary file or new
        // entry may remain.
        const QStringList elencoPrima = Elenco(cartella->path());

        IstantaneaConto nuovo = Letto(9, 9, 0);
        nuovo.Saldo = 5;
        if (caso == "troppo-grande")
            nuovo.Cognome = QString(30000, u'A');
        const DatiConto dati = nuovo.Conto();

        bool salvato = true;
        if (caso == "disco-pieno") {
            // The write of the temporary file fails part-way, as on a full disk: the save is
            // cut off before the rename. SIGXFSZ would otherwise end the test.
            rlimit vecchioLimite{};
            QCOMPARE(getrlimit(RLIMIT_FSIZE, &vecchioLimite), 0);
            rlimit limite = vecchioLimite;
            // Files may grow to only 16 bytes, so writing the account fails after at most 16
            // bytes.
            limite.rlim_cur = 16;
            const auto vecchioGestore = std::signal(SIGXFSZ, SIG_IGN);
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &limite), 0);
            salvato = SalvaConto(dati);
            // The old limit and signal handler are restored right after the save, before any check
            // that could end the test.
            setrlimit(RLIMIT_FSIZE, &vecchioLimite);
            std::signal(SIGXFSZ, vecchioGestore);
        } else {
            salvato = SalvaConto(dati);
        }

        // A failed save reports false and raises exactly one warning, the expected error message.
        QVERIFY(!salvato);
        QCOMPARE(segnalazioni->Avvisi, QStringList{MessaggioErrore});
        // The account data in memory stays as it was before the save.
        QCOMPARE(IstantaneaConto::Di(dati), nuovo);
        if (caso == "cartella-conto")
            QVERIFY(QFileInfo(protetto).isDir());
        else
            QCOMPARE(Contenuto(protetto), vecchio);
        QCOMPARE(Elenco(cartella->path()), elencoPrima);
    }
};

QTEST_GUILESS_MAIN(TestConto)
#include "test_conto.moc"
