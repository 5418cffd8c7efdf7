// The history over whole simulated matches: one row per match and per hand, the hands'
// money adding up to the match's result, the log's lines kept as the table wrote them; a
// damaged file kept aside for a fresh one; a history that cannot be written warning once
// while the matches play on and the account is saved.

#include "SimulatorePartite.h"
#include "game/RegistroMano.h"
#include "game/Tavolo.h"
#include "history/ArchivioStorico.h"
#include "history/RegistratoreStorico.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <map>
#include <memory>

namespace {

// The recorder and a log of its own, made fresh for each simulated match.
struct Ascolto {
    ArchivioStorico& archivio;
    std::unique_ptr<RegistratoreStorico> registratore;
    std::unique_ptr<RegistroMano> registro;
    QStringList avvisi;
    QStringList righe;                    // every line of every match, as the table would show it
    std::map<int64_t, int64_t> risultati; // by match number from 1
    int64_t partite = 0;
    int64_t maniConCarte = 0; // hands in which the human was dealt cards
    bool umanoServito = false;

    explicit Ascolto(ArchivioStorico& a) : archivio(a) {}

    void Evento(const Tavolo& t, const EventoGioco& e) {
        if (e.Tipo == TipoEvento::PartitaIniziata) {
            ++partite;
            registratore = std::make_unique<RegistratoreStorico>(t, archivio);
            registratore->Avviso = [this](const QString& a) { avvisi << a; };
            registro = std::make_unique<RegistroMano>(t);
            registro->NuovaRiga = [this](const RigaRegistro& r) { righe << r.Testo; };
        }
        if (e.Tipo == TipoEvento::PartitaFinita)
            risultati[partite] = e.Importo;
        if (e.Tipo == TipoEvento::ManoIniziata)
            umanoServito = false;
        if (e.Tipo == TipoEvento::CartaDistribuita && e.Posto == 1 && !umanoServito) {
            umanoServito = true;
            ++maniConCarte;
        }
        registratore->Evento(e);
        registro->Evento(e);
    }
};

OpzioniSimulazione Opzioni(const QString& cartella, Ascolto& a) {
    OpzioniSimulazione o;
    o.Seme = 2424;
    o.Partite = 6;
    o.Fretta = 4;
    o.CartellaConti = cartella;
    o.AlEvento = [&a](const Tavolo& t, const EventoGioco& e) { a.Evento(t, e); };
    return o;
}

// A match of a fixture history: its hands, and its end unless it was left unfinished.
struct PartitaFissa {
    std::vector<ManoStorica> Mani;
    bool Finita = true;
    int64_t Risultato = 0;
    int64_t Saldo = 0;
    int64_t DurataMs = 0;
};
using Storia = std::vector<PartitaFissa>;

ManoStorica Mano(int numero, int64_t differenza, bool vinta, bool confronto, int64_t piatto,
                 int32_t punteggio = -1, const char* parole = "") {
    ManoStorica m;
    m.Numero = numero;
    m.Righe = QStringList{QStringLiteral("Mano %1").arg(numero)};
    m.Differenza = differenza;
    m.Vinta = vinta;
    m.Confronto = confronto;
    m.AlConfronto = vinta && confronto;
    m.PiattoVinto = piatto;
    m.PunteggioUmano = punteggio;
    m.ManoUmano = QString::fromUtf8(parole);
    if (punteggio >= 0)
        m.CarteUmano = QStringLiteral("A♥ A♦ A♣ A♠ 7♥");
    return m;
}

} // namespace

Q_DECLARE_METATYPE(Storia)
Q_DECLARE_METATYPE(std::vector<int64_t>)

class TestStorico : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
    void partiteRegistrate();
    void fileDanneggiatoMessoDaParte();
    void storicoNonScrivibile();
    void statistiche_data();
    void statistiche();
};

