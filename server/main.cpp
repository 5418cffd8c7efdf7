// quadrivo-server: the leaderboard and news server of Quadrivo.

#include "Archivio.h"
#include "GuardiaConnessioni.h"
#include "Opzioni.h"
#include "RecordNotifiche.h"
#include "ServerQuadrivo.h"
#include "ValidazioneInvio.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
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

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quadrivo-server"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUADRIVO_VERSIONE));

    OpzioniServer opzioni;
    QString errore;
    if (!LeggiOpzioni(QCoreApplication::arguments(), opzioni, &errore))
        return Errore(errore, 2);
    const std::unique_ptr<Archivio> archivio = Archivio::Apri(opzioni.Database, &errore);
    if (!archivio)
        return Errore(errore, 1);
    if (opzioni.AggiungiNotifica)
        return AggiungiNotifica(*archivio, opzioni);

    ServerQuadrivo server(*archivio);
    auto* ascolto = new GuardiaConnessioni(&server);
    if (!ascolto->listen(opzioni.Indirizzo, opzioni.Porta))
        return Errore(QStringLiteral("cannot listen on %1:%2")
                          .arg(opzioni.Indirizzo.toString())
                          .arg(opzioni.Porta),
                      1);
    server.bind(ascolto);
    const quint16 porta = ascolto->serverPort();
    const QString indirizzo = opzioni.Indirizzo.protocol() == QAbstractSocket::IPv6Protocol
                                  ? QStringLiteral("[%1]").arg(opzioni.Indirizzo.toString())
                                  : opzioni.Indirizzo.toString();
    std::printf("listening on %s:%u\n", qPrintable(indirizzo), static_cast<unsigned>(porta));
    std::fflush(stdout);
    UscitaOrdinata(app);
    return QCoreApplication::exec();
}
