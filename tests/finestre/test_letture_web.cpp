// The readers of the score and news answers, the news schedule, and the request URLs.

#include "condiviso/ValoreControllo.h"
#include "leaderboard/IndirizziServer.h"
#include "leaderboard/LetturaClassifica.h"
#include "leaderboard/Notifiche.h"
#include "leaderboard/RichiestaClassifica.h"

#include <QUrlQuery>
#include <QtTest>

// The readers and URL builders are called as plain functions on strings, dates and URLs, with no
// window and no network, so the file can end with a GUI-less test main.
class TestLettureWeb : public QObject {
    Q_OBJECT

  private slots:
    // Each row gives a raw server answer and what LeggiClassifica must make of it; rows read back
    // are joined as "rank|name|score", so a lost, shifted or extra field shows in the comparison.
    void righeClassifica_data() {
        QTest::addColumn<QString>("risposta");
        QTest::addColumn<QStringList>("righe"); // "rank|name|score" as read
        QTest::addColumn<bool>("caricata");
        QTest::addColumn<bool>("vuota"); // a good answer with no row: the empty board
        QTest::newRow("tre righe")
            << "1|Anna|9000;2|Bruno|8000;3|Carla|7000;"
            << QStringList{"1|Anna|9000", "2|Bruno|8000", "3|Carla|7000"} << true << false;
        // Eleven rows are built in a loop, for i=1 "1|G1|999;" up to i=11 "11|G11|989;", but only
        // the first ten are expected, so the reader keeps at most ten rows.
        QString undici;
        QStringList dieci;
        for (int i = 1; i <= 11; ++i) {
            undici += QStringLiteral("%1|G%1|%2;").arg(i).arg(1000 - i);
            if (i <= 10)
                dieci << QStringLiteral("%1|G%1|%2").arg(i).arg(1000 - i);
        }
        QTest::newRow("undici righe, le prime dieci") << undici << dieci << true << false;
        // An empty or whitespace-only answer is the empty board: no rows, not loaded, Vuota true.
        QTest::newRow("vuota") << "" << QStringList{} << false << true;
        QTest::newRow("vuota, solo a capo") << " \r\n" << QStringList{} << false << true;
        // A lone semicolon, unlike an empty answer, gives no rows yet is not the empty board, so
        // Vuota stays false.
        QTest::newRow("un solo punto e virgola") << ";" << QStringList{} << false << false;
        // With no semicolon at all the one row comes back without its score ("1|Anna|") and the
        // board is not marked loaded.
        QTest::newRow("prima riga senza punto e virgola")
            << "1|Anna|9000" << QStringList{"1|Anna|"} << false << false;
        // A cut-off last row keeps its rank with empty name and score, and the board still counts
        // as loaded because the row before it is complete.
        QTest::newRow("riga troncata dopo il rango")
            << "1|Anna|9000;2|Bru" << QStringList{"1|Anna|9000", "2||"} << true << false;
        QTest::newRow("riga troncata dopo il nome")
            << "1|Anna|9000;2|Bruno|80" << QStringList{"1|Anna|9000", "2|Bruno|"} << true << false;
        // Fields are kept exactly as received, spaces and the thousands dot included, and the text
        // after the last semicolon is dropped.
        QTest::newRow("testi come ricevuti")
            << " 1 |Gian Maria| 12.500 ;coda" << QStringList{" 1 |Gian Maria| 12.500 "} << true
            << false;
        QTest::newRow("rango vuoto") << "|Anna|9000;" << QStringList{"|Anna|9000"} << true << false;
        // Text with no bars, such as a server error message, gives no rows and is neither loaded
        // nor empty.
        QTest::newRow("senza barre") << "errore interno" << QStringList{} << false << false;
        // The expected row keeps the semicolon inside the name and reads "1|A;B|5" as a single
        // row.
        QTest::newRow("punto e virgola nel nome spezza la riga")
            << "1|A;B|5;" << QStringList{"1|A;B|5"} << true << false;
    }
    void righeClassifica() {
        QFETCH(QString, risposta);
        QFETCH(QStringList, righe);
        QFETCH(bool, caricata);
        QFETCH(bool, vuota);
        const Classifica c = LeggiClassifica(risposta);
        QStringList lette;
        for (const auto& r : c.Righe)
            lette << r.Progr + '|' + r.Nickname + '|' + r.Punteggio;
        QCOMPARE(lette, righe);
        QCOMPARE(c.Caricata, caricata);
        QCOMPARE(c.Vuota, vuota);
    }

