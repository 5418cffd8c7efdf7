#include "history/ArchivioStorico.h"

#include "core/Cartella.h"

#include <QDateTime>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace {

const char* const Schema[] = {
    "CREATE TABLE IF NOT EXISTS partite (id INTEGER PRIMARY KEY, conto TEXT NOT NULL, "
    "inizio INTEGER NOT NULL, fine INTEGER, risultato INTEGER, saldo INTEGER)",
    "CREATE TABLE IF NOT EXISTS mani (partita INTEGER NOT NULL REFERENCES partite (id) "
    "ON DELETE CASCADE, numero INTEGER NOT NULL, righe TEXT NOT NULL, carte_umano TEXT, "
    "carte_mostrate TEXT, punteggio INTEGER, mano_umano TEXT, differenza INTEGER NOT NULL, "
    "piatto_vinto INTEGER NOT NULL, vinta INTEGER NOT NULL, al_confronto INTEGER NOT NULL, "
    "confronto INTEGER NOT NULL, "
    "PRIMARY KEY (partita, numero))",
};

// After the tables, and after a file of an earlier version has its holder column.
const char* const Indici[] = {
    "DROP INDEX IF EXISTS partite_conto",
    "CREATE INDEX IF NOT EXISTS partite_titolare ON partite (conto, titolare, inizio)",
    // The statistics read only this, never the hands' lines: over 100,000 hands that is
    // a few megabytes instead of fifty.
    "CREATE INDEX IF NOT EXISTS mani_cifre ON mani (partita, punteggio, vinta, confronto, "
    "piatto_vinto)",
};

bool Esegui(QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    return q.exec(sql);
}

// Columns a file of an earlier version lacks, added as it opens. The holder: the earlier
// matches keep an empty one and belong to no account. Each match's figures over its hands,
// kept in its row as each hand is written, so that an account's statistics read one row
// a match instead of every hand: worked out once for the matches already there.
const char* const Colonne[][2] = {
    {"titolare", "TEXT NOT NULL DEFAULT ''"},
    {"mani", "INTEGER NOT NULL DEFAULT 0"},
    {"vinte", "INTEGER NOT NULL DEFAULT 0"},
    {"confronti", "INTEGER NOT NULL DEFAULT 0"},
    {"confronti_vinti", "INTEGER NOT NULL DEFAULT 0"},
    {"piatto_massimo", "INTEGER NOT NULL DEFAULT 0"},
    {"miglior_punteggio", "INTEGER NOT NULL DEFAULT -1"},
};

// Each match's figures from its hands; a WHERE after it picks the match.
const char* const RiassuntoPartita =
    "UPDATE partite SET (mani, vinte, confronti, confronti_vinti, piatto_massimo, "
    "miglior_punteggio) = (SELECT COUNT(*), COALESCE(SUM(vinta), 0), "
    "COALESCE(SUM(confronto), 0), COALESCE(SUM(confronto AND vinta), 0), "
    "COALESCE(MAX(piatto_vinto), 0), COALESCE(MAX(punteggio), -1) FROM mani WHERE partita = "
    "partite.id)";

bool AggiungiColonne(QSqlDatabase& db) {
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA table_info(partite)")))
        return false;
    QStringList presenti;
    while (q.next())
        presenti << q.value(1).toString();
    bool riassunti = true;
    for (const auto& [nome, tipo] : Colonne) {
        if (presenti.contains(QLatin1String(nome)))
            continue;
        if (!Esegui(db, QStringLiteral("ALTER TABLE partite ADD COLUMN %1 %2")
                            .arg(QLatin1String(nome), QLatin1String(tipo))))
            return false;
        riassunti = riassunti && qstrcmp(nome, "titolare") == 0;
    }
    return riassunti || Esegui(db, QString::fromLatin1(RiassuntoPartita));
}

} // namespace

ArchivioStorico::ArchivioStorico() = default;

ArchivioStorico::~ArchivioStorico() {
    Chiudi();
}

QString ArchivioStorico::PercorsoPredefinito() {
    return PercorsoProgramma() + QStringLiteral("STORICO.sqlite");
}

void ArchivioStorico::Chiudi() {
    if (connessione.isEmpty())
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(connessione, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connessione);
    connessione.clear();
}

// Opens the file and checks it whole; false leaves nothing open.
bool ArchivioStorico::Prepara(const QString& percorso) {
    const QString nome = QStringLiteral("storico-") + QUuid::createUuid().toString(QUuid::Id128);
    // The last connection to close takes the write-ahead log away with it: a log still there
    // means the game stopped mid-way, and only then is every page checked (some 60 ms for
    // 100,000 hands, at every start otherwise). A file that was never a database, or lost its
    // header, fails the first read either way.
    const bool chiusoMale = QFile::exists(percorso + QStringLiteral("-wal"));
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
        db.setDatabaseName(percorso);
        ok = db.open();
        if (ok) {
            QSqlQuery q(db);
            ok = chiusoMale ? q.exec(QStringLiteral("PRAGMA quick_check")) && q.next() &&
                                  q.value(0).toString() == QStringLiteral("ok")
                            : q.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
        }
        // WAL: a hand's write never rewrites earlier pages in place, so a process killed
        // mid-write leaves every committed hand readable.
        // NORMAL: a commit waits for no disk flush; a killed process still loses nothing
        // committed, only a power cut may take the last hands.
        ok = ok && Esegui(db, QStringLiteral("PRAGMA journal_mode=WAL")) &&
             Esegui(db, QStringLiteral("PRAGMA synchronous=NORMAL")) &&
             Esegui(db, QStringLiteral("PRAGMA foreign_keys=ON"));
        for (const char* s : Schema)
            ok = ok && Esegui(db, QString::fromLatin1(s));
        ok = ok && AggiungiColonne(db);
        for (const char* s : Indici)
            ok = ok && Esegui(db, QString::fromLatin1(s));
        if (!ok)
            db.close();
    }
    if (ok)
        connessione = nome;
    else
        QSqlDatabase::removeDatabase(nome);
    return ok;
}

