#include "GuardiaConnessioni.h"

#include "LimitiIndirizzi.h"
#include "Registro.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace {

QByteArray RispostaDiChiusura(int stato, const QByteArray& motivo, const QByteArray& corpo) {
    return "HTTP/1.1 " + QByteArray::number(stato) + ' ' + motivo +
           "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
           QByteArray::number(corpo.size()) + "\r\nConnection: close\r\n\r\n" + corpo;
}

// Reads the stream of requests as it arrives, byte by byte once, to know where each one
// starts and ends: the HTTP layer says nothing of a request until it is whole.
class StatoConnessione : public QObject {
  public:
    StatoConnessione(QTcpSocket* socket, const LimitiServer& limiti)
        : QObject(socket), Socket(socket), Limiti(limiti) {
        Testa.setSingleShot(true);
        Inattivita.setSingleShot(true);
        connect(&Testa, &QTimer::timeout, this,
                [this] { Rifiuta(408, "Request Timeout", "request too slow"); });
        connect(&Inattivita, &QTimer::timeout, Socket, &QTcpSocket::abort);
        Inattivita.start(Limiti.InattivitaMs);
    }

    // Before the HTTP layer reads: the bytes not seen yet are the buffer beyond what was
    // left in it after the last pass.
    void PrimaDellaLettura() {
        const qint64 disponibili = Socket->bytesAvailable();
        const qint64 nuovi = disponibili - Rimasti;
        Rimasti = disponibili;
        if (nuovi <= 0 || Chiuso)
            return;
        const QByteArray dati = Socket->peek(disponibili).right(nuovi);
        Esamina(dati);
    }
    void DopoLaLettura() { Rimasti = Socket->bytesAvailable(); }
    void Scritti() {
        if (!InRichiesta)
            Inattivita.start(Limiti.InattivitaMs);
    }

    QList<bool> ChiudiDopo;

  private:
    void Esamina(const QByteArray& dati) {
        for (qsizetype i = 0; i < dati.size() && !Chiuso;) {
            if (!InRichiesta) {
                // Line breaks between requests, as some clients send, start nothing.
                if (dati[i] == '\r' || dati[i] == '\n') {
                    ++i;
                    continue;
                }
                InRichiesta = true;
                Byte = 0;
                Intestazione.clear();
                Testa.start(Limiti.TestaMs);
                Inattivita.stop();
            }
            if (CorpoRestante > 0) {
                const qint64 presi = qMin<qint64>(CorpoRestante, dati.size() - i);
                CorpoRestante -= presi;
                Byte += presi;
                i += presi;
            } else {
                // Up to the blank line that ends the head, or all of it while the head goes on.
                const qsizetype vecchi = Intestazione.size();
                Intestazione.append(dati.constData() + i, dati.size() - i);
                const qsizetype fine =
                    Intestazione.indexOf("\r\n\r\n", qMax<qsizetype>(0, vecchi - 3));
                const qsizetype presi = fine < 0 ? dati.size() - i : fine + 4 - vecchi;
                if (fine >= 0)
                    Intestazione.truncate(fine + 4);
                Byte += presi;
                i += presi;
                if (fine >= 0 && Byte <= Limiti.Richiesta)
                    FineTesta();
            }
            if (Byte > Limiti.Richiesta) {
                Rifiuta(413, "Request Entity Too Large", "request too large");
                return;
            }
            if (Intestazione.endsWith("\r\n\r\n") && CorpoRestante == 0)
                FineRichiesta();
        }
    }

    void FineTesta() {
        const QList<QByteArray> righe = Intestazione.split('\n');
        const bool http10 = righe.value(0).trimmed().endsWith("HTTP/1.0");
        bool vivo = !http10, lunghezzaIgnota = false;
        for (qsizetype r = 1; r < righe.size(); ++r) {
            const QByteArray riga = righe[r].trimmed();
            const qsizetype duePunti = riga.indexOf(':');
            if (duePunti < 0)
                continue;
            const QByteArray nome = riga.first(duePunti).trimmed().toLower();
            const QByteArray valore = riga.sliced(duePunti + 1).trimmed().toLower();
            if (nome == "connection") {
                if (valore.contains("close"))
                    vivo = false;
                else if (valore.contains("keep-alive"))
                    vivo = true;
            } else if (nome == "content-length") {
                bool ok = false;
                CorpoRestante = valore.toLongLong(&ok);
                if (!ok || CorpoRestante < 0)
                    lunghezzaIgnota = true;
            } else if (nome == "transfer-encoding") {
                lunghezzaIgnota = true;
            }
        }
        // A body whose end cannot be told here: the answer is the last on this connection.
        if (lunghezzaIgnota) {
            CorpoRestante = Limiti.Richiesta + 1;
            vivo = false;
        }
        ChiudiDopo.append(!vivo);
    }

