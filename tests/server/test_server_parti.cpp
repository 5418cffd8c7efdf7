// The server's pure parts: query decoding, whole numbers, names, notification records and
// the log line, where a fault would hide behind the HTTP layer.

#include "GestorePunteggi.h"
#include "ParametriRichiesta.h"
#include "RecordNotifiche.h"
#include "Registro.h"
#include "ValidazioneInvio.h"

#include <QtTest>

class TestServerParti : public QObject {
    Q_OBJECT
  private slots:
    void parametri_data() {
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<QString>("errore"); // start of the error, empty when accepted
        QTest::addColumn<QString>("chiave");
        QTest::addColumn<QString>("valore");
        QTest::newRow("semplice") << QByteArray("a=1&b=2") << ""
                                  << "b"
                                  << "2";
        QTest::newRow("più e percento") << QByteArray("n=Mario+Rossi%21") << ""
                                        << "n"
                                        << "Mario Rossi!";
        QTest::newRow("utf-8") << QByteArray("n=Nicol%C3%B2") << ""
                               << "n" << QStringLiteral("Nicolò");
        QTest::newRow("coppie vuote") << QByteArray("&&a=1&") << ""
                                      << "a"
                                      << "1";
        QTest::newRow("senza uguale") << QByteArray("a") << ""
                                      << "a"
                                      << "";
        QTest::newRow("uguale nel valore") << QByteArray("a=b=c") << ""
                                           << "a"
                                           << "b=c";
        QTest::newRow("chiave codificata doppia") << QByteArray("a=1&%61=2") << "key given twice"
                                                  << ""
                                                  << "";
        QTest::newRow("escape troncato") << QByteArray("a=%4") << "broken percent escape"
                                         << ""
                                         << "";
        QTest::newRow("escape non esadecimale") << QByteArray("a=%g1") << "broken percent escape"
                                                << ""
                                                << "";
        QTest::newRow("utf-8 troncato") << QByteArray("a=%C3") << "not UTF-8"
                                        << ""
                                        << "";
        QTest::newRow("surrogato in utf-8") << QByteArray("a=%ED%A0%80") << "not UTF-8"
                                            << ""
                                            << "";
        QTest::newRow("carattere sostitutivo") << QByteArray("a=%EF%BF%BD") << "not UTF-8"
                                               << ""
                                               << "";
        QTest::newRow("a capo") << QByteArray("a=x%0Ay") << "control character"
                                << ""
                                << "";
        QTest::newRow("DEL") << QByteArray("a=%7F") << "control character"
                             << ""
                             << "";
        QByteArray sedici;
        for (int i = 0; i < 16; ++i)
            sedici += "k" + QByteArray::number(i) + "=1&";
        QTest::newRow("sedici chiavi") << sedici << ""
                                       << "k15"
                                       << "1";
        QTest::newRow("diciassette chiavi") << sedici + "k16=1"
                                            << "too many keys"
                                            << ""
                                            << "";
    }
    void parametri() {
        QFETCH(QByteArray, query);
        QFETCH(QString, errore);
        QFETCH(QString, chiave);
        QFETCH(QString, valore);
        const ParametriRichiesta p = LeggiParametri(query);
        if (!errore.isEmpty()) {
            QVERIFY2(p.Errore.startsWith(errore), qPrintable(p.Errore));
            return;
        }
        QVERIFY2(p.Valido(), qPrintable(p.Errore));
        QVERIFY(p.Contiene(chiave));
        QCOMPARE(p.Valore(chiave), valore);
    }