bool ArchivioStorico::Apri(const QString& percorso) {
    Chiudi();
    danneggiato.clear();
    if (Prepara(percorso))
        return true;
    // Unreadable or failing its check: kept aside for whoever wants to look at it, and a
    // fresh file in its place. A folder that cannot be written fails here again.
    if (!QFile::exists(percorso))
        return false;
    const QString accanto =
        percorso + QStringLiteral(".danneggiato-") +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (!QFile::rename(percorso, accanto))
        return false;
    for (const char* coda : {"-wal", "-shm"})
        QFile::rename(percorso + QLatin1String(coda), accanto + QLatin1String(coda));
    danneggiato = accanto;
    return Prepara(percorso);
}

QString ArchivioStorico::Titolare(const DatiConto& conto) {
    return QStringList{conto.Cognome, conto.Nome, conto.DataCreazione}.join(QChar(0x1f));
}

int64_t ArchivioStorico::IniziaPartita(const DatiConto& conto, int64_t inizioMs) {
    if (!Aperto())
        return 0;
    QSqlDatabase db = QSqlDatabase::database(connessione, false);
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO partite (conto, titolare, inizio) VALUES (?, ?, ?)"));
    q.addBindValue(conto.NomeFile.toUpper());
    q.addBindValue(Titolare(conto));
    q.addBindValue(QVariant::fromValue<qlonglong>(inizioMs));
    if (!q.exec())
        return 0;
    return q.lastInsertId().toLongLong();
}

bool ArchivioStorico::RegistraMano(int64_t partita, const ManoStorica& m) {
    if (!Aperto() || partita <= 0)
        return false;
    QSqlDatabase db = QSqlDatabase::database(connessione, false);
    if (!db.transaction())
        return false;
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "INSERT OR REPLACE INTO mani (partita, numero, righe, carte_umano, carte_mostrate, "
        "punteggio, mano_umano, differenza, piatto_vinto, vinta, al_confronto, confronto) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    q.addBindValue(QVariant::fromValue<qlonglong>(partita));
    q.addBindValue(m.Numero);
    q.addBindValue(m.Righe.join(QLatin1Char('\n')));
    // Never NULL: a hand without cards reads as an empty text.
    q.addBindValue(m.CarteUmano.isNull() ? QStringLiteral("") : m.CarteUmano);
    q.addBindValue(m.CarteMostrate.isNull() ? QStringLiteral("") : m.CarteMostrate);
    q.addBindValue(m.PunteggioUmano);
    q.addBindValue(m.ManoUmano);
    q.addBindValue(QVariant::fromValue<qlonglong>(m.Differenza));
    q.addBindValue(QVariant::fromValue<qlonglong>(m.PiattoVinto));
    q.addBindValue(m.Vinta ? 1 : 0);
    q.addBindValue(m.AlConfronto ? 1 : 0);
    q.addBindValue(m.Confronto ? 1 : 0);
    // The match's figures again from all its hands: right even when a hand is written over.
    QSqlQuery riassunto(db);
    riassunto.prepare(QString::fromLatin1(RiassuntoPartita) + QStringLiteral(" WHERE id = ?"));
    riassunto.addBindValue(QVariant::fromValue<qlonglong>(partita));
    if (!q.exec() || !riassunto.exec()) {
        db.rollback();
        return false;
    }
    return db.commit();
}

bool ArchivioStorico::ChiudiPartita(int64_t partita, int64_t fineMs, int64_t risultato,
                                    int64_t saldo) {
    if (!Aperto() || partita <= 0)
        return false;
    QSqlDatabase db = QSqlDatabase::database(connessione, false);
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE partite SET fine = ?, risultato = ?, saldo = ? WHERE id = ?"));
    q.addBindValue(QVariant::fromValue<qlonglong>(fineMs));
    q.addBindValue(QVariant::fromValue<qlonglong>(risultato));
    q.addBindValue(QVariant::fromValue<qlonglong>(saldo));
    q.addBindValue(QVariant::fromValue<qlonglong>(partita));
    return q.exec() && q.numRowsAffected() == 1;
}

bool ArchivioStorico::CancellaConto(const DatiConto& conto) {
    if (!Aperto())
        return false;
    QSqlDatabase db = QSqlDatabase::database(connessione, false);
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM partite WHERE conto = ? AND titolare IN (?, '')"));
    q.addBindValue(conto.NomeFile.toUpper());
    q.addBindValue(Titolare(conto));
    return q.exec();
}