    void FineRichiesta() {
        InRichiesta = false;
        Intestazione.clear();
        Testa.stop();
        Inattivita.start(Limiti.InattivitaMs);
    }

    void Rifiuta(int stato, const QByteArray& motivo, const QByteArray& nota) {
        Chiuso = true;
        Testa.stop();
        // From here on nothing else reads this socket: the partial request is dropped.
        QObject::disconnect(Socket, &QIODevice::readyRead, nullptr, nullptr);
        Socket->readAll();
        const QByteArray corpo = nota + '\n';
        Socket->write(RispostaDiChiusura(stato, motivo, corpo));
        Socket->disconnectFromHost();
        VoceRegistro voce;
        voce.Peer = Socket->peerAddress();
        voce.Metodo = "-";
        voce.Percorso = "-";
        voce.Stato = stato;
        voce.Byte = corpo.size();
        voce.Nota = QString::fromLatin1(nota) + QStringLiteral(", connection closed");
        ScriviRegistro(voce);
    }

    QTcpSocket* Socket;
    const LimitiServer& Limiti;
    QTimer Testa, Inattivita;
    qint64 Rimasti = 0;
    bool InRichiesta = false, Chiuso = false;
    QByteArray Intestazione;
    qint64 CorpoRestante = 0;
    qint64 Byte = 0;
};

StatoConnessione* Stato(QTcpSocket* socket) {
    return static_cast<StatoConnessione*>(
        socket->findChild<QObject*>(QStringLiteral("quadrivo-stato"), Qt::FindDirectChildrenOnly));
}

} // namespace

GuardiaConnessioni::GuardiaConnessioni(const LimitiServer& limiti, QObject* parent)
    : QTcpServer(parent), Limiti(limiti) {
    // Out of descriptors (or memory), accept() fails at once every time it is tried: wait a
    // little instead of trying again in a loop.
    connect(this, &QTcpServer::acceptError, this, [this](QAbstractSocket::SocketError) {
        pauseAccepting();
        QTimer::singleShot(200, this, [this] { RiprendiSeC_ePosto(); });
    });
}

void GuardiaConnessioni::RiprendiSeC_ePosto() {
    if (Aperte < Limiti.Connessioni)
        resumeAccepting();
}

void GuardiaConnessioni::incomingConnection(qintptr descrittore) {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descrittore)) {
        delete socket;
        return;
    }
    const QHostAddress peer = socket->peerAddress();
    const QString chiave = ChiaveIndirizzo(peer);
    const bool limitato = Limiti.ConnessioniPerIndirizzo > 0 && peer != Proxy;
    if (limitato && PerIndirizzo.value(chiave) >= Limiti.ConnessioniPerIndirizzo) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    ++Aperte;
    if (limitato)
        ++PerIndirizzo[chiave];
    if (Aperte >= Limiti.Connessioni)
        pauseAccepting();
    // Counted once, whichever comes first; a closed connection is freed at once.
    auto contata = std::make_shared<bool>(true);
    const auto chiusa = [this, contata, chiave, limitato] {
        if (*contata) {
            *contata = false;
            Chiusa(limitato ? chiave : QString());
        }
    };
    connect(socket, &QObject::destroyed, this, chiusa);
    connect(socket, &QAbstractSocket::disconnected, this, chiusa);
    connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);

    auto* stato = new StatoConnessione(socket, Limiti);
    stato->setObjectName(QStringLiteral("quadrivo-stato"));
    // Connected before the HTTP layer's own handler, so it sees every chunk first.
    connect(socket, &QIODevice::readyRead, stato, &StatoConnessione::PrimaDellaLettura);
    connect(socket, &QIODevice::bytesWritten, stato, &StatoConnessione::Scritti);
    Nuove.append(socket);
    addPendingConnection(socket);
}

void GuardiaConnessioni::DopoIlLegame() {
    // Connected after the HTTP layer's handler of newConnection, so the sockets have theirs.
    connect(this, &QTcpServer::newConnection, this, [this] {
        for (const QPointer<QTcpSocket>& socket : std::exchange(Nuove, {})) {
            if (auto* stato = socket ? Stato(socket) : nullptr)
                connect(socket, &QIODevice::readyRead, stato, &StatoConnessione::DopoLaLettura);
        }
    });
}

bool GuardiaConnessioni::ChiudiDopoRisposta(QTcpSocket* socket) {
    StatoConnessione* stato = Stato(socket);
    if (!stato || stato->ChiudiDopo.isEmpty())
        return false;
    return stato->ChiudiDopo.takeFirst();
}

void GuardiaConnessioni::Chiusa(const QString& chiave) {
    --Aperte;
    if (!chiave.isEmpty()) {
        auto voce = PerIndirizzo.find(chiave);
        if (voce != PerIndirizzo.end() && --*voce <= 0)
            PerIndirizzo.erase(voce);
    }
    RiprendiSeC_ePosto();
}
