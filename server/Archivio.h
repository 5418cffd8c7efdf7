#pragma once
// The server's storage: scores and notifications in SQLite or PostgreSQL through Qt Sql,
// one schema for both. Every value reaches the database as a bound parameter.

#include <QElapsedTimer>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <memory>
#include <optional>

struct RigaClassifica {
    QString Nome;
    qint32 Punteggio = 0;
};

struct Invio {
    QString Gioco;
    QString Nome;
    qint32 Punteggio = 0;
    QString Pacchetto;
    qint32 Missione = 0;
    qint32 Round = 0;
    QString Versione;
};

struct Notifica {
    qint32 Numero = 0;
    QString Testo;
};

class Archivio {
  public:
    static constexpr int RigheClassifica = 10;

    // indirizzo: a path ending in ".sqlite" or "postgresql://user@host:port/dbname". Opens the
    // database and creates the schema when missing; nullptr and *errore on failure.
    static std::unique_ptr<Archivio> Apri(const QString& indirizzo, QString* errore);
    ~Archivio();
    Archivio(const Archivio&) = delete;
    Archivio& operator=(const Archivio&) = delete;

    // Keeps the name's best score for the game: a lower or equal score changes nothing.
    bool Registra(const Invio& invio);
    // The best rows of the game, best first; ties go to whoever reached the score first.
    bool Migliori(const QString& gioco, QList<RigaClassifica>& righe);
    // The newest notification for the game and version (or for every version) numbered
    // above `dopo`; `trovata` stays empty when there is none.
    bool UltimaNotifica(const QString& gioco, const QString& versione, qint32 dopo,
                        std::optional<Notifica>& trovata);
    bool AggiungiNotifica(const QString& gioco, const QString& versione, const QString& testo,
                          qint32* numero);

    // True when another connection (another server process) may have changed the scores
    // since the last call, so a list kept in memory must be read again.
    bool CambiatoDaAltri();
    static constexpr qint64 ValiditaListaPostgreSqlMs = 500;

    QString UltimoErrore() const { return Errore; }

  private:
    Archivio() = default;
    bool Connetti();
    bool CreaSchema();
    bool Prepara();
    bool Pronto();
    bool Esegui(QSqlQuery& query);
    void Scollega();

    QString NomeConnessione;
    bool PostgreSql = false;
    QSqlDatabase Db;
    // Prepared once per connection and reused: no statement is parsed twice.
    std::optional<QSqlQuery> QueryRegistra, QueryMigliori, QueryNotifica, QueryAggiungi,
        QueryVersioneDati;
    qint64 VersioneDati = -1;
    QElapsedTimer UltimaLettura;
    QString Errore;
};