    void numeri_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<int>("valore");
        QTest::newRow("zero") << "0" << true << 0;
        QTest::newRow("massimo") << "2147483647" << true << 2147483647;
        QTest::newRow("minimo") << "-2147483648" << true << int(-2147483647 - 1);
        QTest::newRow("oltre il massimo") << "2147483648" << false << 0;
        QTest::newRow("oltre il minimo") << "-2147483649" << false << 0;
        QTest::newRow("undici cifre") << "00000000001" << false << 0;
        QTest::newRow("zeri iniziali") << "0000000001" << true << 1;
        QTest::newRow("vuoto") << "" << false << 0;
        QTest::newRow("solo meno") << "-" << false << 0;
        QTest::newRow("più") << "+1" << false << 0;
        QTest::newRow("spazio") << " 1" << false << 0;
        QTest::newRow("decimale") << "1.0" << false << 0;
        QTest::newRow("cifre arabe") << QStringLiteral("\u0661") << false << 0;
    }
    void numeri() {
        QFETCH(QString, testo);
        QFETCH(bool, valido);
        QFETCH(int, valore);
        const std::optional<qint32> n = NumeroIntero(testo);
        QCOMPARE(n.has_value(), valido);
        if (valido)
            QCOMPARE(*n, valore);
    }

    void nomi_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("valido");
        QTest::newRow("lettere") << "Anna" << true;
        QTest::newRow("spazio e cifre") << "Mario Rossi 2" << true;
        QTest::newRow("accenti") << QStringLiteral("Niccolò Ñúñez") << true;
        QTest::newRow("venti") << QString(20, u'x') << true;
        QTest::newRow("ventuno") << QString(21, u'x') << false;
        QTest::newRow("vuoto") << "" << false;
        QTest::newRow("solo spazi") << "  " << false;
        QTest::newRow("punteggiatura") << "Anna." << false;
        QTest::newRow("trattino basso") << "Anna_B" << false;
        QTest::newRow("tabulazione") << "Anna\tB" << false;
        QTest::newRow("spazio non separabile") << QStringLiteral("Anna\u00a0B") << false;
        QTest::newRow("lettera fuori dal BMP") << QStringLiteral("\U0001D400bc") << true;
    }
    void nomi() {
        QFETCH(QString, nome);
        QFETCH(bool, valido);
        QCOMPARE(NomeValido(nome), valido);
    }

    void record_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("lunghezza");
        QTest::addColumn<QByteArray>("atteso");
        QTest::newRow("breve") << "Ciao" << 10 << QByteArray("5|Ciao<end>|");
        QTest::newRow("esatto") << "0123456789" << 10 << QByteArray("5|0123456789<end>|");
        QTest::newRow("uno in più")
            << "0123456789A" << 10 << QByteArray("5|0123456789<segue>|5|A<end>|");
        QTest::newRow("a capo") << "a\r\nb\rc\nd" << 40 << QByteArray("5|a<br>b<br>c<br>d<end>|");
        QTest::newRow("br non spezzato")
            << "12345678<br>9" << 10 << QByteArray("5|12345678<segue>|5|<br>9<end>|");
        QTest::newRow("a capo non spezzato")
            << "123456789\nx" << 10 << QByteArray("5|123456789<segue>|5|<br>x<end>|");
        QTest::newRow("coppia surrogata intera")
            << QStringLiteral("123456789\U0001F600") << 10
            << QByteArray("5|123456789<segue>|5|\xF0\x9F\x98\x80<end>|");
        QTest::newRow("accento in utf-8")
            << QStringLiteral("più") << 10 << QByteArray("5|pi\xC3\xB9<end>|");
    }
    void record() {
        QFETCH(QString, testo);
        QFETCH(int, lunghezza);
        QFETCH(QByteArray, atteso);
        QCOMPARE(FormaRecord(5, testo, lunghezza), atteso);
    }

    void classifica() {
        QCOMPARE(FormaClassifica({}), QByteArray());
        QCOMPARE(FormaClassifica({{QStringLiteral("Niccolò"), 10}, {QStringLiteral("A B"), -3}}),
                 QByteArray("1|Niccol\xC3\xB2|10;2|A B|-3;"));
    }

    // A forged path or note cannot start a second log line or hide the rest of it.
    void rigaRegistro() {
        VoceRegistro voce;
        voce.Peer = QHostAddress(QStringLiteral("127.0.0.1"));
        voce.Metodo = "GET";
        voce.Percorso = "/a\r\nfalso 200" + QByteArray(300, 'x');
        voce.Stato = 404;
        voce.Byte = 10;
        voce.Microsecondi = 7;
        voce.Nota = QStringLiteral("nota\nfalsa");
        const QByteArray riga = RigaRegistro(voce, "ORA");
        QVERIFY2(!riga.contains('\n') && !riga.contains('\r'), riga.constData());
        QVERIFY(riga.startsWith("ORA 127.0.0.1 GET /a??falso 200xxx"));
        QVERIFY(riga.contains("... 404 10B 7us nota?falsa"));
    }
};

QTEST_MAIN(TestServerParti)
#include "test_server_parti.moc"
