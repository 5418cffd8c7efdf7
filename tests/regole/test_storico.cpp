// The history over whole simulated matches: one row per match and per hand, the hands'
// money adding up to the match's result, the log's lines kept as the table wrote them; a
// damaged file kept aside for a fresh one; a history that cannot be written warning once
// while the matches play on and the account is saved.

#include "SimulatorePartite.h"
#include "game/RegistroMano.h"
#include "game/Tavolo.h"
#include "history/ArchivioStorico.h"
#include "history/RegistratoreStorico.h"

#include <QDir>
#include <QFile>
#include <QProcess>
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

DatiConto Conto(const QString& file, const QString& cognome = QStringLiteral("Rossi"),
                const QString& creazione = QStringLiteral("01/02/2020")) {
    DatiConto c;
    c.NomeFile = file;
    c.Cognome = cognome;
    c.Nome = QStringLiteral("Mario");
    c.DataCreazione = creazione;
    return c;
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
    void contoDaAltroveEStoricoCancellato();
    void fileDiPrima();
    void dannoDopoUnaFineBrusca();
    void processoUccisoDuranteLaScrittura();
    void discoGuasto_data();
    void discoGuasto();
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
    const int64_t p = archivio.IniziaPartita(Conto(QStringLiteral("rossi")), 1);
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
    const int64_t altra = archivio.IniziaPartita(Conto(QStringLiteral("BIANCHI")), 0);
    QVERIFY(archivio.RegistraMano(altra, Mano(1, 5000, true, true, 9000, 5000, "un colore")));
    QVERIFY(archivio.ChiudiPartita(altra, 1000, 5000, 9999));
    int64_t inizio = 100000;
    for (const PartitaFissa& p : storia) {
        const int64_t id = archivio.IniziaPartita(Conto(QStringLiteral("rossi")), inizio);
        QVERIFY(id > 0);
        for (const ManoStorica& m : p.Mani)
            QVERIFY(archivio.RegistraMano(id, m));
        if (p.Finita)
            QVERIFY(archivio.ChiudiPartita(id, inizio + p.DurataMs, p.Risultato, p.Saldo));
        inizio += 1000000;
    }
    const StatisticheConto s = archivio.Statistiche(Conto(QStringLiteral("ROSSI")));
    const QList<qlonglong> lette{
        s.Partite,          s.Mani,          s.ManiVinte, s.Confronti, s.ConfrontiVinti,
        s.MigliorPunteggio, s.PiattoMassimo, s.Vinti,     s.Persi,     s.SecondiDiGioco};
    QCOMPARE(lette, cifre);
    QCOMPARE(s.MigliorMano, migliore);
    QCOMPARE(s.SaldoDopoPartita, saldi);
}

// A file copied in under a name the history knows, but of another holder, starts empty; the
// matches and hands read back as written; deleting one account's history leaves the other's.
void TestStorico::contoDaAltroveEStoricoCancellato() {
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    ArchivioStorico archivio;
    QVERIFY(archivio.Apri(cartella.filePath(QStringLiteral("STORICO.sqlite"))));
    const DatiConto nostro = Conto(QStringLiteral("ROSSI"));
    const int64_t id = archivio.IniziaPartita(nostro, 5000);
    QVERIFY(archivio.RegistraMano(id, Mano(1, -20, false, true, 0, 300, "una coppia di assi")));
    QVERIFY(archivio.RegistraMano(id, Mano(2, 60, true, false, 80)));
    QVERIFY(archivio.ChiudiPartita(id, 65000, 40, 1040));
    const int64_t altroId = archivio.IniziaPartita(Conto(QStringLiteral("VERDI")), 7000);
    QVERIFY(archivio.RegistraMano(altroId, Mano(1, 10, true, false, 10)));

    const std::vector<PartitaStorica> partite = archivio.Partite(nostro);
    QCOMPARE(partite.size(), size_t{1});
    QCOMPARE(partite[0].InizioMs, int64_t{5000});
    QCOMPARE(partite[0].FineMs, int64_t{65000});
    QCOMPARE(partite[0].Risultato, int64_t{40});
    QCOMPARE(partite[0].Mani, 2);
    const std::vector<ManoStorica> mani = archivio.Mani(id);
    QCOMPARE(mani.size(), size_t{2});
    QCOMPARE(mani[0].ManoUmano, QStringLiteral("una coppia di assi"));
    QCOMPARE(mani[1].Righe, QStringList{QStringLiteral("Mano 2")});
    QCOMPARE(mani[1].Differenza, int64_t{60});

    // Same file name, another holder or another creation date: nothing of ours.
    for (const DatiConto& estraneo :
         {Conto(QStringLiteral("rossi"), QStringLiteral("Bruni")),
          Conto(QStringLiteral("ROSSI"), QStringLiteral("Rossi"), QStringLiteral("03/04/2021"))}) {
        QVERIFY(!archivio.HaStorico(estraneo));
        QVERIFY(archivio.Partite(estraneo).empty());
        QCOMPARE(archivio.Statistiche(estraneo).Mani, int64_t{0});
        QVERIFY(archivio.CancellaConto(estraneo));
    }
    QVERIFY(archivio.HaStorico(nostro));
    QCOMPARE(archivio.Statistiche(Conto(QStringLiteral("rossi"))).Mani, int64_t{2});

    QVERIFY(archivio.CancellaConto(nostro));
    QVERIFY(!archivio.HaStorico(nostro));
    QVERIFY(archivio.Mani(id).empty()); // the hands went with their match
    QCOMPARE(archivio.Mani(altroId).size(), size_t{1});
}

