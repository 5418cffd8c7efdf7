/*
 * Provides a throw-away database for one test and a way to query it directly. The constructor
 * chooses SQLite (a file in a temporary folder) or PostgreSQL (a new database created on the
 * cluster named by QUADRIVO_TEST_POSTGRESQL), and the destructor drops that PostgreSQL database
 * again. Every statement, including the CREATE and DROP, goes through Esegui on a connection
 * opened and removed just for it.
 */
#include "DatabaseDiProva.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

namespace {

// Numbers both the connection names and the PostgreSQL database names, so neither repeats within
// one process.
int Contatore = 0;

// Runs one statement on its own short-lived connection; the error text, empty on success.
QString Esegui(const QString& indirizzo, const QString& sql, QVariant* valore) {
    const QString nome = QStringLiteral("prova-%1").arg(++Contatore);
    QString errore;
    {
        // The inner block destroys this handle before removeDatabase, so Qt does not still see the
        // connection as in use.
        QSqlDatabase db;
        if (indirizzo.startsWith(QLatin1String("postgresql://"))) {
            const QUrl url(indirizzo);
            db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nome);
            db.setHostName(url.host());
            // url.port(5432) falls back to the default PostgreSQL port when the address has none.
            db.setPort(url.port(5432));
            db.setUserName(url.userName());
            // The path minus its leading slash: ".../postgres" gives "postgres".
            db.setDatabaseName(url.path().mid(1));
        } else {
            db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
            db.setDatabaseName(indirizzo);
        }
        if (!db.open()) {
            errore = db.lastError().text();
        } else {
            QSqlQuery query(db);
            if (!query.exec(sql))
                errore = query.lastError().text();
            else if (valore && query.next())
                *valore = query.value(0);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(nome);
    return errore;
}

} // namespace

DatabaseDiProva::DatabaseDiProva(const QString& motore) {
    if (motore == QLatin1String("sqlite")) {
        Indirizzo = Cartella.filePath(QStringLiteral("punteggi.sqlite"));
        return;
    }
    Postgres = true;
    BasePg = qEnvironmentVariable("QUADRIVO_TEST_POSTGRESQL");
    if (BasePg.isEmpty()) {
        Difetto = QStringLiteral("QUADRIVO_TEST_POSTGRESQL is not set: no PostgreSQL cluster to "
                                 "test against (tools/esegui-test.sh starts one)");
        return;
    }
    // For example, process 4242 and a counter of 3 give "quadrivo_prova_4242_3".
    NomePg = QStringLiteral("quadrivo_prova_%1_%2")
                 .arg(QCoreApplication::applicationPid())
                 .arg(++Contatore);
    const QString errore = Esegui(BasePg + QStringLiteral("/postgres"),
                                  QStringLiteral("CREATE DATABASE %1").arg(NomePg), nullptr);
    if (!errore.isEmpty()) {
        Difetto = QStringLiteral("cannot create a database on %1: %2").arg(BasePg, errore);
        // Cleared so the destructor drops nothing; Indirizzo also stays empty.
        NomePg.clear();
        return;
    }
    Indirizzo = BasePg + QLatin1Char('/') + NomePg;
}

DatabaseDiProva::~DatabaseDiProva() {
    // WITH (FORCE) ends sessions still connected to the database, such as the server's, so the
    // drop can go through.
    if (!NomePg.isEmpty())
        Esegui(BasePg + QStringLiteral("/postgres"),
               QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(NomePg), nullptr);
}

QVariant DatabaseDiProva::Valore(const QString& sql) {
    QVariant valore;
    const QString errore = Esegui(Indirizzo, sql, &valore);
    if (!errore.isEmpty())
        return QVariant(QStringLiteral("error: ") + errore);
    return valore;
}
