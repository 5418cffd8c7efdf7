// What the bank reads from the history: an account's statistics, its matches and one
// match's hands. Each is a handful of queries on the indexes the archive makes.

#include "history/ArchivioStorico.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

namespace {

// A query bound to one account: its file name and its holder. Matches recorded before the
// history knew holders (an empty one) count as the account's of that file name, so an
// earlier history is never lost from sight.
QSqlQuery PerConto(const QString& connessione, const QString& sql, const DatiConto& conto) {
    QSqlQuery q(QSqlDatabase::database(connessione, false));
    q.prepare(sql);
    q.addBindValue(conto.NomeFile.toUpper());
    q.addBindValue(ArchivioStorico::Titolare(conto));
    return q;
}

} // namespace

StatisticheConto ArchivioStorico::Statistiche(const DatiConto& conto) const {
    StatisticheConto s;
    if (!Aperto())
        return s;
    // One row a match, its hands' figures kept in it. A match left without its end written
    // (the program stopped) counts as played, with its hands, but no result and no time.
    QSqlQuery q = PerConto(connessione,
                           QStringLiteral("SELECT risultato, saldo, fine - inizio, mani, vinte, "
                                          "confronti, confronti_vinti, piatto_massimo, "
                                          "miglior_punteggio FROM partite WHERE conto = ? AND "
                                          "titolare IN (?, '') ORDER BY inizio, id"),
                           conto);
    if (q.exec()) {
        while (q.next()) {
            ++s.Partite;
            s.Mani += q.value(3).toLongLong();
            s.ManiVinte += q.value(4).toLongLong();
            s.Confronti += q.value(5).toLongLong();
            s.ConfrontiVinti += q.value(6).toLongLong();
            s.PiattoMassimo = std::max<int64_t>(s.PiattoMassimo, q.value(7).toLongLong());
            s.MigliorPunteggio = std::max(s.MigliorPunteggio, q.value(8).toInt());
            if (q.value(0).isNull())
                continue;
            const int64_t r = q.value(0).toLongLong();
            (r > 0 ? s.Vinti : s.Persi) += r > 0 ? r : -r;
            s.SaldoDopoPartita.push_back(q.value(1).toLongLong());
            s.SecondiDiGioco += q.value(2).toLongLong() / 1000;
        }
    }
    if (s.MigliorPunteggio >= 0) {
        q = PerConto(
            connessione,
            QStringLiteral("SELECT m.mano_umano, m.carte_umano FROM partite p JOIN mani m ON "
                           "m.partita = p.id WHERE p.conto = ? AND p.titolare IN (?, '') "
                           "AND m.punteggio = ? LIMIT 1"),
            conto);
        q.addBindValue(s.MigliorPunteggio);
        if (q.exec() && q.next()) {
            s.MigliorMano = q.value(0).toString();
            s.MigliorCarte = q.value(1).toString();
        }
    }
    return s;
}

bool ArchivioStorico::HaStorico(const DatiConto& conto) const {
    if (!Aperto())
        return false;
    QSqlQuery q = PerConto(
        connessione,
        QStringLiteral("SELECT 1 FROM partite WHERE conto = ? AND titolare IN (?, '') LIMIT 1"),
        conto);
    return q.exec() && q.next();
}

std::vector<PartitaStorica> ArchivioStorico::Partite(const DatiConto& conto) const {
    std::vector<PartitaStorica> partite;
    if (!Aperto())
        return partite;
    QSqlQuery q =
        PerConto(connessione,
                 QStringLiteral("SELECT id, inizio, fine, risultato, saldo, mani FROM partite "
                                "WHERE conto = ? AND titolare IN (?, '') ORDER BY inizio, id"),
                 conto);
    if (!q.exec())
        return partite;
    while (q.next()) {
        PartitaStorica p;
        p.Id = q.value(0).toLongLong();
        p.InizioMs = q.value(1).toLongLong();
        p.Chiusa = !q.value(3).isNull();
        p.FineMs = p.Chiusa ? q.value(2).toLongLong() : 0;
        p.Risultato = q.value(3).toLongLong();
        p.Saldo = q.value(4).toLongLong();
        p.Mani = q.value(5).toInt();
        partite.push_back(p);
    }
    return partite;
}

std::vector<ManoStorica> ArchivioStorico::Mani(int64_t partita) const {
    std::vector<ManoStorica> mani;
    if (!Aperto())
        return mani;
    QSqlQuery q(QSqlDatabase::database(connessione, false));
    q.prepare(QStringLiteral("SELECT numero, righe, carte_umano, carte_mostrate, punteggio, "
                             "mano_umano, differenza, piatto_vinto, vinta, al_confronto, "
                             "confronto FROM mani WHERE partita = ? ORDER BY numero"));
    q.addBindValue(QVariant::fromValue<qlonglong>(partita));
    if (!q.exec())
        return mani;
    while (q.next()) {
        ManoStorica m;
        m.Numero = q.value(0).toInt();
        m.Righe = q.value(1).toString().split(QLatin1Char('\n'));
        m.CarteUmano = q.value(2).toString();
        m.CarteMostrate = q.value(3).toString();
        m.PunteggioUmano = q.value(4).toInt();
        m.ManoUmano = q.value(5).toString();
        m.Differenza = q.value(6).toLongLong();
        m.PiattoVinto = q.value(7).toLongLong();
        m.Vinta = q.value(8).toBool();
        m.AlConfronto = q.value(9).toBool();
        m.Confronto = q.value(10).toBool();
        mani.push_back(std::move(m));
    }
    return mani;
}
