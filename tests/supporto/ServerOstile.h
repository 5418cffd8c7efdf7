#pragma once
// A small HTTP server on a loopback port that answers every request with the bytes it is
// given, or never answers at all, and keeps the request targets it received. It stands in
// for the score and news servers when a test needs them to misbehave.

#include <QHostAddress>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>
#include <utility>

class ServerOstile {
  public:
    // A whole HTTP/1.1 answer with that status and body, closing the connection after it.
    static QByteArray Http(int stato, const QByteArray& corpo) {
        const QByteArray motivo = stato == 200 ? "OK" : "Errore";
        return "HTTP/1.1 " + QByteArray::number(stato) + ' ' + motivo +
               "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
               QByteArray::number(corpo.size()) + "\r\nConnection: close\r\n\r\n" + corpo;
    }

    // Answers every request with risposta; an empty one never answers.
    explicit ServerOstile(QByteArray risposta = {}) : Risposta(std::move(risposta)) {
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            while (QTcpSocket* s = server.nextPendingConnection())
                Segui(s);
        });
    }

    QByteArray Risposta;
    // "path?query" of every request, as sent on the request line.
    QStringList Richieste;

    QString Base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()); }

    // A loopback address where nothing listens: the connection is refused.
    static QString BaseRifiutata() {
        QTcpServer libero;
        libero.listen(QHostAddress::LocalHost, 0);
        const quint16 porta = libero.serverPort();
        libero.close();
        return QStringLiteral("http://127.0.0.1:%1").arg(porta);
    }

  private:
    void Segui(QTcpSocket* s) {
        // What has arrived so far, and whether the request has been seen whole.
        auto letto = std::make_shared<std::pair<QByteArray, bool>>();
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, letto] {
            if (letto->second)
                return; // one request per connection
            letto->first += s->readAll();
            if (!letto->first.contains("\r\n\r\n"))
                return;
            letto->second = true;
            const QList<QByteArray> riga =
                letto->first.left(letto->first.indexOf("\r\n")).split(' ');
            Richieste << QString::fromLatin1(riga.value(1));
            if (Risposta.isEmpty())
                return; // hold the connection open and say nothing
            s->write(Risposta);
            s->disconnectFromHost();
        });
    }

    QTcpServer server;
};
