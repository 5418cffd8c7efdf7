#include "Archivio.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QUrl>
#include <QVariant>

#include "Limiti.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The same statements for both engines: plain SQL types, ON CONFLICT and RETURNING exist in
// SQLite (3.35 and later) and PostgreSQL alike.
const char* const Schema[] = {
    "CREATE TABLE IF NOT EXISTS punteggi ("
    " gioco VARCHAR(64) NOT NULL,"
    " nome VARCHAR(20) NOT NULL,"
    " punteggio INTEGER NOT NULL,"
    " pacchetto VARCHAR(32) NOT NULL,"
    " missione INTEGER NOT NULL,"
    " giro INTEGER NOT NULL,"
    " versione VARCHAR(32) NOT NULL,"
    " registrato BIGINT NOT NULL,"
    " PRIMARY KEY (gioco, nome))",
    "CREATE INDEX IF NOT EXISTS punteggi_classifica"
    " ON punteggi (gioco, punteggio DESC, registrato, nome)",
    "CREATE TABLE IF NOT EXISTS notifiche ("
    " numero INTEGER PRIMARY KEY,"
    " gioco VARCHAR(64) NOT NULL,"
    " versione VARCHAR(32) NOT NULL,"
    " testo TEXT NOT NULL,"
    " creata BIGINT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS notifiche_gioco ON notifiche (gioco, numero)",
};

const char* const SqlRegistra =
    "INSERT INTO punteggi"
    " (gioco, nome, punteggio, pacchetto, missione, giro, versione, registrato)"
    " VALUES (?, ?, ?, ?, ?, ?, ?, ?)"
    " ON CONFLICT (gioco, nome) DO UPDATE SET"
    " punteggio = excluded.punteggio, pacchetto = excluded.pacchetto,"
    " missione = excluded.missione, giro = excluded.giro, versione = excluded.versione,"
    " registrato = excluded.registrato"
    " WHERE excluded.punteggio > punteggi.punteggio";

const char* const SqlMigliori = "SELECT nome, punteggio FROM punteggi WHERE gioco = ?"
                                " ORDER BY punteggio DESC, registrato, nome LIMIT 10";

const char* const SqlNotifica = "SELECT numero, testo FROM notifiche"
                                " WHERE gioco = ? AND (versione = ? OR versione = '')"
                                " AND numero > ? ORDER BY numero DESC LIMIT 1";

const char* const SqlAggiungi =
    "INSERT INTO notifiche (numero, gioco, versione, testo, creata)"
    " SELECT COALESCE(MAX(numero), 0) + 1, ?, ?, ?, ? FROM notifiche RETURNING numero";

int ProssimaConnessione = 0;

// Qt binds a null QString as SQL NULL; an empty text must stay an empty text.
QString Testo(const QString& testo) {
    return testo.isNull() ? QStringLiteral("") : testo;
}

} // namespace

std::unique_ptr<Archivio> Archivio::Apri(const QString& indirizzo, const Impostazioni& impostazioni,
                                         QString* errore) {
    std::unique_ptr<Archivio> archivio(new Archivio);
    archivio->AttesaMs = impostazioni.AttesaMs;
    archivio->NomeConnessione = QStringLiteral("quadrivo-%1").arg(++ProssimaConnessione);

    if (indirizzo.startsWith(QLatin1String("postgresql://"))) {
        const QUrl url(indirizzo, QUrl::StrictMode);
        const QString nomeDb = url.path().mid(1);
        if (!url.isValid() || url.host().isEmpty() || url.userName().isEmpty() ||
            nomeDb.isEmpty() || nomeDb.contains(QLatin1Char('/')) || url.hasQuery()) {
            *errore = QStringLiteral("not a postgresql://user@host:port/dbname address: %1")
                          .arg(indirizzo);
            return nullptr;
        }
        // A password on the command line shows in every process list.
        if (!url.password().isEmpty()) {
            *errore = QStringLiteral("no password in the address: use PGPASSWORD or ~/.pgpass");
            return nullptr;
        }
        archivio->PostgreSql = true;
        archivio->Db =
            QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), archivio->NomeConnessione);
        archivio->Db.setHostName(url.host());
        archivio->Db.setPort(url.port(5432));
        archivio->Db.setUserName(url.userName());
        archivio->Db.setDatabaseName(nomeDb);
        // libpq waits at least 2 s; an unreachable host costs that once per reconnection.
        archivio->Db.setConnectOptions(QStringLiteral("connect_timeout=%1")
                                           .arg(qMax(2, (impostazioni.AttesaMs + 999) / 1000)));
    } else if (indirizzo.endsWith(QLatin1String(".sqlite"))) {
        const QFileInfo file(indirizzo);
        // A mistyped path must not start an empty board that looks like the real one.
        if (!file.exists() && !impostazioni.Crea) {
            *errore = QStringLiteral("no database at %1: check --database, or add --create to "
                                     "start a new one there")
                          .arg(file.absoluteFilePath());
            return nullptr;
        }
        if (!QDir().mkpath(file.absolutePath())) {
            *errore = QStringLiteral("cannot create the folder %1").arg(file.absolutePath());
            return nullptr;
        }
        archivio->Db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), archivio->NomeConnessione);
        archivio->Db.setDatabaseName(file.absoluteFilePath());
        archivio->Percorso = file.absoluteFilePath();
        // Another process on the same file may hold the write lock for a moment; longer than
        // that, the submission is refused rather than kept waiting.
        archivio->Db.setConnectOptions(
            QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(impostazioni.AttesaMs));
    } else {
        *errore = QStringLiteral("--database: neither a path ending in .sqlite nor a "
                                 "postgresql:// address: %1")
                      .arg(indirizzo);
        return nullptr;
    }
    if (!archivio->Db.isValid()) {
        *errore =
            QStringLiteral("the Qt Sql driver %1 is not installed")
                .arg(archivio->PostgreSql ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"));
        return nullptr;
    }
    if (impostazioni.ConnettiSubito && !archivio->Riconnetti()) {
        *errore = archivio->Errore;
        return nullptr;
    }
    return archivio;
}

