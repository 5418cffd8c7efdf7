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

    struct Impostazioni {
        // An SQLite file that does not exist is created only when this is set.
        bool Crea = false;
        // Statement and lock time-out on PostgreSQL, busy time-out on SQLite.
        int AttesaMs = 2000;
        // Connect and create the schema now, failing at once; otherwise the first use connects.
        bool ConnettiSubito = true;
    };

    // indirizzo: a path ending in ".sqlite" or "postgresql://user@host:port/dbname". Opens the
    // database and creates the schema when missing; nullptr and *errore on failure. The
    // connection belongs to the calling thread.
    static std::unique_ptr<Archivio> Apri(const QString& indirizzo,
                                          const Impostazioni& impostazioni, QString* errore);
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

    // Several submissions in one transaction: one commit, one flush to disk.
    bool Inizia();
    bool Conferma();
    void Annulla();

    // True when the scores may have changed since the last call: always on PostgreSQL, which
    // has no cheap counter; on SQLite when a commit (ours or another process's) came in.
    bool CambiatoDaAltri();

    // The SQLite file open here is no longer the one at its path (deleted, or replaced):
    // whatever is written now is lost at the next start. Never on PostgreSQL.
    bool FileSparito();

    // Connects now when not connected (or says why not): within the pause after a failed
    // attempt it fails at once.
    bool Collega() { return Pronto(); }
    // The last attempt to connect failed and none has succeeded since.
    bool Irraggiungibile() const { return PausaMs > 0; }
    bool PostgreSqlUsato() const { return PostgreSql; }

    QString UltimoErrore() const { return Errore; }

  private:
    Archivio() = default;
    bool Connetti();
    bool Riconnetti();
    bool CreaSchema();
    bool Prepara();
    bool Pronto();
    bool Esegui(QSqlQuery& query);
    void Scollega();

    QString NomeConnessione;
    bool PostgreSql = false;
    int AttesaMs = 2000;
    // After a lost connection: when the next attempt may be made, and the pause after it.
    QElapsedTimer DaUltimoTentativo;
    int PausaMs = 0;
    bool SchemaPronto = false;
    bool InTransazione = false;
    // SQLite: the file as opened, held open to see it vanish from its path.
    int Descrittore = -1;
    QString Percorso;
    QSqlDatabase Db;
    // Prepared once per connection and reused: no statement is parsed twice.
    std::optional<QSqlQuery> QueryRegistra, QueryMigliori, QueryNotifica, QueryAggiungi,
        QueryVersioneDati;
    qint64 VersioneDati = -1;
    QString Errore;
};
