// quadrivo-server: the leaderboard and news server of Quadrivo.

#include "Archivio.h"
#include "GuardiaConnessioni.h"
#include "LavoriDatabase.h"
#include "Opzioni.h"
#include "RecordNotifiche.h"
#include "Registro.h"
#include "ServerQuadrivo.h"
#include "ValidazioneInvio.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int CanaleSegnali[2] = {-1, -1};

void SuSegnale(int) {
    const char c = 1;
    [[maybe_unused]] const ssize_t scritti = ::write(CanaleSegnali[1], &c, 1);
}

// SIGTERM and SIGINT end the event loop, so the database is closed properly on the way out.
void UscitaOrdinata(QCoreApplication& app) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, CanaleSegnali) != 0)
        return;
    auto* notifica = new QSocketNotifier(CanaleSegnali[0], QSocketNotifier::Read, &app);
    QObject::connect(notifica, &QSocketNotifier::activated, &app, [&app] {
        char c;
        [[maybe_unused]] const ssize_t letti = ::read(CanaleSegnali[0], &c, 1);
        app.quit();
    });
    struct sigaction azione {};
    azione.sa_handler = SuSegnale;
    sigemptyset(&azione.sa_mask);
    azione.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &azione, nullptr);
    sigaction(SIGINT, &azione, nullptr);
}

int Errore(const QString& testo, int codice) {
    std::fprintf(stderr, "quadrivo-server: %s\n", qPrintable(testo));
    return codice;
}

int AggiungiNotifica(Archivio& archivio, const OpzioniServer& opzioni) {
    QString difetto = DifettoTestoNotifica(opzioni.TestoNotifica);
    if (opzioni.GiocoNotifica.isEmpty() || opzioni.GiocoNotifica.size() > LunghezzaMassimaGioco)
        difetto = QStringLiteral("--game: 1 to %1 characters").arg(LunghezzaMassimaGioco);
    if (opzioni.VersioneNotifica.size() > LunghezzaMassimaCampo)
        difetto = QStringLiteral("--for-version: at most %1 characters").arg(LunghezzaMassimaCampo);
    if (!difetto.isEmpty())
        return Errore(difetto, 2);
    qint32 numero = 0;
    if (!archivio.AggiungiNotifica(opzioni.GiocoNotifica, opzioni.VersioneNotifica,
                                   opzioni.TestoNotifica, &numero))
        return Errore(QStringLiteral("cannot store the notification: ") + archivio.UltimoErrore(),
                      1);
    std::printf("notification %d added\n", numero);
    return 0;
}

// Raises the descriptor limit as far as allowed and keeps the connection cap below it, with
// room for the database, the log and the listening socket: at the cap the server stops
// accepting, so accept() never meets a table with no descriptor left.
void AdattaDescrittori(LimitiServer& limiti) {
    struct rlimit limite {};
    if (::getrlimit(RLIMIT_NOFILE, &limite) != 0)
        return;
    if (limite.rlim_cur < limite.rlim_max) {
        limite.rlim_cur = limite.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limite);
        ::getrlimit(RLIMIT_NOFILE, &limite);
    }
    if (limite.rlim_cur == RLIM_INFINITY)
        return;
    const qint64 disponibili = static_cast<qint64>(limite.rlim_cur) - Limiti::DescrittoriDiRiserva;
    if (limiti.Connessioni > disponibili) {
        limiti.Connessioni = static_cast<int>(qMax<qint64>(1, disponibili));
        ScriviNota(QStringLiteral("only %1 descriptors: at most %2 connections")
                       .arg(static_cast<qint64>(limite.rlim_cur))
                       .arg(limiti.Connessioni));
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quadrivo-server"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUADRIVO_VERSIONE));

    InstradaMessaggiQt();

    OpzioniServer opzioni;
    QString errore;
    if (!LeggiOpzioni(QCoreApplication::arguments(), opzioni, &errore))
        return Errore(errore, 2);
    Archivio::Impostazioni impostazioni;
    impostazioni.Crea = opzioni.Crea;
    impostazioni.AttesaMs = opzioni.Limiti.AttesaDatabaseMs;
    QList<ListaLetta> liste;
    bool raggiungibile = true;
    {
        // Checked here, so a wrong address or a missing file stops the program at once; the
        // database threads open their own connections.
        impostazioni.ConnettiSubito = false;
        const std::unique_ptr<Archivio> archivio =
            Archivio::Apri(opzioni.Database, impostazioni, &errore);
        if (!archivio)
            return Errore(errore, 1);
        raggiungibile = archivio->Collega();
        if (opzioni.AggiungiNotifica)
            return raggiungibile ? AggiungiNotifica(*archivio, opzioni)
                                 : Errore(archivio->UltimoErrore(), 1);
        // A PostgreSQL server elsewhere may come up after this one, or be restarting: serve
        // anyway and keep trying in the background. SQLite is a file here: its failure is not
        // going to mend itself.
        if (!raggiungibile && !archivio->PostgreSqlUsato())
            return Errore(archivio->UltimoErrore(), 1);
        if (raggiungibile)
            liste = LeggiListe(*archivio, opzioni.Limiti.Giochi, 0);
        else
            ScriviNota(QStringLiteral("database unreachable at start, trying again in the "
                                      "background; meanwhile lists, submissions and news get "
                                      "503: ") +
                       archivio->UltimoErrore());
    }
    impostazioni.Crea = false;
    AdattaDescrittori(opzioni.Limiti);

    ServerQuadrivo server(opzioni.Database, impostazioni, opzioni.Limiti, liste, raggiungibile);
    auto* ascolto = new GuardiaConnessioni(opzioni.Limiti);
    if (!ascolto->listen(opzioni.Indirizzo, opzioni.Porta))
        return Errore(QStringLiteral("cannot listen on %1:%2")
                          .arg(opzioni.Indirizzo.toString())
                          .arg(opzioni.Porta),
                      1);
    if (!opzioni.Proxy.isNull()) {
        ascolto->FidatiDi(opzioni.Proxy);
        server.FidatiDi(opzioni.Proxy);
    }
    server.bind(ascolto);
    ascolto->DopoIlLegame();
    const quint16 porta = ascolto->serverPort();
    const QString indirizzo = opzioni.Indirizzo.protocol() == QAbstractSocket::IPv6Protocol
                                  ? QStringLiteral("[%1]").arg(opzioni.Indirizzo.toString())
                                  : opzioni.Indirizzo.toString();
    std::printf("listening on %s:%u\n", qPrintable(indirizzo), static_cast<unsigned>(porta));
    std::fflush(stdout);
    UscitaOrdinata(app);
    const int esito = QCoreApplication::exec();
    SvuotaRegistro();
    return esito;
}