// A file written before matches knew their holder and kept their figures opens as it is,
// gains the columns, and has its matches' figures worked out from their hands.
void TestStorico::fileDiPrima() {
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    const QString file = cartella.filePath(QStringLiteral("STORICO.sqlite"));
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("vecchio"));
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery q(db);
        for (const char* sql :
             {"CREATE TABLE partite (id INTEGER PRIMARY KEY, conto TEXT NOT NULL, inizio INTEGER "
              "NOT NULL, fine INTEGER, risultato INTEGER, saldo INTEGER)",
              "CREATE INDEX partite_conto ON partite (conto, inizio)",
              "CREATE TABLE mani (partita INTEGER NOT NULL, numero INTEGER NOT NULL, righe TEXT "
              "NOT NULL, carte_umano TEXT, carte_mostrate TEXT, punteggio INTEGER, mano_umano "
              "TEXT, differenza INTEGER NOT NULL, piatto_vinto INTEGER NOT NULL, vinta INTEGER "
              "NOT NULL, al_confronto INTEGER NOT NULL, confronto INTEGER NOT NULL, PRIMARY KEY "
              "(partita, numero))",
              "INSERT INTO partite VALUES (1, 'ROSSI', 0, 1000, 70, 1070)",
              "INSERT INTO mani VALUES (1, 1, 'Mano 1', '', '', 410, 'un tris', 90, 120, 1, 1, 1)",
              "INSERT INTO mani VALUES (1, 2, 'Mano 2', '', '', 90, 'niente', -20, 0, 0, 0, 1)"})
            QVERIFY2(q.exec(QString::fromLatin1(sql)), sql);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("vecchio"));

    ArchivioStorico archivio;
    QVERIFY(archivio.Apri(file));
    QVERIFY(archivio.FileDanneggiato().isEmpty());
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("dopo"));
    db.setDatabaseName(file);
    QVERIFY(db.open());
    {
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("SELECT titolare, mani, vinte, confronti, "
                                      "confronti_vinti, piatto_massimo, miglior_punteggio "
                                      "FROM partite")) &&
                q.next());
        QCOMPARE(q.value(0).toString(), QString());
        const QList<int> cifre{q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(),
                               q.value(4).toInt(), q.value(5).toInt(), q.value(6).toInt()};
        QCOMPARE(cifre, (QList<int>{2, 1, 2, 1, 120, 410}));
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("dopo"));

    // Those matches are still the history of the account of that file name, whoever holds
    // it now, and go with it when it is deleted; another account's stays empty.
    const DatiConto rossi = Conto(QStringLiteral("rossi"));
    QVERIFY(archivio.HaStorico(rossi));
    QCOMPARE(archivio.Statistiche(rossi).Mani, int64_t{2});
    QCOMPARE(archivio.Partite(rossi).size(), size_t{1});
    QVERIFY(!archivio.HaStorico(Conto(QStringLiteral("bianchi"))));
    QVERIFY(archivio.CancellaConto(rossi));
    QVERIFY(!archivio.HaStorico(rossi));
}

