// The real server over HTTP, one table of scenarios run on SQLite and on PostgreSQL: each
// row starts the program on a fresh database, plays its steps and stops it cleanly, and
// the server must have logged one line per request.

#include "DatabaseDiProva.h"
#include "RichiesteDiProva.h"
#include "ServerDiProva.h"

#include <QtTest>
#include <optional>

using namespace RichiesteDiProva;

namespace {

struct Passo {
    enum class Tipo { Http, Grezzo, Riavvio, Comando };
    Tipo Genere = Tipo::Http;
    QByteArray Richiesta;            // target for Http, whole request for Grezzo
    QStringList Argomenti;           // for Comando
    int Atteso = 200;                // HTTP status, or the command's exit code
    std::optional<QByteArray> Corpo; // the exact body, when it matters
};

Passo Http(const QByteArray& obiettivo, int stato, std::optional<QByteArray> corpo = {}) {
    return {Passo::Tipo::Http, obiettivo, {}, stato, std::move(corpo)};
}
Passo Grezzo(const QByteArray& richiesta, int stato) {
    return {Passo::Tipo::Grezzo, richiesta, {}, stato, {}};
}
Passo Riavvio() {
    return {Passo::Tipo::Riavvio, {}, {}, 0, {}};
}
Passo Comando(const QStringList& argomenti, int codice) {
    return {Passo::Tipo::Comando, {}, argomenti, codice, {}};
}
Passo NuovaNotizia(const QString& testo, const QStringList& altri = {}, int codice = 0) {
    return Comando(QStringList{QStringLiteral("--add-notification"), testo} + altri, codice);
}

QByteArray Righe(const QList<QPair<QString, int>>& righe) {
    QByteArray corpo;
    for (int i = 0; i < righe.size(); ++i)
        corpo += QByteArray::number(i + 1) + '|' + righe[i].first.toUtf8() + '|' +
                 QByteArray::number(righe[i].second) + ';';
    return corpo;
}

struct Scenario {
    const char* Nome;
    QList<Passo> Passi;
};

QList<Scenario> Scenari() {
    const QByteArray vuota;
    QList<Scenario> scenari;

    scenari.append({"classifica vuota", {Http(Lista(), 200, vuota)}});

    scenari.append(
        {"il migliore di ogni nome, in ordine",
         {Http(Invio("Anna", "300"), 200, Righe({{"Anna", 300}})),
          Http(Invio("Bruno", "500"), 200, Righe({{"Bruno", 500}, {"Anna", 300}})),
          Http(Invio("Carla", "100"), 200, Righe({{"Bruno", 500}, {"Anna", 300}, {"Carla", 100}})),
          Http(Invio("Anna", "200"), 200, Righe({{"Bruno", 500}, {"Anna", 300}, {"Carla", 100}})),
          Http(Invio("Anna", "300"), 200, Righe({{"Bruno", 500}, {"Anna", 300}, {"Carla", 100}})),
          Http(Invio("Carla", "700"), 200, Righe({{"Carla", 700}, {"Bruno", 500}, {"Anna", 300}})),
          Http(Lista(), 200, Righe({{"Carla", 700}, {"Bruno", 500}, {"Anna", 300}})),
          Http(Lista(QStringLiteral("Altro gioco")), 200, vuota)}});

    {
        QList<Passo> passi;
        QList<QPair<QString, int>> attese;
        for (int i = 1; i <= 11; ++i)
            passi.append(
                Http(Invio(QStringLiteral("Giocatore %1").arg(i), QString::number(i * 100)), 200));
        for (int i = 11; i >= 2; --i)
            attese.append({QStringLiteral("Giocatore %1").arg(i), i * 100});
        passi.append(Http(Lista(), 200, Righe(attese)));
        scenari.append({"dieci righe al massimo", passi});
    }

    scenari.append({"valore di controllo sbagliato: rifiutato e non registrato",
                    {Http(Invio("Anna", "300", {}, 1), 200, vuota),
                     Http(Invio("Anna", "300", {}, -1), 200, vuota),
                     Http(Invio("Anna", "300", {{"check", "abc"}}), 200, vuota),
                     // The same check value for another score: a score cannot be raised by hand.
                     Http(Invio("Anna", "300",
                                {{"check", QString::fromLatin1(Invio("Anna", "300"))
                                               .section(QLatin1String("check="), 1)},
                                 {"score", "3000"}}),
                          200, vuota),
                     Http(Lista(), 200, vuota)}});

    scenari.append(
        {"nomi non validi: rifiutati e non registrati",
         {Http(Invio("", "100"), 200, vuota), Http(Invio(QString(21, u'a'), "100"), 200, vuota),
          Http(Invio("Mario!", "100"), 200, vuota), Http(Invio("   ", "100"), 200, vuota),
          Http(Invio("x'--", "100"), 200, vuota), Http(Invio("Anna\tB", "100"), 400),
          Http(Invio(QString(20, u'b'), "100"), 200, Righe({{QString(20, u'b'), 100}})),
          Http(Invio(QStringLiteral("Niccolò 2"), "50"), 200,
               Righe({{QString(20, u'b'), 100}, {QStringLiteral("Niccolò 2"), 50}}))}});

    scenari.append(
        {"punteggi e numeri non validi: rifiutati e non registrati",
         {Http(Invio("Anna", "12.5"), 200, vuota), Http(Invio("Anna", "abc"), 200, vuota),
          Http(Invio("Anna", "-5"), 200, vuota), Http(Invio("Anna", "0"), 200, vuota),
          Http(Invio("Anna", ""), 200, vuota), Http(Invio("Anna", " 12"), 200, vuota),
          Http(Invio("Anna", "1e3"), 200, vuota), Http(Invio("Anna", "2147483648"), 200, vuota),
          Http(Invio("Anna", "100", {{"mission", "uno"}}), 200, vuota),
          Http(Invio("Anna", "100", {{"round", ""}}), 200, vuota),
          Http(Invio("Anna", "100", {{"mission_pack", ""}}), 200, vuota),
          // The largest score: its check value wraps round in 32 bits on both sides.
          Http(Invio("Anna", "2147483647"), 200, Righe({{"Anna", 2147483647}}))}});

    scenari.append({"un nome con uno spazio resta con lo spazio",
                    {Http(Invio("Mario Rossi", "5000"), 200, Righe({{"Mario Rossi", 5000}})),
                     // A web form's '+' for the space.
                     Http(Invio("Luigi Verdi", "4000").replace("Luigi%20Verdi", "Luigi+Verdi"), 200,
                          Righe({{"Mario Rossi", 5000}, {"Luigi Verdi", 4000}}))}});

    {
        const QString gioco = QStringLiteral("Quadrivo'; DROP TABLE punteggi; --");
        const QList<QPair<QString, QString>> altri{
            {"game_name", gioco},
            {"mission_pack", "B'); DELETE FROM punteggi; --"},
            {"version", "1' OR '1'='1"}};
        scenari.append({"valori che sembrano SQL restano testo",
                        {Http(Invio("Robert", "900", altri), 200, Righe({{"Robert", 900}})),
                         Http(Lista(gioco), 200, Righe({{"Robert", 900}})),
                         // A game not among --games: refused, its board empty.
                         Http(Invio("Robert", "900", {{"game_name", "Altro"}}), 200, vuota),
                         Http(Lista(QStringLiteral("Quadrivo' OR '1'='1")), 200, vuota),
                         Http(Invio("Anna", "100"), 200, Righe({{"Anna", 100}})),
                         NuovaNotizia(QStringLiteral("x'); DROP TABLE notifiche; --")),
                         Http(Notizie("0"), 200, "1|x'); DROP TABLE notifiche; --<end>|"),
                         Http(Notizie("0 OR 1=1"), 400)}});
    }

    scenari.append({"il riavvio conserva i dati",
                    {Http(Invio("Dario", "500"), 200, Righe({{"Dario", 500}})),
                     NuovaNotizia(QStringLiteral("Benvenuti")), Riavvio(),
                     Http(Lista(), 200, Righe({{"Dario", 500}})),
                     // A tie goes to whoever reached the score first.
                     Http(Invio("Bruno", "500"), 200, Righe({{"Dario", 500}, {"Bruno", 500}})),
                     Http(Notizie("0"), 200, "1|Benvenuti<end>|"), Riavvio(),
                     Http(Lista(), 200, Righe({{"Dario", 500}, {"Bruno", 500}}))}});

    scenari.append(
        {"una notifica in un record",
         {Http(Notizie("0"), 200, vuota), NuovaNotizia(QStringLiteral("Prima riga\nSeconda riga")),
          Http(Notizie("0"), 200, "1|Prima riga<br>Seconda riga<end>|"),
          Http(Notizie("-1"), 200, "1|Prima riga<br>Seconda riga<end>|"),
          Http(Notizie("1"), 200, vuota), Http(Notizie("7"), 200, vuota)}});

    {
        const QByteArray a(200, 'a'), b(200, 'b'), c(198, 'c');
        scenari.append(
            {"una notifica lunga in record <segue>",
             {NuovaNotizia(QString::fromLatin1(a + b + "ddd")),
              Http(Notizie("0"), 200, "1|" + a + "<segue>|1|" + b + "<segue>|1|ddd<end>|"),
              // Exactly one record's worth: no empty record after it.
              NuovaNotizia(QString::fromLatin1(a)), Http(Notizie("1"), 200, "2|" + a + "<end>|"),
              // A line break that does not fit goes whole into the next record.
              NuovaNotizia(QString::fromLatin1(c + "\nee")),
              Http(Notizie("0"), 200, "3|" + c + "<segue>|3|<br>ee<end>|"),
              Http(Notizie("3"), 200, vuota)}});
    }

    scenari.append(
        {"notifiche per gioco e versione",
         {NuovaNotizia(QStringLiteral("Per tutti")),
          NuovaNotizia(QStringLiteral("Solo 4.3.1"), {"--for-version", "4.3.1"}),
          NuovaNotizia(QStringLiteral("Solo 9.0.0"), {"--for-version", "9.0.0"}),
          NuovaNotizia(QStringLiteral("Altro gioco"), {"--game", "Altro"}),
          Http(Notizie("0", "4.3.1"), 200, "2|Solo 4.3.1<end>|"),
          Http(Notizie("0", "1.0.0"), 200, "1|Per tutti<end>|"),
          Http(Notizie("0", "9.0.0"), 200, "3|Solo 9.0.0<end>|"),
          Http(Notizie("2", "4.3.1"), 200, vuota), Http(Notizie("3", "9.0.0"), 200, vuota),
          // Refused by the command: a bar would end the record early; an empty text.
          NuovaNotizia(QStringLiteral("a|b"), {}, 2), NuovaNotizia(QStringLiteral("  "), {}, 2),
          NuovaNotizia(QStringLiteral("x"), {"--for-version", QString(33, u'9')}, 2),
          Http(Notizie("3", "9.0.0"), 200, vuota)}});

    scenari.append(
        {"richieste ostili: rifiutate, nulla registrato",
         {Grezzo(Grezza(Lista() + "&game_name=Altro"), 400),
          Http(Invio("Anna", "100") + "&score=999", 400),
          Http(Lista() + "%FF", 400),
          Grezzo(Grezza(Invio("Anna", "100").replace("Anna", "An\xff\xfe")), 400),
          Http(Lista() + "%00", 400),
          Http(Notizie("abc"), 400),
          Http(Notizie("1.5"), 400),
          Http(Notizie(""), 400),
          Http("/matches/GetNotifications.php?game_name=Quadrivo&version=4.3.1", 400),
          Http("/scores/BestScores3.php", 400),
          Http(Lista(QString(64, u'g')), 200, vuota),
          Http(Lista(QString(65, u'g')), 400),
          Http(Lista() + "&user_name=Anna&score=100", 400),
          Http("/scores/BestScores4.php?game_name=Quadrivo", 404),
          Http("/", 404),
          Http("/scores/bestscores3.php?game_name=Quadrivo", 404),
          Grezzo(Grezza(Lista(), "POST"), 405),
          Grezzo(Grezza(Lista(), "DELETE"), 405),
          Http(Lista() + "&x=" + QByteArray(3000, 'a'), 414),
          Grezzo(Grezza(Lista(), "GET", "X-Riempitivo: " + QByteArray(40'000, 'a') + "\r\n"), 413),
          Grezzo(Grezza(Lista(), "GET", "Content-Length: 30000\r\n") + QByteArray(30'000, 'a'),
                 413),
          Http(Lista(), 200, vuota)}});
    return scenari;
}

} // namespace

Q_DECLARE_METATYPE(QList<Passo>)

class TestServerHttp : public QObject {
    Q_OBJECT
  private slots:
    void scenario_data() {
        QTest::addColumn<QString>("motore");
        QTest::addColumn<QList<Passo>>("passi");
        for (const char* motore : {"sqlite", "postgresql"})
            for (const Scenario& s : Scenari())
                QTest::addRow("%s: %s", motore, s.Nome) << QString::fromLatin1(motore) << s.Passi;
    }

    void scenario() {
        QFETCH(QString, motore);
        QFETCH(QList<Passo>, passi);
        DatabaseDiProva db(motore);
        if (db.IndirizzoDatabase().isEmpty())
            QSKIP(qPrintable(db.Motivo()));
        // The scenarios send many submissions from one address: here the limits are off (they
        // have their own tests), and the board of the SQL-looking game name is kept.
        ServerDiProva server(db.IndirizzoDatabase(),
                             {"--submissions-per-minute", "0", "--new-names-per-day", "0",
                              "--games", "Quadrivo,Quadrivo'; DROP TABLE punteggi; --"});
        QString errore;
        QVERIFY2(server.Avvia(&errore), qPrintable(errore));

        int richieste = 0;
        for (int i = 0; i < passi.size(); ++i) {
            const Passo& passo = passi[i];
            const QByteArray dove = "step " + QByteArray::number(i + 1) + ": " +
                                    passo.Richiesta.left(160) + passo.Argomenti.join(' ').toUtf8();
            switch (passo.Genere) {
            case Passo::Tipo::Http:
            case Passo::Tipo::Grezzo: {
                ++richieste;
                const RispostaHttp risposta = passo.Genere == Passo::Tipo::Http
                                                  ? server.Chiedi(passo.Richiesta)
                                                  : server.ChiediGrezzo(passo.Richiesta);
                QVERIFY2(risposta.Stato == passo.Atteso,
                         (dove + "\nstatus " + QByteArray::number(risposta.Stato) + " body " +
                          risposta.Corpo.left(300))
                             .constData());
                if (passo.Corpo)
                    QVERIFY2(
                        risposta.Corpo == *passo.Corpo,
                        (dove + "\ngot:      " + risposta.Corpo + "\nexpected: " + *passo.Corpo)
                            .constData());
                break;
            }
            case Passo::Tipo::Riavvio:
                QCOMPARE(server.Ferma(), 0);
                QVERIFY2(server.Avvia(&errore), qPrintable(errore));
                break;
            case Passo::Tipo::Comando: {
                QByteArray uscita;
                QVERIFY2(server.Comando(passo.Argomenti, &uscita) == passo.Atteso,
                         (dove + "\n" + uscita).constData());
                break;
            }
            }
        }
        QCOMPARE(server.Ferma(), 0);
        const QByteArray registro = server.Registro();
        QVERIFY2(registro.count('\n') == richieste, registro.constData());
    }

    // A PostgreSQL connection cut under the server (a database restart, a failover): the
    // request that finds it cut is refused, the next one reconnects and is answered.
    void riconnessionePostgreSql() {
        DatabaseDiProva db(QStringLiteral("postgresql"));
        if (db.IndirizzoDatabase().isEmpty())
            QSKIP(qPrintable(db.Motivo()));
        ServerDiProva server(db.IndirizzoDatabase());
        QString errore;
        QVERIFY2(server.Avvia(&errore), qPrintable(errore));
        QCOMPARE(server.Chiedi(Invio("Anna", "100")).Stato, 200);
        QCOMPARE(db.Valore(QStringLiteral(
                               "SELECT COUNT(pg_terminate_backend(pid)) FROM pg_stat_activity "
                               "WHERE datname = current_database() AND pid <> pg_backend_pid()"))
                     .toInt(),
                 1);
        QCOMPARE(server.Chiedi(Invio("Bruno", "200")).Stato, 503);
        const RispostaHttp dopo = server.Chiedi(Invio("Bruno", "200"));
        QCOMPARE(dopo.Stato, 200);
        QCOMPARE(dopo.Corpo, QByteArray("1|Bruno|200;2|Anna|100;"));
        QCOMPARE(server.Ferma(), 0);
    }
};

QTEST_MAIN(TestServerHttp)
#include "test_server_http.moc"
