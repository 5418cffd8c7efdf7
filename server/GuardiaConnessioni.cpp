#include "GuardiaConnessioni.h"

#include "LimitiIndirizzi.h"
#include "Registro.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

QByteArray RispostaDiChiusura(int stato, const QByteArray& motivo, const QByteArray& corpo) {
    return "HTTP/1.1 " + QByteArray::number(stato) + ' ' + motivo +
           "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
           QByteArray::number(corpo.size()) + "\r\nConnection: close\r\n\r\n" + corpo;
}

// Whether the header value holds the word, in any case ("Keep-Alive, close").
bool ContieneParola(QByteArrayView valore, QByteArrayView parola) {
    for (qsizetype i = 0; i + parola.size() <= valore.size(); ++i)
        if (valore.sliced(i, parola.size()).compare(parola, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

// Reads the stream of requests as it arrives, byte by byte once, to know where each one
// starts and ends: the HTTP layer says nothing of a request until it is whole. Its deadlines
// are times on the guard's clock, which the guard's round checks.
class StatoConnessione : public QObject {
  public:
    StatoConnessione(QTcpSocket* socket, GuardiaConnessioni* guardia)
        : QObject(socket), Socket(socket), Guardia(guardia), Limiti(guardia->Limiti) {
        UltimaAttivita = Guardia->Orologio.elapsed();
        Guardia->Stati.insert(this);
    }
    ~StatoConnessione() override {
        if (Guardia)
            Guardia->Stati.remove(this);
    }
    // The guard goes first (its sockets are deleted after its members).
    void Stacca() { Guardia = nullptr; }

    // Before the HTTP layer reads: the bytes not seen yet are the buffer beyond what was
    // left in it after the last pass.
    void PrimaDellaLettura() {
        const qint64 disponibili = Socket->bytesAvailable();
        const qint64 nuovi = disponibili - Rimasti;
        Rimasti = disponibili;
        if (nuovi <= 0 || Chiuso)
            return;
        Lettura.resize(disponibili);
        Socket->peek(Lettura.data(), disponibili);
        Esamina(QByteArrayView(Lettura).last(nuovi));
    }
    void DopoLaLettura() { Rimasti = Socket->bytesAvailable(); }
    void Scritti() { UltimaAttivita = Guardia->Orologio.elapsed(); }

    // From the guard's round: a request past its deadline gets 408, an idle connection is
    // dropped.
    void Controlla(qint64 adesso) {
        if (Chiuso)
            return;
        if (InRichiesta) {
            if (adesso - InizioRichiesta >= Limiti.TestaMs)
                Rifiuta(408, "Request Timeout", "request too slow");
        } else if (adesso - UltimaAttivita >= Limiti.InattivitaMs) {
            Chiuso = true;
            Socket->abort();
        }
    }

    QList<bool> ChiudiDopo;

  private:
    void Esamina(QByteArrayView dati) {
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
                InizioRichiesta = Guardia->Orologio.elapsed();
            }
            if (CorpoRestante > 0) {
                const qint64 presi = qMin<qint64>(CorpoRestante, dati.size() - i);
                CorpoRestante -= presi;
                Byte += presi;
                i += presi;
            } else {
                // Up to the blank line that ends the head, or all of it while the head goes on.
                const qsizetype vecchi = Intestazione.size();
                Intestazione.append(dati.sliced(i));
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
        const QByteArrayView testa(Intestazione);
        qsizetype inizio = testa.indexOf('\n');
        const bool http10 = testa.first(inizio).trimmed().endsWith("HTTP/1.0");
        bool vivo = !http10, lunghezzaIgnota = false;
        while (++inizio < testa.size()) {
            qsizetype fine = testa.indexOf('\n', inizio);
            if (fine < 0)
                fine = testa.size();
            const QByteArrayView riga = testa.sliced(inizio, fine - inizio);
            inizio = fine;
            const qsizetype duePunti = riga.indexOf(':');
            if (duePunti < 0)
                continue;
            const QByteArrayView nome = riga.first(duePunti).trimmed();
            const QByteArrayView valore = riga.sliced(duePunti + 1).trimmed();
            if (nome.compare("connection", Qt::CaseInsensitive) == 0) {
                if (ContieneParola(valore, "close"))
                    vivo = false;
                else if (ContieneParola(valore, "keep-alive"))
                    vivo = true;
            } else if (nome.compare("content-length", Qt::CaseInsensitive) == 0) {
                bool ok = false;
                CorpoRestante = valore.toLongLong(&ok);
                if (!ok || CorpoRestante < 0)
                    lunghezzaIgnota = true;
            } else if (nome.compare("transfer-encoding", Qt::CaseInsensitive) == 0) {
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
        UltimaAttivita = Guardia->Orologio.elapsed();
    }

    void Rifiuta(int stato, const QByteArray& motivo, const QByteArray& nota) {
        Chiuso = true;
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
    GuardiaConnessioni* Guardia;
    const LimitiServer& Limiti;
    qint64 InizioRichiesta = 0, UltimaAttivita = 0; // on the guard's clock, ms
    qint64 Rimasti = 0;
    bool InRichiesta = false, Chiuso = false;
    QByteArray Lettura, Intestazione;
    qint64 CorpoRestante = 0;
    qint64 Byte = 0;
};

namespace {

StatoConnessione* Stato(QTcpSocket* socket) {
    return static_cast<StatoConnessione*>(
        socket->findChild<QObject*>(QStringLiteral("quadrivo-stato"), Qt::FindDirectChildrenOnly));
}

} // namespace

GuardiaConnessioni::GuardiaConnessioni(const LimitiServer& limiti, QObject* parent)
    : QTcpServer(parent), Limiti(limiti) {
    // Out of descriptors (or memory), accept() fails at once every time it is tried: wait a
    // little instead of trying again in a loop.
    // Out of descriptors, accept() fails at once every time it is tried, and this Qt tries
    // again at once without a word: the guard pauses before that, while a few are still free,
    // and looks again a little later (or when a connection closes).
    Riprova.setSingleShot(true);
    Riprova.setInterval(200);
    connect(&Riprova, &QTimer::timeout, this, &GuardiaConnessioni::RiprendiSeC_ePosto);
    connect(this, &QTcpServer::acceptError, this, [this](QAbstractSocket::SocketError) {
        Sospendi();
        Riprova.start();
    });
    Orologio.start();
    // A tenth of the shorter deadline: a deadline is kept within a tenth of itself.
    Ronda.setInterval(qBound(10, qMin(Limiti.TestaMs, Limiti.InattivitaMs) / 10, 500));
    connect(&Ronda, &QTimer::timeout, this, &GuardiaConnessioni::Controlla);
}

GuardiaConnessioni::~GuardiaConnessioni() {
    for (StatoConnessione* stato : std::as_const(Stati))
        stato->Stacca();
}

void GuardiaConnessioni::Controlla() {
    const qint64 adesso = Orologio.elapsed();
    // A copy: a refused request may close its connection while the round goes on.
    for (const QPointer<StatoConnessione>& stato :
         QList<QPointer<StatoConnessione>>(Stati.cbegin(), Stati.cend()))
        if (stato)
            stato->Controlla(adesso);
    if (Stati.isEmpty())
        Ronda.stop();
}

// QTcpServer accepts everything in the kernel's queue in one go, whatever pauseAccepting
// says, until it holds its maximum of connections not yet taken: a maximum of none stops it.
void GuardiaConnessioni::Sospendi() {
    Sospeso = true;
    setMaxPendingConnections(0);
    pauseAccepting();
}

// primoLibero: the lowest descriptor number free, so all below it are taken.
bool GuardiaConnessioni::DescrittoriBastano(qintptr primoLibero) const {
    struct rlimit limite {};
    if (primoLibero < 0 || ::getrlimit(RLIMIT_NOFILE, &limite) != 0)
        return primoLibero >= 0;
    return limite.rlim_cur == RLIM_INFINITY ||
           static_cast<rlim_t>(primoLibero) + 1 + Limiti::DescrittoriLiberi < limite.rlim_cur;
}

void GuardiaConnessioni::RiprendiSeC_ePosto() {
    if (!Sospeso || Aperte >= Limiti.Connessioni)
        return;
    const int prova = ::fcntl(static_cast<int>(socketDescriptor()), F_DUPFD_CLOEXEC, 0);
    const bool bastano = DescrittoriBastano(prova);
    if (prova >= 0)
        ::close(prova);
    if (!bastano) {
        Riprova.start();
        return;
    }
    Sospeso = false;
    setMaxPendingConnections(MassimoInSospeso);
    resumeAccepting();
}

QTcpSocket* GuardiaConnessioni::nextPendingConnection() {
    QTcpSocket* socket = QTcpServer::nextPendingConnection();
    if (Sospeso)
        pauseAccepting();
    return socket;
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
    if (Aperte >= Limiti.Connessioni) {
        Sospendi();
    } else if (!DescrittoriBastano(descrittore + 1)) {
        // accept() hands out the lowest number free: the ones below this one are taken.
        if (!Sospeso)
            ScriviNota(QStringLiteral("short of descriptors: no new connection is accepted "
                                      "until some are free"));
        Sospendi();
        Riprova.start();
    }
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

    auto* stato = new StatoConnessione(socket, this);
    stato->setObjectName(QStringLiteral("quadrivo-stato"));
    if (!Ronda.isActive())
        Ronda.start();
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