// Pages damaged inside the file, found when the game had ended uncleanly (its write-ahead
// log left behind): the whole check runs, and the file is set aside for a fresh one.
void TestStorico::dannoDopoUnaFineBrusca() {
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    const QString file = cartella.filePath(QStringLiteral("STORICO.sqlite"));
    {
        ArchivioStorico archivio;
        QVERIFY(archivio.Apri(file));
        const int64_t id = archivio.IniziaPartita(Conto(QStringLiteral("ROSSI")), 1);
        for (int n = 1; n <= 300; ++n) {
            ManoStorica m = Mano(n, n, true, false, n);
            m.Righe = QStringList(20, QStringLiteral("Nives rilancia a 40 €"));
            QVERIFY(archivio.RegistraMano(id, m));
        }
    }
    QVERIFY(!QFile::exists(file + QStringLiteral("-wal"))); // a clean end takes it away
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadWrite));
    const qint64 dimensione = f.size();
    QVERIFY(dimensione > 16 * 4096);
    // Pages in the middle of the hands' table, overwritten.
    QVERIFY(f.seek(dimensione / 2 / 4096 * 4096));
    QCOMPARE(f.write(QByteArray(3 * 4096, '\x5a')), qint64{3 * 4096});
    f.close();
    QFile wal(file + QStringLiteral("-wal"));
    QVERIFY(wal.open(QIODevice::WriteOnly));
    wal.close();

    ArchivioStorico archivio;
    QVERIFY(archivio.Apri(file));
    QVERIFY(!archivio.FileDanneggiato().isEmpty());
    QCOMPARE(QFileInfo(archivio.FileDanneggiato()).size(), dimensione);
    QVERIFY(archivio.Partite(Conto(QStringLiteral("ROSSI"))).empty());
}

namespace {

// The hands the child writes before its last, large one.
constexpr int ManiPrimaDelColpo = 40;

// The child's side of processoUccisoDuranteLaScrittura: small hands, each reported once
// committed, then one of many megabytes, announced before its write begins. The parent kills
// the process during that write.
int ScriviManiFinoAlColpo(const QString& file) {
    ArchivioStorico archivio;
    if (!archivio.Apri(file))
        return 2;
    const int64_t partita = archivio.IniziaPartita(Conto(QStringLiteral("ROSSI")), 1);
    QTextStream uscita(stdout);
    for (int n = 1; n <= ManiPrimaDelColpo; ++n) {
        if (!archivio.RegistraMano(partita, Mano(n, n, true, false, n)))
            return 3;
        uscita << "scritta " << n << Qt::endl;
    }
    ManoStorica enorme = Mano(ManiPrimaDelColpo + 1, 0, false, false, 0);
    enorme.Righe = QStringList(200000, QStringLiteral("Ornella rilancia a 40 € e tutti guardano"));
    uscita << "colpo" << Qt::endl;
    for (;;) // written again and again until the kill comes
        archivio.RegistraMano(partita, enorme);
}

} // namespace

// The process killed while a hand's transaction is being written: the file opens again
// without being set aside, every hand committed before is there whole, the interrupted one
// is not, and the history goes on.
void TestStorico::processoUccisoDuranteLaScrittura() {
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    const QString file = cartella.filePath(QStringLiteral("STORICO.sqlite"));
    QProcess figlio;
    figlio.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    figlio.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--scrivi-mani"), file});
    QVERIFY(figlio.waitForStarted());
    int scritte = 0;
    bool colpo = false;
    while (!colpo) {
        QVERIFY2(figlio.waitForReadyRead(20000), "the child stopped before its last hand");
        while (figlio.canReadLine()) {
            const QByteArray riga = figlio.readLine().trimmed();
            if (riga.startsWith("scritta "))
                scritte = riga.mid(8).toInt();
            colpo = colpo || riga == "colpo";
        }
    }
    QCOMPARE(scritte, ManiPrimaDelColpo);
    // The large hand takes far longer than this to write.
    QTest::qSleep(30);
    figlio.kill();
    QVERIFY(figlio.waitForFinished(10000));
    QCOMPARE(figlio.exitStatus(), QProcess::CrashExit);
    ArchivioStorico archivio;
    QVERIFY(archivio.Apri(file));
    QVERIFY(archivio.FileDanneggiato().isEmpty());
    const std::vector<PartitaStorica> partite = archivio.Partite(Conto(QStringLiteral("ROSSI")));
    QCOMPARE(partite.size(), size_t{1});
    const std::vector<ManoStorica> mani = archivio.Mani(partite[0].Id);
    // The large hand may have been committed once before the kill came; it is then whole.
    QVERIFY(mani.size() == size_t{ManiPrimaDelColpo} ||
            mani.size() == size_t{ManiPrimaDelColpo} + 1);
    for (int n = 1; n <= ManiPrimaDelColpo; ++n) {
        const ManoStorica& m = mani[static_cast<size_t>(n - 1)];
        QCOMPARE(m.Numero, n);
        QCOMPARE(m.Righe, QStringList{QStringLiteral("Mano %1").arg(n)});
        QCOMPARE(m.Differenza, int64_t{n});
    }
    if (mani.size() > size_t{ManiPrimaDelColpo})
        QCOMPARE(mani.back().Righe.size(), 200000);
    QVERIFY(archivio.RegistraMano(partite[0].Id, Mano(99, 1, true, false, 1)));
}

