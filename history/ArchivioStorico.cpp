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
    "CREATE INDEX IF NOT EXISTS partite_conto ON partite (conto, inizio)",
    "CREATE TABLE IF NOT EXISTS mani (partita INTEGER NOT NULL REFERENCES partite (id) "
    "ON DELETE CASCADE, numero INTEGER NOT NULL, righe TEXT NOT NULL, carte_umano TEXT, "
    "carte_mostrate TEXT, punteggio INTEGER, mano_umano TEXT, differenza INTEGER NOT NULL, "
    "piatto_vinto INTEGER NOT NULL, vinta INTEGER NOT NULL, al_confronto INTEGER NOT NULL, "
    "confronto INTEGER NOT NULL, "
    "PRIMARY KEY (partita, numero))",
};

bool Esegui(QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    return q.exec(sql);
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
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
        db.setDatabaseName(percorso);
        ok = db.open();
        if (ok) {
            QSqlQuery q(db);
            ok = q.exec(QStringLiteral("PRAGMA quick_check")) && q.next() &&
                 q.value(0).toString() == QStringLiteral("ok");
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

int64_t ArchivioStorico::IniziaPartita(const QString& conto, int64_t inizioMs) {
    if (!Aperto())
        return 0;
    QSqlDatabase db = QSqlDatabase::database(connessione, false);
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO partite (conto, inizio) VALUES (?, ?)"));
    q.addBindValue(conto.toUpper());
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
    if (!q.exec()) {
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

bool ArchivioStorico::CancellaConto(const QString& conto) {
    if (!Aperto())
        return false;
    QSqlDatabase db = QSqlDatabase::database(connessione, false);
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM partite WHERE conto = ?"));
    q.addBindValue(conto.toUpper());
    return q.exec();
}

StatisticheConto ArchivioStorico::Statistiche(const QString& conto) const {
    StatisticheConto s;
    if (!Aperto())
        return s;
    QSqlDatabase db = QSqlDatabase::database(connessione, false);
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "SELECT COUNT(*), COALESCE(SUM(m.vinta), 0), COALESCE(SUM(m.confronto), 0), "
        "COALESCE(SUM(m.confronto AND m.vinta), 0), COALESCE(MAX(m.piatto_vinto), 0) "
        "FROM mani m JOIN partite p ON p.id = m.partita WHERE p.conto = ?"));
    q.addBindValue(conto.toUpper());
    if (q.exec() && q.next()) {
        s.Mani = q.value(0).toLongLong();
        s.ManiVinte = q.value(1).toLongLong();
        s.Confronti = q.value(2).toLongLong();
        s.ConfrontiVinti = q.value(3).toLongLong();
        s.PiattoMassimo = q.value(4).toLongLong();
    }
    q.prepare(QStringLiteral("SELECT m.punteggio, m.mano_umano FROM mani m JOIN partite p ON "
                             "p.id = m.partita WHERE p.conto = ? AND m.punteggio >= 0 "
                             "ORDER BY m.punteggio DESC LIMIT 1"));
    q.addBindValue(conto.toUpper());
    if (q.exec() && q.next()) {
        s.MigliorPunteggio = q.value(0).toInt();
        s.MigliorMano = q.value(1).toString();
    }
    // A match left without its end written (the program stopped) counts as played, with no
    // result and no time.
    q.prepare(QStringLiteral("SELECT risultato, saldo, fine - inizio FROM partite WHERE conto = ? "
                             "ORDER BY inizio, id"));
    q.addBindValue(conto.toUpper());
    if (q.exec()) {
        while (q.next()) {
            ++s.Partite;
            if (q.value(0).isNull())
                continue;
            const int64_t r = q.value(0).toLongLong();
            (r > 0 ? s.Vinti : s.Persi) += r > 0 ? r : -r;
            s.SaldoDopoPartita.push_back(q.value(1).toLongLong());
            s.SecondiDiGioco += q.value(2).toLongLong() / 1000;
        }
    }
    return s;
}