void TestStorico::partiteRegistrate() {
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    const QString file = cartella.filePath(QStringLiteral("STORICO.sqlite"));
    ArchivioStorico archivio;
    QVERIFY(archivio.Apri(file));
    Ascolto a(archivio);
    const EsitoSimulazione esito = SimulaPartite(Opzioni(cartella.path(), a));
    QVERIFY2(esito.Riuscita, qPrintable(esito.Guasto));
    QVERIFY(a.avvisi.isEmpty());

    // Read back through a connection of the test's own.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("prova"));
    db.setDatabaseName(file);
    QVERIFY(db.open());
    {
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("PRAGMA journal_mode")) && q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("wal"));
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM mani")) && q.next());
        QCOMPARE(q.value(0).toLongLong(), esito.Mani);
        QVERIFY(q.exec(QStringLiteral(
            "SELECT p.id, p.risultato, p.fine >= p.inizio, COALESCE(SUM(m.differenza), 0) "
            "FROM partite p LEFT JOIN mani m ON m.partita = p.id GROUP BY p.id ORDER BY p.id")));
        int64_t n = 0;
        while (q.next()) {
            ++n;
            QCOMPARE(q.value(1).toLongLong(), a.risultati[n]);
            QVERIFY(q.value(2).toBool());
            // What each hand brought the human adds up to the match's result.
            QCOMPARE(q.value(3).toLongLong(), q.value(1).toLongLong());
        }
        QCOMPARE(n, esito.Partite);

        // The lines kept are the lines the table showed, in order.
        QVERIFY(q.exec(QStringLiteral("SELECT righe FROM mani ORDER BY partita, numero")));
        QStringList lette;
        while (q.next())
            lette << q.value(0).toString().split(QLatin1Char('\n'));
        QCOMPARE(lette, a.righe);

        // The human's cards in every hand it was dealt, with a score to go with them; none
        // in a hand it sat out. A showdown won only with a hand shown.
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM mani WHERE carte_umano <> '' AND "
                                      "punteggio >= 0")) &&
                q.next());
        QCOMPARE(q.value(0).toLongLong(), a.maniConCarte);
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM mani WHERE (carte_umano = '') <> "
                                      "(punteggio < 0)")) &&
                q.next());
        QCOMPARE(q.value(0).toLongLong(), 0);
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM mani WHERE al_confronto = 1 AND "
                                      "vinta = 0")) &&
                q.next());
        QCOMPARE(q.value(0).toLongLong(), 0);
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("prova"));
}

void TestStorico::fileDanneggiatoMessoDaParte() {
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    const QString file = cartella.filePath(QStringLiteral("STORICO.sqlite"));
    const QByteArray rotto = QByteArray("SQLite format 3") + QByteArray(4000, '\x5a');
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(rotto);
    }
    ArchivioStorico archivio;
    QVERIFY(archivio.Apri(file));
    QVERIFY(!archivio.FileDanneggiato().isEmpty());
    QFile vecchio(archivio.FileDanneggiato());
    QVERIFY(vecchio.open(QIODevice::ReadOnly));
    QCOMPARE(vecchio.readAll(), rotto);
    // The fresh file works.
    const int64_t p = archivio.IniziaPartita(QStringLiteral("rossi"), 1);
    QVERIFY(p > 0);
    ManoStorica m;
    m.Numero = 1;
    m.Righe = QStringList{QStringLiteral("Mano 1")};
    QVERIFY(archivio.RegistraMano(p, m));

    // A sound file opened again is left as it is.
    ArchivioStorico ancora;
    QVERIFY(ancora.Apri(file));
    QVERIFY(ancora.FileDanneggiato().isEmpty());
}

void TestStorico::storicoNonScrivibile() {
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    // A file where the folder should be: nothing can be made below it, even as root.
    QFile intralcio(cartella.filePath(QStringLiteral("occupato")));
    QVERIFY(intralcio.open(QIODevice::WriteOnly));
    intralcio.close();
    ArchivioStorico archivio;
    QVERIFY(!archivio.Apri(cartella.filePath(QStringLiteral("occupato/STORICO.sqlite"))));
    QVERIFY(!archivio.Aperto());

    Ascolto a(archivio);
    const EsitoSimulazione esito = SimulaPartite(Opzioni(cartella.path(), a));
    // The matches and the account's save are the simulator's own checks.
    QVERIFY2(esito.Riuscita, qPrintable(esito.Guasto));
    QVERIFY(esito.Mani > 0);
    QCOMPARE(a.avvisi.size(), esito.Partite); // once a match, not once a hand
}

