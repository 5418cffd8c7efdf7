#pragma once
// A fresh, empty database for one test case: a file in a temporary folder for SQLite, a new
// database on the test cluster for PostgreSQL (dropped afterwards). The cluster's address
// comes from QUADRIVO_TEST_POSTGRESQL, "postgresql://user@127.0.0.1:port", which the test
// command sets after starting a throw-away cluster.

#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>

class DatabaseDiProva {
  public:
    explicit DatabaseDiProva(const QString& motore);
    ~DatabaseDiProva();
    DatabaseDiProva(const DatabaseDiProva&) = delete;
    DatabaseDiProva& operator=(const DatabaseDiProva&) = delete;

    // Empty when the database could not be had; Motivo() then says why.
    QString IndirizzoDatabase() const { return Indirizzo; }
    QString Motivo() const { return Difetto; }
    bool PostgreSql() const { return Postgres; }

    // The first value of a query run straight on the database, behind the server's back.
    QVariant Valore(const QString& sql);

  private:
    bool Postgres = false;
    QString Indirizzo;
    QString Difetto;
    QString NomePg;
    QString BasePg;
    QTemporaryDir Cartella;
};