Archivio::~Archivio() {
    Scollega();
    if (Descrittore >= 0)
        ::close(Descrittore);
    Db = QSqlDatabase();
    if (!NomeConnessione.isEmpty())
        QSqlDatabase::removeDatabase(NomeConnessione);
}

bool Archivio::Connetti() {
    if (!Db.open()) {
        Errore = QStringLiteral("cannot open the database: %1").arg(Db.lastError().text());
        return false;
    }
    if (PostgreSql) {
        // "already exists, skipping" notices would break the one-line-per-request log. A row
        // lock or a slow statement costs a submission a refusal, not an endless wait.
        QSqlQuery avvisi(Db);
        if (!avvisi.exec(QStringLiteral("SET client_min_messages TO WARNING")) ||
            !avvisi.exec(QStringLiteral("SET statement_timeout = %1").arg(AttesaMs)) ||
            !avvisi.exec(QStringLiteral("SET lock_timeout = %1").arg(AttesaMs))) {
            Errore = QStringLiteral("cannot set up PostgreSQL: %1").arg(avvisi.lastError().text());
            return false;
        }
    } else {
        // Readers never wait for the writer, and a commit costs no flush of the whole file.
        QSqlQuery pragma(Db);
        if (!pragma.exec(QStringLiteral("PRAGMA journal_mode=WAL")) ||
            !pragma.exec(QStringLiteral("PRAGMA synchronous=NORMAL"))) {
            Errore = QStringLiteral("cannot set up SQLite: %1").arg(pragma.lastError().text());
            return false;
        }
        if (Descrittore < 0)
            Descrittore = ::open(QFile::encodeName(Percorso).constData(), O_RDONLY | O_CLOEXEC);
    }
    return true;
}

// Connects, creates the schema the first time, prepares the statements.
bool Archivio::Riconnetti() {
    if (!Connetti() || (!SchemaPronto && !CreaSchema()) || !Prepara()) {
        Scollega();
        return false;
    }
    SchemaPronto = true;
    return true;
}

bool Archivio::CreaSchema() {
    if (!Db.transaction()) {
        Errore = QStringLiteral("cannot start the schema: %1").arg(Db.lastError().text());
        return false;
    }
    QSqlQuery query(Db);
    // Two PostgreSQL servers starting together would race on the catalogue otherwise.
    bool ok = !PostgreSql || query.exec(QStringLiteral("SELECT pg_advisory_xact_lock(7408740)"));
    for (const char* istruzione : Schema) {
        if (!ok)
            break;
        ok = query.exec(QString::fromLatin1(istruzione));
    }
    if (!ok || !Db.commit()) {
        Errore = QStringLiteral("cannot create the schema: %1").arg(query.lastError().text());
        Db.rollback();
        return false;
    }
    return true;
}

bool Archivio::Prepara() {
    const auto prepara = [this](std::optional<QSqlQuery>& query, const char* sql) {
        query.emplace(Db);
        query->setForwardOnly(true);
        if (query->prepare(QString::fromLatin1(sql)))
            return true;
        Errore = QStringLiteral("cannot prepare: %1").arg(query->lastError().text());
        return false;
    };
    return prepara(QueryRegistra, SqlRegistra) && prepara(QueryMigliori, SqlMigliori) &&
           prepara(QueryNotifica, SqlNotifica) && prepara(QueryAggiungi, SqlAggiungi) &&
           (PostgreSql || prepara(QueryVersioneDati, "PRAGMA data_version"));
}

void Archivio::Scollega() {
    InTransazione = false;
    QueryRegistra.reset();
    QueryMigliori.reset();
    QueryNotifica.reset();
    QueryAggiungi.reset();
    QueryVersioneDati.reset();
    Db.close();
}