void TestStorico::statistiche_data() {
    QTest::addColumn<Storia>("storia");
    // matches, hands, won, showdowns, showdowns won, best score, best words, largest pot,
    // won, lost, seconds
    QTest::addColumn<QList<qlonglong>>("cifre");
    QTest::addColumn<QString>("migliore");
    QTest::addColumn<std::vector<int64_t>>("saldi");

    QTest::newRow("no history") << Storia{} << QList<qlonglong>{0, 0, 0, 0, 0, -1, 0, 0, 0, 0}
                                << QString() << std::vector<int64_t>{};
    QTest::newRow("a match with no hands")
        << Storia{{{}, true, 0, 1000, 65000}} << QList<qlonglong>{1, 0, 0, 0, 0, -1, 0, 0, 0, 65}
        << QString() << std::vector<int64_t>{1000};
    QTest::newRow("a split pot")
        << Storia{{{Mano(1, 75, true, true, 150, 320, "una coppia di re")}, true, 75, 1075, 3000}}
        << QList<qlonglong>{1, 1, 1, 1, 1, 320, 150, 75, 0, 3} << QStringLiteral("una coppia di re")
        << std::vector<int64_t>{1075};
    QTest::newRow("a carried pot, then won without a showdown")
        << Storia{{{Mano(1, -20, false, false, 0, 100, "nessuna coppia"),
                    Mano(2, 180, true, false, 200, 90, "nessuna coppia")},
                   true,
                   160,
                   1160,
                   10000}}
        << QList<qlonglong>{1, 2, 1, 0, 0, 100, 200, 160, 0, 10} << QStringLiteral("nessuna coppia")
        << std::vector<int64_t>{1160};
    QTest::newRow("an all-in showdown lost, then one won")
        << Storia{{{Mano(1, -500, false, true, 0, 700, "un full di re")}, true, -500, 500, 2000},
                  {{Mano(1, 900, true, true, 1000, 900, "un poker di assi")}, true, 400, 900, 4000}}
        << QList<qlonglong>{2, 2, 1, 2, 1, 900, 1000, 400, 500, 6}
        << QStringLiteral("un poker di assi") << std::vector<int64_t>{500, 900};
    QTest::newRow("a match left unfinished")
        << Storia{{{Mano(1, 40, true, false, 40)}, true, 40, 1040, 1000},
                  {{Mano(1, -10, false, false, 0)}, false, 0, 0, 0}}
        << QList<qlonglong>{2, 2, 1, 0, 0, -1, 40, 40, 0, 1} << QString()
        << std::vector<int64_t>{1040};
}

void TestStorico::statistiche() {
    QFETCH(Storia, storia);
    QFETCH(QList<qlonglong>, cifre);
    QFETCH(QString, migliore);
    QFETCH(std::vector<int64_t>, saldi);
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    ArchivioStorico archivio;
    QVERIFY(archivio.Apri(cartella.filePath(QStringLiteral("STORICO.sqlite"))));
    // Another account's better figures must not leak in.
    const int64_t altra = archivio.IniziaPartita(QStringLiteral("BIANCHI"), 0);
    QVERIFY(archivio.RegistraMano(altra, Mano(1, 5000, true, true, 9000, 5000, "un colore")));
    QVERIFY(archivio.ChiudiPartita(altra, 1000, 5000, 9999));
    int64_t inizio = 100000;
    for (const PartitaFissa& p : storia) {
        const int64_t id = archivio.IniziaPartita(QStringLiteral("rossi"), inizio);
        QVERIFY(id > 0);
        for (const ManoStorica& m : p.Mani)
            QVERIFY(archivio.RegistraMano(id, m));
        if (p.Finita)
            QVERIFY(archivio.ChiudiPartita(id, inizio + p.DurataMs, p.Risultato, p.Saldo));
        inizio += 1000000;
    }
    const StatisticheConto s = archivio.Statistiche(QStringLiteral("ROSSI"));
    const QList<qlonglong> lette{
        s.Partite,          s.Mani,          s.ManiVinte, s.Confronti, s.ConfrontiVinti,
        s.MigliorPunteggio, s.PiattoMassimo, s.Vinti,     s.Persi,     s.SecondiDiGioco};
    QCOMPARE(lette, cifre);
    QCOMPARE(s.MigliorMano, migliore);
    QCOMPARE(s.SaldoDopoPartita, saldi);
}

QTEST_GUILESS_MAIN(TestStorico)
#include "test_storico.moc"
