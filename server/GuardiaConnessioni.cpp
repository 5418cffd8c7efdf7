#include "GuardiaConnessioni.h"

#include "Registro.h"

#include <QTcpSocket>
#include <QTimer>
#include <memory>

namespace {

// Written straight to the socket: the HTTP layer never sees a request this large.
const char RispostaTroppoGrande[] = "HTTP/1.1 413 Request Entity Too Large\r\n"
                                    "Content-Type: text/plain; charset=utf-8\r\n"
                                    "Content-Length: 18\r\n"
                                    "Connection: close\r\n\r\n"
                                    "request too large\n";

void Rifiuta(QTcpSocket* socket) {
    // From here on nothing else reads this socket: the partial request is dropped.
    QObject::disconnect(socket, &QIODevice::readyRead, nullptr, nullptr);
    socket->readAll();
    socket->write(RispostaTroppoGrande, sizeof RispostaTroppoGrande - 1);
    socket->disconnectFromHost();
    VoceRegistro voce;
    voce.Peer = socket->peerAddress();
    voce.Metodo = "-";
    voce.Percorso = "-";
    voce.Stato = 413;
    voce.Byte = 18;
    voce.Nota = QStringLiteral("request too large, connection closed");
    ScriviRegistro(voce);
}

} // namespace

void GuardiaConnessioni::incomingConnection(qintptr descrittore) {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descrittore)) {
        delete socket;
        return;
    }
    if (Aperte >= MassimoConnessioni) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    ++Aperte;
    // Counted once, whichever comes first; a closed connection is freed at once.
    auto contata = std::make_shared<bool>(true);
    const auto chiusa = [this, contata] {
        if (*contata) {
            *contata = false;
            --Aperte;
        }
    };
    connect(socket, &QObject::destroyed, this, chiusa);
    connect(socket, &QAbstractSocket::disconnected, this, chiusa);
    connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);

    auto* inattivita = new QTimer(socket);
    inattivita->setSingleShot(true);
    inattivita->start(MassimoInattivitaMs);
    connect(inattivita, &QTimer::timeout, socket, &QTcpSocket::abort);

    // Bytes received since the last answer went out. Connected before the HTTP layer's own
    // handler, so it sees every chunk before that handler reads it.
    auto ricevuti = std::make_shared<qint64>(0);
    connect(socket, &QIODevice::readyRead, socket, [socket, inattivita, ricevuti] {
        inattivita->start(MassimoInattivitaMs);
        *ricevuti += socket->bytesAvailable();
        if (*ricevuti > MassimoRichiesta)
            Rifiuta(socket);
    });
    connect(socket, &QIODevice::bytesWritten, socket, [inattivita, ricevuti] {
        inattivita->start(MassimoInattivitaMs);
        *ricevuti = 0;
    });
    addPendingConnection(socket);
}
