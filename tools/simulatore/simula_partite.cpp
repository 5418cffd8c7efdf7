// Plays whole matches headless and checks the table after every action.
// simula_partite --seed N --partite N [--da N] [--cartella DIR] [--storico FILE] [--conto NOME]

#include "SimulatorePartite.h"
#include "game/Tavolo.h"
#include "history/ArchivioStorico.h"
#include "history/RegistratoreStorico.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <memory>

// Reads the run's seed, match count and starting match from the command line, hands them to
// SimulaPartite, then prints totals, rates and path counters, exiting 0 on success, 1 when a check
// broke a rule and 2 on bad input or an unopenable history. With --storico, a recorder is rebuilt
// at each match start and fed every event, against a made-up clock that advances one evening per
// match and some tens of seconds per hand. Account files go to the given folder, or else to a
// temporary one that is removed when main returns.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Partite simulate a tutta velocità."));
    parser.addHelpOption();
    const QCommandLineOption seme(QStringLiteral("seed"), QStringLiteral("Seme della serie."),
                                  QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption partite(QStringLiteral("partite"),
                                     QStringLiteral("Numero di partite."), QStringLiteral("N"),
                                     QStringLiteral("1000"));
    const QCommandLineOption da(QStringLiteral("da"),
                                QStringLiteral("Prima partita della serie (per rigiocarne una)."),
                                QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption cartella(
        QStringLiteral("cartella"),
        QStringLiteral("Cartella del conto (predefinita: una temporanea)."), QStringLiteral("DIR"));
    const QCommandLineOption storico(
        QStringLiteral("storico"),
        QStringLiteral("Registra ogni mano in questo archivio, come al tavolo."),
        QStringLiteral("FILE"));
    const QCommandLineOption conto(
        QStringLiteral("conto"),
        QStringLiteral("Nome del file del conto (intestato a Mario Rossi dal 01/02/2020)."),
        QStringLiteral("NOME"), QStringLiteral("simulazione"));
    parser.addOptions({seme, partite, da, cartella, storico, conto});
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    bool ok1 = false, ok2 = false, ok3 = false;
    const uint32_t s = parser.value(seme).toUInt(&ok1);
    const qint64 n = parser.value(partite).toLongLong(&ok2);
    const qint64 prima = parser.value(da).toLongLong(&ok3);
    // A failed parse or a negative count or start stops the run before any match is played.
    if (!ok1 || !ok2 || !ok3 || n < 0 || prima < 0) {
        err << "Valori non validi.\n";
        return 2;
    }

    // Every match ends by saving the account: a folder in memory keeps the run from
    // waiting on the disk.
    const QString memoria = QStringLiteral("/dev/shm");
    // The temporary folder is made even when --cartella is given; it lives until main returns, so
    // it outlasts every save SimulaPartite makes.
    QTemporaryDir temporanea((QFileInfo(memoria).isWritable() ? memoria : QDir::tempPath()) +
                             QStringLiteral("/quadrivo-XXXXXX"));
    const QString percorso = parser.isSet(cartella) ? parser.value(cartella) : temporanea.path();
    OpzioniSimulazione opzioni;
    opzioni.Seme = s;
    opzioni.Partite = n;
    opzioni.PrimaPartita = prima;
    opzioni.CartellaConti = percorso;
    opzioni.NomeConto = parser.value(conto);
    // With a history, each match gets the table's recorder, fed the same events.
    ArchivioStorico archivio;
    std::unique_ptr<RegistratoreStorico> registratore;
    if (parser.isSet(storico)) {
        if (!archivio.Apri(parser.value(storico))) {
            err << "Archivio non apribile.\n";
            return 2;
        }
        // The history's clock as if the matches were played at the table: one an evening
        // from the first of January 2026, about forty seconds a hand.
        int64_t orologio =
            QDateTime(QDate(2026, 1, 1), QTime(21, 0)).toMSecsSinceEpoch() - 86400000;
        int64_t serata = orologio;
        // Everything is captured by reference, so these locals must outlive SimulaPartite, which
        // they do since it returns before main ends.
        opzioni.AlEvento = [&](const Tavolo& t, const EventoGioco& ev) {
            if (ev.Tipo == TipoEvento::PartitaIniziata) {
                // The clock starts one day early, so the first match lands on the starting evening
                // and each later one a day after the last.
                serata += 86400000;
                orologio = serata;
                // Replacing the pointer destroys the previous match's recorder before the new one
                // takes over.
                registratore = std::make_unique<RegistratoreStorico>(t, archivio);
                // Adesso reads orologio by reference, so the advances made at each hand show in
                // what the recorder stamps.
                registratore->Adesso = [&orologio] { return orologio; };
            }
            // Each hand adds 30 to 50 seconds; hand 3 gives 3 × 7919 = 23757, remainder 3757, so
            // 33757 ms.
            if (ev.Tipo == TipoEvento::ManoIniziata)
                orologio += 30000 + (ev.Numero * 7919) % 20000;
            // Events arriving before the first match start are dropped because no recorder exists
            // yet.
            if (registratore)
                registratore->Evento(ev);
        };
    }
    const EsitoSimulazione e = SimulaPartite(opzioni);

    // A zero elapsed time prints a rate of 0 instead of dividing by zero.
    const auto alSecondo = [](int64_t quanti, double secondi) {
        return QString::number(secondi > 0 ? static_cast<double>(quanti) / secondi : 0.0, 'f', 0);
    };
    out << "Partite " << e.Partite << ", mani " << e.Mani << ", azioni " << e.Azioni << "\n";
    out << "Tempo reale " << QString::number(e.Secondi, 'f', 2)
        << " s: " << alSecondo(e.Mani, e.Secondi) << " mani/s, " << alSecondo(e.Azioni, e.Secondi)
        << " azioni/s\n";
    out << "Tempo di CPU " << QString::number(e.SecondiCpu, 'f', 2)
        << " s: " << alSecondo(e.Mani, e.SecondiCpu) << " mani/s, "
        << alSecondo(e.Azioni, e.SecondiCpu) << " azioni/s\n";
    out << "Abbandoni " << e.Abbandoni << " (senza soldi " << e.AbbandoniSenzaSoldi
        << "), partite finite per mancanza di soldi " << e.FiniteSenzaSoldi
        << ", posti esclusi all'invito " << e.PostiEsclusi << ", mani a piatto riportato "
        << e.PiattiRiportati << ", confronti " << e.Confronti << ", divisioni " << e.Divisioni
        << ", cambi dell'umano " << e.CambiUmani << ", comandi rifiutati " << e.RifiutiUmani
        << ", importi richiesti di nuovo " << e.ImportiRifiutati << "\n";
    // The summary is pushed out before any failure report, so the counts appear even when the run
    // stops at a broken rule.
    out.flush();
    if (!e.Riuscita) {
        err << "GUASTO: " << e.Guasto << "\n";
        return 1;
    }
    return 0;
}
