// The server's pure parts: query decoding, whole numbers, names, notification records and
// the log line, where a fault would hide behind the HTTP layer.

#include "GestorePunteggi.h"
#include "LimitiIndirizzi.h"
#include "ParametriRichiesta.h"
#include "RecordNotifiche.h"
#include "Registro.h"
#include "ValidazioneInvio.h"
#include "ValoreControllo.h"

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
        QTest::newRow("escape minuscoli") << QByteArray("n=%2f%3a%c3%b2") << ""
                                          << "n" << QStringLiteral("/:ò");
        QTest::newRow("chiave vuota") << QByteArray("=1") << ""
                                      << ""
                                      << "1";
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
        QTest::newRow("C1 U+0080") << QByteArray("a=%C2%80") << "control character"
                                   << ""
                                   << "";
        QTest::newRow("C1 U+009B") << QByteArray("a=%C2%9B") << "control character"
                                   << ""
                                   << "";
        QTest::newRow("C1 U+009F") << QByteArray("a=%C2%9F") << "control character"
                                   << ""
                                   << "";
        QTest::newRow("U+00A0 non è un controllo") << QByteArray("a=%C2%A0") << ""
                                                   << "a" << QStringLiteral("\u00a0");
        QTest::newRow("override U+202E") << QByteArray("a=%E2%80%AE") << "control character"
                                         << ""
                                         << "";
        QTest::newRow("isolato U+2066") << QByteArray("a=%E2%81%A6") << "control character"
                                        << ""
                                        << "";
        QTest::newRow("chiave con C1") << QByteArray("%C2%9B=1&%C2%9B=2") << "control character"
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

    // Beside the name and the score, the fields a submission carries as they are.
    void campiInvio_data() {
        QTest::addColumn<QString>("pacchetto");
        QTest::addColumn<QString>("versione");
        QTest::addColumn<int>("scarto"); // added to the right check value
        QTest::addColumn<bool>("accettato");
        const QString trentadue(32, u'P'), trentatre(33, u'P');
        QTest::newRow("giusto") << "BASE"
                                << "4.3.1" << 0 << true;
        QTest::newRow("controllo più uno") << "BASE"
                                           << "4.3.1" << 1 << false;
        QTest::newRow("pacchetto di 32") << trentadue << "4.3.1" << 0 << true;
        QTest::newRow("pacchetto di 33") << trentatre << "4.3.1" << 0 << false;
        QTest::newRow("pacchetto vuoto") << ""
                                         << "4.3.1" << 0 << false;
        QTest::newRow("versione di 32") << "BASE" << trentadue << 0 << true;
        QTest::newRow("versione di 33") << "BASE" << trentatre << 0 << false;
        QTest::newRow("versione vuota") << "BASE"
                                        << "" << 0 << false;
        // The check value weighs the pack's first character.
        QTest::newRow("altra iniziale") << "CASE"
                                        << "4.3.1" << 0 << true;
    }
    void campiInvio() {
        QFETCH(QString, pacchetto);
        QFETCH(QString, versione);
        QFETCH(int, scarto);
        QFETCH(bool, accettato);
        ParametriRichiesta p;
        p.Valori = {{"game_name", "Quadrivo"},   {"user_name", "Anna"}, {"score", "1000"},
                    {"mission_pack", pacchetto}, {"mission", "2"},      {"round", "3"},
                    {"version", versione}};
        const qint32 giusto = ValoreControllo::Calcola(
            8, 4, static_cast<int32_t>(pacchetto.size()),
            pacchetto.isEmpty() ? 0 : pacchetto.at(0).unicode(), 1000, 2, 3);
        p.Valori.insert(QStringLiteral("check"), QString::number(giusto + scarto));
        const EsitoInvio esito = ValidaInvio(p);
        QCOMPARE(esito.Accettato.has_value(), accettato);
        if (accettato) {
            QCOMPARE(esito.Accettato->Punteggio, 1000);
            QCOMPARE(esito.Accettato->Missione, 2);
            QCOMPARE(esito.Accettato->Round, 3);
            QCOMPARE(esito.Accettato->Pacchetto, pacchetto);
            QCOMPARE(esito.Accettato->Versione, versione);
        }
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
        // NFKC makes it the plain space: the same name as "Anna B".
        QTest::newRow("spazio non separabile") << QStringLiteral("Anna\u00a0B") << true;
        QTest::newRow("spazio ideografico") << QStringLiteral("Anna\u3000B") << true;
        QTest::newRow("spazio di larghezza zero") << QStringLiteral("Anna\u200bB") << false;
        QTest::newRow("lettera fuori dal BMP") << QStringLiteral("\U0001D400bc") << true;
        // Mixed scripts, after the normal form.
        QTest::newRow("A cirillica tra latine") << QStringLiteral("\u0410nna") << false;
        QTest::newRow("tutto cirillico") << QStringLiteral("\u0410\u043d\u043d\u0430") << true;
        QTest::newRow("greco e latino") << QStringLiteral("Anna \u03b1") << false;
        QTest::newRow("giapponese: kanji e kana")
            << QStringLiteral("\u5c71\u7530\u3055\u3093") << true;
        QTest::newRow("cifre e cirillico") << QStringLiteral("\u0410\u043d\u043d\u0430 2") << true;
        // NFKC: full-width letters become plain ones; a ligature two letters.
        QTest::newRow("lettere a larghezza piena") << QStringLiteral("\uff21nna") << true;
        QTest::newRow("legatura oltre i venti")
            << QString(19, u'x') + QStringLiteral("\ufb01") << false;
    }
    void nomi() {
        QFETCH(QString, nome);
        QFETCH(bool, valido);
        const QString normale = NomeNormale(nome);
        QCOMPARE(NomeValido(normale) && !ScrittureMiste(normale), valido);
    }

    void nomeNormale() {
        QCOMPARE(NomeNormale(QStringLiteral("\uff21\uff4e\uff4e\uff41")), QStringLiteral("Anna"));
        QCOMPARE(NomeNormale(QStringLiteral("Nicolo\u0300")), QStringLiteral("Nicol\u00f2"));
    }

    // The rate with its burst, and the day's names, each sitting exactly on its limit.
    void limitiIndirizzi_data() {
        QTest::addColumn<QList<qint64>>("istanti"); // ms of each submission
        QTest::addColumn<QList<bool>>("concessi");
        // 10 a minute with a burst of 5: one more every 6 s.
        QTest::newRow("raffica di 5")
            << QList<qint64>{0, 0, 0, 0, 0, 0} << QList<bool>{true, true, true, true, true, false};
        QTest::newRow("un gettone dopo 6 s esatti")
            << QList<qint64>{0, 0, 0, 0, 0, 5999, 6000, 6001}
            << QList<bool>{true, true, true, true, true, false, true, false};
        QTest::newRow("la raffica non cresce oltre 5")
            << QList<qint64>{0, 600'000, 600'000, 600'000, 600'000, 600'000, 600'000}
            << QList<bool>{true, true, true, true, true, true, false};
    }
    void limitiIndirizzi() {
        QFETCH(QList<qint64>, istanti);
        QFETCH(QList<bool>, concessi);
        LimitiIndirizzi limiti(10, 5, 0);
        for (int i = 0; i < istanti.size(); ++i)
            QVERIFY2(limiti.InvioConcesso(QStringLiteral("a"), istanti[i]) == concessi[i],
                     qPrintable(QString::number(i)));
        // Another address has its own burst.
        QVERIFY(limiti.InvioConcesso(QStringLiteral("b"), istanti.last()));
    }
    void nomiAlGiorno() {
        LimitiIndirizzi limiti(0, 1, 3);
        for (const char* nome : {"a", "b", "c", "a"})
            QVERIFY(limiti.NomeConcesso(QStringLiteral("x"), QString::fromLatin1(nome), 1));
        QVERIFY(!limiti.NomeConcesso(QStringLiteral("x"), QStringLiteral("d"), 1));
        QVERIFY(limiti.NomeConcesso(QStringLiteral("y"), QStringLiteral("d"), 1));
        QVERIFY(limiti.NomeConcesso(QStringLiteral("x"), QStringLiteral("d"), 2));
    }

    void chiaveIndirizzo_data() {
        QTest::addColumn<QString>("indirizzo");
        QTest::addColumn<QString>("chiave");
        QTest::newRow("ipv4") << "192.0.2.7"
                              << "192.0.2.7";
        QTest::newRow("ipv4 in ipv6") << "::ffff:192.0.2.7"
                                      << "192.0.2.7";
        QTest::newRow("ipv6 per /64") << "2001:db8:1:2:aaaa:bbbb:cccc:dddd"
                                      << "2001:db8:1:2::/64";
    }
    void chiaveIndirizzo() {
        QFETCH(QString, indirizzo);
        QFETCH(QString, chiave);
        QCOMPARE(ChiaveIndirizzo(QHostAddress(indirizzo)), chiave);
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

    // Paths of plain ASCII take a short way into the line: the same rules hold on it.
    void percorsoNelRegistro_data() {
        QTest::addColumn<QByteArray>("percorso");
        QTest::addColumn<QByteArray>("scritto");
        QTest::newRow("120 caratteri, interi") << QByteArray(120, 'a') << QByteArray(120, 'a');
        QTest::newRow("121 caratteri, tagliati")
            << QByteArray(121, 'a') << QByteArray(120, 'a') + "...";
        QTest::newRow("DEL") << QByteArray("/a\x7f") << QByteArray("/a?");
        QTest::newRow("tabulazione") << QByteArray("/a\tb") << QByteArray("/a?b");
        QTest::newRow("spazio e tilde") << QByteArray("/a b~") << QByteArray("/a b~");
    }
    void percorsoNelRegistro() {
        QFETCH(QByteArray, percorso);
        QFETCH(QByteArray, scritto);
        VoceRegistro voce;
        voce.Metodo = "GET";
        voce.Percorso = percorso;
        voce.Stato = 200;
        voce.Byte = 12345678901;
        voce.Microsecondi = -1;
        QCOMPARE(RigaRegistro(voce, "ORA"), "ORA - GET " + scritto + " 200 12345678901B -1us");
    }

    // The cut falls between characters, never inside one; C1 and bidirectional controls
    // are replaced like the others.
    void rigaRegistroUtf8() {
        VoceRegistro voce;
        voce.Metodo = "GET";
        voce.Percorso = QByteArray(119, 'x') + "\xC3\xA8\xC3\xA8";
        voce.Nota = QStringLiteral("a\u009bb\u202ec");
        const QByteArray riga = RigaRegistro(voce, "ORA");
        QVERIFY2(riga.contains(QByteArray(119, 'x') + "\xC3\xA8... "), riga.constData());
        QVERIFY2(riga.endsWith(" a?b?c"), riga.constData());
        QVERIFY(riga.startsWith("ORA - GET "));
    }
};

QTEST_MAIN(TestServerParti)
#include "test_server_parti.moc"