// Reconnects after a lost connection, with a pause that doubles after each failed attempt:
// while the database is away, work is refused at once instead of waiting for a connection
// time-out each time.
bool Archivio::Pronto() {
    if (QueryRegistra)
        return true;
    if (DaUltimoTentativo.isValid() && !DaUltimoTentativo.hasExpired(PausaMs)) {
        Errore = QStringLiteral("database unreachable, next attempt within %1 ms").arg(PausaMs);
        return false;
    }
    DaUltimoTentativo.start();
    if (Riconnetti()) {
        PausaMs = 0;
        return true;
    }
    PausaMs = qBound(Limiti::RiconnessioneMinimaMs, PausaMs * 2, Limiti::RiconnessioneMassimaMs);
    return false;
}

bool Archivio::Inizia() {
    if (!Pronto())
        return false;
    if (Db.transaction()) {
        InTransazione = true;
        return true;
    }
    Errore = Db.lastError().text();
    Scollega();
    return false;
}

bool Archivio::Conferma() {
    InTransazione = false;
    if (Db.commit())
        return true;
    Errore = Db.lastError().text();
    Db.rollback();
    return false;
}

void Archivio::Annulla() {
    if (InTransazione && Db.isOpen())
        Db.rollback();
    InTransazione = false;
}

bool Archivio::FileSparito() {
    if (PostgreSql || Descrittore < 0)
        return false;
    struct stat aperto {};
    struct stat sulPercorso {};
    if (::fstat(Descrittore, &aperto) != 0)
        return true;
    return aperto.st_nlink == 0 ||
           ::stat(QFile::encodeName(Percorso).constData(), &sulPercorso) != 0 ||
           aperto.st_ino != sulPercorso.st_ino || aperto.st_dev != sulPercorso.st_dev;
}

// Runs a prepared statement. A lost connection (a PostgreSQL restart) fails this request and
// is opened again on the next one, so the server recovers without a restart of its own.
bool Archivio::Esegui(QSqlQuery& query) {
    if (query.exec())
        return true;
    Errore = query.lastError().text();
    if (PostgreSql) {
        // A time-out or a lock leaves the connection sound; a cut one is opened again later.
        if (InTransazione) {
            Db.rollback();
            InTransazione = false;
        }
        QSqlQuery prova(Db);
        if (!prova.exec(QStringLiteral("SELECT 1")))
            Scollega();
    }
    return false;
}

bool Archivio::Registra(const Invio& invio) {
    if (!Pronto())
        return false;
    QSqlQuery& query = *QueryRegistra;
    query.bindValue(0, invio.Gioco);
    query.bindValue(1, invio.Nome);
    query.bindValue(2, invio.Punteggio);
    query.bindValue(3, invio.Pacchetto);
    query.bindValue(4, invio.Missione);
    query.bindValue(5, invio.Round);
    query.bindValue(6, invio.Versione);
    query.bindValue(7, QDateTime::currentMSecsSinceEpoch());
    const bool ok = Esegui(query);
    if (QueryRegistra)
        query.finish();
    return ok;
}

bool Archivio::Migliori(const QString& gioco, QList<RigaClassifica>& righe) {
    righe.clear();
    if (!Pronto())
        return false;
    QSqlQuery& query = *QueryMigliori;
    query.bindValue(0, gioco);
    if (!Esegui(query))
        return false;
    while (query.next())
        righe.append({query.value(0).toString(), query.value(1).toInt()});
    query.finish();
    return true;
}

bool Archivio::UltimaNotifica(const QString& gioco, const QString& versione, qint32 dopo,
                              std::optional<Notifica>& trovata) {
    trovata.reset();
    if (!Pronto())
        return false;
    QSqlQuery& query = *QueryNotifica;
    query.bindValue(0, gioco);
    query.bindValue(1, versione);
    query.bindValue(2, dopo);
    if (!Esegui(query))
        return false;
    if (query.next())
        trovata = Notifica{query.value(0).toInt(), query.value(1).toString()};
    query.finish();
    return true;
}

bool Archivio::AggiungiNotifica(const QString& gioco, const QString& versione, const QString& testo,
                                qint32* numero) {
    if (!Pronto())
        return false;
    QSqlQuery& query = *QueryAggiungi;
    query.bindValue(0, gioco);
    query.bindValue(1, Testo(versione));
    query.bindValue(2, testo);
    query.bindValue(3, QDateTime::currentMSecsSinceEpoch());
    if (!Esegui(query))
        return false;
    if (!query.next()) {
        Errore = QStringLiteral("the new notification's number did not come back");
        return false;
    }
    *numero = query.value(0).toInt();
    query.finish();
    return true;
}

// SQLite counts the commits of every other connection in data_version. PostgreSQL has no such
// counter: there the list is always read again.
bool Archivio::CambiatoDaAltri() {
    if (PostgreSql)
        return true;
    if (!Pronto())
        return true;
    QSqlQuery& query = *QueryVersioneDati;
    if (!Esegui(query) || !query.next())
        return true;
    const qint64 versione = query.value(0).toLongLong();
    query.finish();
    const bool cambiato = versione != VersioneDati;
    VersioneDati = versione;
    return cambiato;
}
