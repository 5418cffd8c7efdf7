// The settings file: defaults, writing, the cut of long values, the server addresses.

#include "core/Impostazioni.h"
#include "leaderboard/IndirizziServer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Each slot gets its own settings file in a fresh temporary folder. init sets the path with
// ImpostaFileImpostazioni and cleanup clears it, so no test reads what another one wrote.
class TestImpostazioni : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> cartella;
    QString file;

  private slots:
    void init() {
        cartella = std::make_unique<QTemporaryDir>();
        // A folder that does not exist yet: the first write must create it.
        file = cartella->filePath("config/QUADRIVO.INI");
        ImpostaFileImpostazioni(file);
    }
    void cleanup() {
        // The path is cleared before the folder is deleted, so nothing after this slot is left
        // pointing into a folder that is about to vanish.
        ImpostaFileImpostazioni({});
        cartella.reset();
    }

    void predefinitiSenzaFile() {
        // With no file present, each read returns the default passed as the third argument.
        QCOMPARE(LeggiImpostazione("NOTIFICATION", "ENABLED", "1"), QString("1"));
        QCOMPARE(LeggiImpostazione("NOTIFICATION", "LAST_ID", "0"), QString("0"));
        QVERIFY(!QFile::exists(file)); // reading creates nothing
    }

    void scritturaCreaFileESezione() {
        // Writing returns true on success. The first write creates both the missing config folder
        // and the file.
        QVERIFY(ScriviImpostazione("NOTIFICATION", "LAST_CHECK", "15/03/2024 10.00.00"));
        QVERIFY(QFile::exists(file));
        QCOMPARE(LeggiImpostazione("NOTIFICATION", "LAST_CHECK", "x"),
                 QString("15/03/2024 10.00.00"));
        // Another key of the same section is still missing.
        QCOMPARE(LeggiImpostazione("NOTIFICATION", "LAST_ID", "0"), QString("0"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray testo = f.readAll();
        QVERIFY(testo.contains("[NOTIFICATION]"));
        QVERIFY(testo.contains("LAST_CHECK=15/03/2024 10.00.00"));
    }

    // A file written by hand, as a player would edit it.
    void fileScrittoAMano() {
        // init only builds the path, so the config folder is made here before QFile can open the
        // file for writing.
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[NOTIFICATION]\nENABLED=0\nLAST_ID=12\n[SERVER]\n"
                "SCORE_HOST=https://punteggi.example.org:8443\nNOTIFICATION_HOST=ftp://x\n");
        f.close();
        QCOMPARE(LeggiImpostazione("NOTIFICATION", "ENABLED", "1"), QString("0"));
        QCOMPARE(LeggiImpostazione("NOTIFICATION", "LAST_ID", "0"), QString("12"));
        // A https address with a port is returned as written. The ftp entry gives an invalid QUrl
        // instead of falling back to the default.
        QCOMPARE(IndirizzoServer(ChiaveServerClassifica).toString(),
                 QString("https://punteggi.example.org:8443"));
        QVERIFY(!IndirizzoServer(ChiaveServerNotifiche).isValid());
    }

    // With no file, both keys fall back to the same local address.
    void serverPredefiniti() {
        QCOMPARE(IndirizzoServer(ChiaveServerClassifica).toString(),
                 QString("http://127.0.0.1:8740"));
        QCOMPARE(IndirizzoServer(ChiaveServerNotifiche).toString(),
                 QString("http://127.0.0.1:8740"));
    }

    // Rows around the 2048-character cut. Values up to 2048 come back whole, and longer ones come
    // back as their first 2048 characters: for example, 5000 are written and 2048 are read.
    void taglioValoriLunghi_data() {
        QTest::addColumn<int>("lunghezza");
        QTest::addColumn<int>("letta");
        QTest::newRow("2047") << 2047 << 2047;
        QTest::newRow("2048, sul limite") << 2048 << 2048;
        QTest::newRow("2049") << 2049 << 2048;
        QTest::newRow("5000") << 5000 << 2048;
    }
    void taglioValoriLunghi() {
        QFETCH(int, lunghezza);
        QFETCH(int, letta);
        QString valore;
        // Builds a value of exactly lunghezza characters by cycling through the alphabet.
        for (int i = 0; i < lunghezza; ++i)
            valore += QChar('a' + i % 26);
        QVERIFY(ScriviImpostazione("NOTIFICATION", "LAST_CHECK", valore));
        QCOMPARE(LeggiImpostazione("NOTIFICATION", "LAST_CHECK", ""), valore.left(letta));
    }

    void valoriConVirgoleESpazi() {
        // Spaces at both ends and commas survive a write and a read unchanged.
        QVERIFY(ScriviImpostazione("SERVER", "SCORE_HOST", " a, b "));
        QCOMPARE(LeggiImpostazione("SERVER", "SCORE_HOST", ""), QString(" a, b "));
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Replaces the whole file with a hand-written comma value that has no quotes; it still
        // reads back as a single string.
        f.write("[NOTIFICATION]\nLAST_CHECK=a,b\n");
        f.close();
        QCOMPARE(LeggiImpostazione("NOTIFICATION", "LAST_CHECK", ""), QString("a,b"));
    }

    void fileNonScrivibile() {
        // Points the settings at a path whose parent "file" is then created as a plain file. The
        // write cannot create the folder, so it must return false.
        ImpostaFileImpostazioni(cartella->filePath("file/QUADRIVO.INI"));
        QFile blocco(cartella->filePath("file"));
        QVERIFY(blocco.open(QIODevice::WriteOnly)); // a file where the folder should be
        blocco.close();
        QVERIFY(!ScriviImpostazione("NOTIFICATION", "LAST_ID", "3"));
    }
};

// No widgets are needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestImpostazioni)
#include "test_impostazioni.moc"