// A full disk and a folder turned read-only under an open history: the matches are played
// to their end and the account saved as the simulator checks, one warning a match, and
// the hands written before stay readable. The disk is a small memory file system of its
// own, which needs root; without it the test is skipped.
void TestStorico::discoGuasto_data() {
    QTest::addColumn<bool>("pieno"); // else read-only
    QTest::newRow("full disk") << true;
    QTest::newRow("read-only folder") << false;
}

void TestStorico::discoGuasto() {
    QFETCH(bool, pieno);
    QTemporaryDir conti, disco;
    QVERIFY(conti.isValid() && disco.isValid());
    if (QProcess::execute(QStringLiteral("mount"),
                          {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                           QStringLiteral("size=512k"), QStringLiteral("tmpfs"), disco.path()}) !=
        0)
        QSKIP("a file system of the test's own cannot be mounted here (root is needed)");
    struct Smonta {
        QString dove;
        ~Smonta() { QProcess::execute(QStringLiteral("umount"), {dove}); }
    } smonta{disco.path()};

    const QString file = disco.filePath(QStringLiteral("STORICO.sqlite"));
    auto archivio = std::make_unique<ArchivioStorico>();
    QVERIFY(archivio->Apri(file));
    const int64_t primaPartita = archivio->IniziaPartita(Conto(QStringLiteral("ROSSI")), 1);
    QVERIFY(archivio->RegistraMano(primaPartita, Mano(1, 5, true, false, 5)));
    QVERIFY(archivio->ChiudiPartita(primaPartita, 2, 5, 1005));
    if (pieno) {
        // Every free block taken under the open history.
        QFile zavorra(disco.filePath(QStringLiteral("zavorra")));
        QVERIFY(zavorra.open(QIODevice::WriteOnly));
        const QByteArray blocco(4096, 'z');
        while (zavorra.write(blocco) == blocco.size() && zavorra.flush()) {
        }
    } else {
        // The folder turns read-only between two starts of the game (a file system is
        // remounted read-only only with no file open for writing).
        archivio.reset();
        QCOMPARE(
            QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("-o"), QStringLiteral("remount,ro"), disco.path()}),
            0);
        archivio = std::make_unique<ArchivioStorico>();
        archivio->Apri(file); // may open to read, or not at all: the matches must not care
        QVERIFY(archivio->FileDanneggiato().isEmpty());
    }

    Ascolto a(*archivio);
    OpzioniSimulazione o = Opzioni(conti.path(), a);
    o.Partite = 3;
    const EsitoSimulazione esito = SimulaPartite(o);
    QVERIFY2(esito.Riuscita, qPrintable(esito.Guasto));
    QVERIFY(esito.Mani > 0);
    QCOMPARE(a.avvisi.size(), esito.Partite);
    if (pieno) {
        // What was written before is still there to read, and the full file is still sound:
        // it opens again as it is, not set aside.
        const std::vector<ManoStorica> mani = archivio->Mani(primaPartita);
        QCOMPARE(mani.size(), size_t{1});
        QCOMPARE(mani[0].Righe, QStringList{QStringLiteral("Mano 1")});
        archivio.reset();
        ArchivioStorico dopo;
        QVERIFY(dopo.Apri(file));
        QVERIFY(dopo.FileDanneggiato().isEmpty());
        QCOMPARE(dopo.Statistiche(Conto(QStringLiteral("ROSSI"))).Mani, int64_t{1});
    } else {
        archivio.reset();
        QCOMPARE(QDir(disco.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("STORICO.sqlite")});
    }
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--scrivi-mani") == 0)
        return ScriviManiFinoAlColpo(QString::fromLocal8Bit(argv[2]));
    TestStorico prove;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&prove, argc, argv);
}
#include "test_storico.moc"
