/*
 * Runs the server binary as a child process and lets a test talk to it. Avvia passes "--port 0"
 * and reads the real port from the "listening on" line; it must succeed before Chiedi or
 * ChiediGrezzo, which both use that port. Standard error is gathered into Errori the whole time.
 * Each wait goes through Aspetta, a nested event loop bounded by AttesaMs. Comando runs a separate
 * one-shot process on the same database, and Ferma stops the server.
 */
#include "ServerDiProva.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>

#include <sys/resource.h>

namespace {
// Generous: the sanitizer build starts and answers several times slower.
constexpr int AttesaMs = 20'000;

// Runs a nested event loop until `segnale` of `oggetto` fires or the time runs out.
template <typename Oggetto, typename Segnale>
bool Aspetta(Oggetto* oggetto, Segnale segnale, const std::function<bool()>& fatto) {
    // The condition may already hold before the loop starts, and the signal that made it true
    // would not fire again.
    if (fatto())
        return true;
    QEventLoop ciclo;
    QTimer scadenza;
    scadenza.setSingleShot(true);
    QObject::connect(&scadenza, &QTimer::timeout, &ciclo, &QEventLoop::quit);
    QObject::connect(oggetto, segnale, &ciclo, [&] {
        if (fatto())
            ciclo.quit();
    });
    scadenza.start(AttesaMs);
    ciclo.exec();
    // Rechecked here so that a timeout returns false.
    return fatto();
}
} // namespace

ServerDiProva::~ServerDiProva() {
    if (Processo.state() != QProcess::NotRunning)
        Ferma();
}

bool ServerDiProva::Avvia(QString* errore) {
    Processo.setProgram(QStringLiteral(QUADRIVO_SERVER));
    Processo.setArguments(QStringList{QStringLiteral("--port"), QStringLiteral("0"),
                                      QStringLiteral("--database"), Database,
                                      QStringLiteral("--create")} +
                          Argomenti);
    // Drained as it comes, or a chatty server would block on a full pipe.
    QObject::disconnect(&Processo, &QProcess::readyReadStandardError, nullptr, nullptr);
    // Avvia first removes any earlier connection of this signal, so calling it again does not
    // append each chunk twice.
    QObject::connect(&Processo, &QProcess::readyReadStandardError,
                     [this] { Errori += Processo.readAllStandardError(); });
    // Copied by value because the modifier runs in the forked child; only the server gets the
    // limit.
    const int massimo = MassimoDescrittori;
    Processo.setChildProcessModifier([massimo] {
        if (massimo > 0) {
            const struct rlimit limite {
                static_cast<rlim_t>(massimo), static_cast<rlim_t>(massimo)
            };
            ::setrlimit(RLIMIT_NOFILE, &limite);
        }
    });
    Processo.start();
    QByteArray uscita;
    const QRegularExpression riga(QStringLiteral("^listening on 127\\.0\\.0\\.1:(\\d+)\\n"));
    QRegularExpressionMatch trovata;
    const bool pronto = Aspetta(&Processo, &QProcess::readyReadStandardOutput, [&] {
        uscita += Processo.readAllStandardOutput();
        trovata = riga.match(QString::fromUtf8(uscita));
        // An exited process also ends the wait, so a server that fails at startup is reported at
        // once.
        return trovata.hasMatch() || Processo.state() == QProcess::NotRunning;
    });
    if (!pronto || !trovata.hasMatch()) {
        *errore = QStringLiteral("the server did not start: ") + QString::fromUtf8(uscita) +
                  QString::fromUtf8(Errori + Processo.readAllStandardError());
        Processo.kill();
        Processo.waitForFinished(AttesaMs);
        return false;
    }
    PortaAscolto = static_cast<quint16>(trovata.captured(1).toUInt());
    return PortaAscolto != 0;
}

int ServerDiProva::Ferma() {
    Processo.terminate();
    if (!Processo.waitForFinished(AttesaMs)) {
        Processo.kill();
        Processo.waitForFinished(AttesaMs);
        return -1;
    }
    Errori += Processo.readAllStandardError();
    return Processo.exitStatus() == QProcess::NormalExit ? Processo.exitCode() : -1;
}

RispostaHttp ServerDiProva::Chiedi(const QByteArray& obiettivo) {
    QNetworkRequest richiesta(QUrl::fromEncoded(
        "http://127.0.0.1:" + QByteArray::number(PortaAscolto) + obiettivo, QUrl::StrictMode));
    richiesta.setTransferTimeout(AttesaMs);
    QNetworkReply* risposta = Rete.get(richiesta);
    Aspetta(risposta, &QNetworkReply::finished, [risposta] { return risposta->isFinished(); });
    RispostaHttp esito;
    // Without an HTTP answer the attribute is invalid and toInt gives 0, the "no answer" value.
    esito.Stato = risposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    esito.Corpo = risposta->readAll();
    risposta->deleteLater();
    return esito;
}

RispostaHttp ServerDiProva::ChiediGrezzo(const QByteArray& richiesta) {
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), PortaAscolto);
    QByteArray ricevuto;
    QObject::connect(&socket, &QIODevice::readyRead, [&] { ricevuto += socket.readAll(); });
    // The request is written only once connected; otherwise the next wait just sees the socket
    // unconnected.
    if (Aspetta(&socket, &QAbstractSocket::connected,
                [&] { return socket.state() == QAbstractSocket::ConnectedState; }))
        socket.write(richiesta);
    // Grezza sends "Connection: close", so the whole answer has arrived once the server closes the
    // socket.
    Aspetta(&socket, &QAbstractSocket::stateChanged,
            [&] { return socket.state() == QAbstractSocket::UnconnectedState; });
    // Picks up bytes that arrived after the last readyRead.
    ricevuto += socket.readAll();

    RispostaHttp esito;
    const QRegularExpression stato(QStringLiteral("^HTTP/1\\.1 (\\d{3}) "));
    // Twenty bytes cover a status line such as "HTTP/1.1 200 " (13 bytes).
    const QRegularExpressionMatch m = stato.match(QString::fromLatin1(ricevuto.left(20)));
    const qsizetype fineIntestazioni = ricevuto.indexOf("\r\n\r\n");
    if (m.hasMatch() && fineIntestazioni >= 0) {
        esito.Stato = m.captured(1).toInt();
        // The body begins after the blank line, four bytes past its start; when either check
        // fails, Stato stays 0.
        esito.Corpo = ricevuto.mid(fineIntestazioni + 4);
    }
    return esito;
}

int ServerDiProva::Comando(const QStringList& argomenti, QByteArray* uscita) const {
    QProcess comando;
    comando.start(QStringLiteral(QUADRIVO_SERVER),
                  QStringList{QStringLiteral("--database"), Database, QStringLiteral("--create")} +
                      argomenti);
    // A command that runs longer than AttesaMs is killed and reported as -1.
    if (!comando.waitForFinished(AttesaMs)) {
        comando.kill();
        comando.waitForFinished(AttesaMs);
        return -1;
    }
    if (uscita)
        *uscita = comando.readAllStandardOutput() + comando.readAllStandardError();
    return comando.exitStatus() == QProcess::NormalExit ? comando.exitCode() : -1;
}