    // Only the lowercase "<br>" becomes a newline, in one pass: "<b<br>r>" gives "<b\nr>", and the
    // text left around the new newline is not read again.
    void convertiAcapo_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("nessuno") << "ciao"
                                 << "ciao";
        QTest::newRow("uno") << "Ciao<br>mondo"
                             << "Ciao\nmondo";
        QTest::newRow("di fila") << "<br><br>"
                                 << "\n\n";
        QTest::newRow("annidato") << "<b<br>r>"
                                  << "<b\nr>";
        QTest::newRow("maiuscolo resta") << "a<BR>b"
                                         << "a<BR>b";
    }
    void convertiAcapo() {
        QFETCH(QString, testo);
        QFETCH(QString, atteso);
        QCOMPARE(ConvertiAcapo(testo), atteso);
    }

    // A message is "number|text" closed by "<end>|"; a part closed by "<segue>|" carries on into
    // the next one, whose number wins, so 3 then 4 gives number 4 with the two texts joined.
    void notifiche_data() {
        QTest::addColumn<QString>("risposta");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("numero"); // -1: no complete message
        QTest::newRow("7 con a capo") << "7|Nuova<br>versione<end>|"
                                      << "Nuova\nversione" << 7;
        QTest::newRow("3 segue, 4 fine") << "3|Prima parte<segue>|4|seconda parte<end>|"
                                         << "Prima parteseconda parte" << 4;
        QTest::newRow("vuota") << ""
                               << "" << -1;
        // Each of the malformed answers below yields empty text and no number: no end marker, no
        // closing bar, a body with no marker, a bad number, a NUL inside the number.
        QTest::newRow("segue senza fine") << "3|Prima<segue>|"
                                          << "" << -1;
        QTest::newRow("fine senza barra di chiusura") << "7|Nuova<end>"
                                                      << "" << -1;
        QTest::newRow("corpo senza segno") << "7|Nuova|8|Altra<end>|"
                                           << "" << -1;
        QTest::newRow("numero non valido") << "x|Nuova<end>|"
                                           << "" << -1;
        QTest::newRow("numero con un NUL") << QString::fromUtf8("1\0x|Nuova<end>|", 15) << "" << -1;
        // Spaces and a newline around the number are trimmed before it is read, so " 12 " gives
        // 12.
        QTest::newRow("spazi intorno al numero") << "\n 12 |Ok<end>|"
                                                 << "Ok" << 12;
        // Reading stops at the first complete message; a second one after it is ignored.
        QTest::newRow("dopo la fine si ignora") << "5|A<end>|6|B<end>|"
                                                << "A" << 5;
        // An empty text before "<end>|" is still a complete message, so the number 9 is returned.
        QTest::newRow("fine vuota") << "9|<end>|"
                                    << "" << 9;
    }
    // Numero is optional; in the data -1 stands for its absence.
    void notifiche() {
        QFETCH(QString, risposta);
        QFETCH(QString, testo);
        QFETCH(int, numero);
        const Notifica n = LeggiNotifiche(risposta);
        QCOMPARE(n.Testo, testo);
        QCOMPARE(n.Numero.has_value(), numero >= 0);
        if (n.Numero)
            QCOMPARE(*n.Numero, numero);
    }

    // The last check is stored as "dd/MM/yyyy hh.mm.ss"; the rows show the gap is counted in whole
    // clock hours, not seconds: 10:59:59 yesterday to 10:00 today is under 24 hours yet due, while
    // 11:00 yesterday to 10:59 today is not.
    void controlloDovuto_data() {
        QTest::addColumn<QString>("ultimo");
        QTest::addColumn<QDateTime>("adesso");
        QTest::addColumn<bool>("dovuto");
        const QDateTime ore10(QDate(2024, 3, 15), QTime(10, 0, 0));
        QTest::newRow("23 ore di orologio") << "14/03/2024 11.00.00" << ore10 << false;
        QTest::newRow("24 ore di orologio, meno di 24 ore")
            << "14/03/2024 10.59.59" << ore10 << true;
        QTest::newRow("23 ore e 59 minuti nella stessa ora")
            << "14/03/2024 11.00.00" << ore10.addSecs(59 * 60) << false;
        // A last check in the future is not due until 24 clock hours after it: from 16/03 09:00,
        // 17/03 08:59:59 is not due and 09:00 is.
        QTest::newRow("futuro") << "16/03/2024 09.00.00" << ore10 << false;
        QTest::newRow("futuro, 23 ore dopo")
            << "16/03/2024 09.00.00" << QDateTime(QDate(2024, 3, 17), QTime(8, 59, 59)) << false;
        QTest::newRow("futuro, 24 ore dopo")
            << "16/03/2024 09.00.00" << QDateTime(QDate(2024, 3, 17), QTime(9, 0, 0)) << true;
        QTest::newRow("predefinito del 1980") << UltimoControlloPredefinito << ore10 << true;
        // Unreadable text, an impossible date or another format always makes the check due.
        QTest::newRow("non valido") << "ieri sera" << ore10 << true;
        QTest::newRow("giorno inesistente") << "31/02/2024 10.00.00" << ore10 << true;
        QTest::newRow("altro formato") << "2024-03-15 09:00:00" << ore10 << true;
    }
    void controlloDovuto() {
        QFETCH(QString, ultimo);
        QFETCH(QDateTime, adesso);
        QFETCH(bool, dovuto);
        QCOMPARE(ControlloDovuto(ultimo, adesso), dovuto);
    }

    // TestoControllo pads every field to two digits and uses dots in the time, and UltimoControllo
    // reads it back to the same instant; unreadable text gives 1 January 1980 at midnight.
    void testoControllo() {
        const QDateTime t(QDate(2024, 3, 5), QTime(7, 8, 9));
        QCOMPARE(TestoControllo(t), QString("05/03/2024 07.08.09"));
        QCOMPARE(UltimoControllo(TestoControllo(t)), t);
        QCOMPARE(UltimoControllo("nulla"), QDateTime(QDate(1980, 1, 1), QTime(0, 0)));
    }

    // BaseAccettata returns an invalid QUrl for a rejected base: these rows accept http or https
    // with a host and an optional folder, and reject other schemes, a missing scheme or host, a
    // query and the empty string.
    void basiAccettate_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("accettata");
        QTest::newRow("predefinita") << QString(ServerPredefinito) << true;
        QTest::newRow("https con nome") << "https://classifica.example.org" << true;
        QTest::newRow("con cartella") << "https://example.org/quadrivo/" << true;
        QTest::newRow("ftp") << "ftp://127.0.0.1:8740" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("senza schema") << "127.0.0.1:8740" << false;
        QTest::newRow("senza host") << "http://" << false;
        QTest::newRow("con query") << "http://127.0.0.1:8740/?a=b" << false;
        QTest::newRow("vuota") << "" << false;
    }
    void basiAccettate() {
        QFETCH(QString, testo);
        QFETCH(bool, accettata);
        QCOMPARE(BaseAccettata(testo).isValid(), accettata);
    }

    // The request path joins the base folder without a doubled slash: "/quadrivo/" plus "/a.php"
    // gives "/quadrivo/a.php"; an invalid base gives an invalid URL.
    void urlRichiesta() {
        QCOMPARE(
            UrlRichiesta(BaseAccettata("https://example.org/quadrivo/"), "/a.php", {{"k", "v"}})
                .toString(),
            QString("https://example.org/quadrivo/a.php?k=v"));
        QVERIFY(!UrlRichiesta(QUrl(), "/a.php", {{"k", "v"}}).isValid());
    }

    // A score of zero or below only asks for the list, so the query holds game_name alone; a
    // positive score adds the other keys in a fixed order.
    void urlClassifica_data() {
        QTest::addColumn<int>("punteggio");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("query");
        QTest::newRow("solo lista") << 0 << "Anna"
                                    << "game_name=Quadrivo";
        QTest::newRow("negativo: solo lista") << -5 << "Anna"
                                              << "game_name=Quadrivo";
        // The expected check comes from ValoreControllo::Calcola itself, so these rows pin the
        // order and encoding of the keys, not the value of the check.
        const int32_t c = ValoreControllo::Calcola(8, 4, 4, 'B', 6250, 1, 1);
        QTest::newRow("invio")
            << 6250 << "Anna"
            << QStringLiteral("game_name=Quadrivo&user_name=Anna&score=6250&mission_pack=BASE&"
                              "mission=1&round=1&version=1.0.0&check=%1")
                   .arg(c);
        // Separators in the name are percent-encoded so they cannot add keys: "&" becomes %26, "="
        // %3D, the space %20 and "+" %2B.
        QTest::newRow("nome con spazio e separatori")
            << 1 << "A&score=9 +"
            << QStringLiteral("game_name=Quadrivo&user_name=A%26score%3D9%20%2B&score=1&"
                              "mission_pack=BASE&mission=1&round=1&version=1.0.0&check=%1")
                   .arg(ValoreControllo::Calcola(8, 11, 4, 'B', 1, 1, 1));
    }
    void urlClassifica() {
        QFETCH(int, punteggio);
        QFETCH(QString, nome);
        QFETCH(QString, query);
        const QUrl url = UrlClassifica(BaseAccettata(ServerPredefinito), punteggio, nome);
        QCOMPARE(url.path(), QString("/scores/BestScores3.php"));
        QCOMPARE(url.query(QUrl::FullyEncoded), query);
        // Decoded, the name is exactly what was typed, and no key was added.
        const QUrlQuery q(url);
        // Only a sent score carries user_name; decoding it must give back the typed name, and the
        // eight keys prove none came from the name.
        if (punteggio > 0) {
            QCOMPARE(q.queryItemValue("user_name", QUrl::FullyDecoded), nome);
            QCOMPARE(q.queryItems().size(), 8);
        }
    }

    // The id of the last message read goes in msg_id, after game_name and version.
    void urlNotifiche() {
        QCOMPARE(UrlNotifiche(BaseAccettata(ServerPredefinito), 42).toString(),
                 QString("http://127.0.0.1:8740/matches/GetNotifications.php?"
                         "game_name=Quadrivo&version=1.0.0&msg_id=42"));
    }
};

QTEST_GUILESS_MAIN(TestLettureWeb)
#include "test_letture_web.moc"
