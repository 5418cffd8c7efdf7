#pragma once
// The listening socket, with the limits the HTTP layer does not keep by itself:
// - a request (head and body) larger than the limit is refused with 413 and its connection
//   closed before it fills memory; each byte is counted once, pipelined requests each alone;
// - a request not complete within the deadline from its first byte gets 408 and is closed,
//   however slowly its bytes trickle in; a kept-alive connection idle too long is closed;
// - no more than a cap of connections from one client address, and no more than a cap in
//   all, below the process's descriptor limit: at the cap the server stops accepting (the
//   kernel holds newcomers in its queue) instead of accepting and dropping;
// - an HTTP/1.0 request without keep-alive, or one asking "Connection: close", has its
//   connection closed after its answer.

#include "Limiti.h"

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QPointer>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

class StatoConnessione;

class GuardiaConnessioni : public QTcpServer {
    Q_OBJECT
  public:
    explicit GuardiaConnessioni(const LimitiServer& limiti, QObject* parent = nullptr);
    ~GuardiaConnessioni() override;

    // To be called once the HTTP layer is bound: it must see each chunk after the byte count.
    void DopoIlLegame();
    // Whether the connection is to be closed after the answer of its oldest request still
    // unanswered; called once per request, in order.
    static bool ChiudiDopoRisposta(QTcpSocket* socket);
    // Connections from this address are not capped (a reverse proxy in front of the server).
    void FidatiDi(const QHostAddress& proxy) { Proxy = proxy; }

    // Taking a connection turns accepting on again in QTcpServer: here it stays off while
    // the server is at its cap or short of descriptors.
    QTcpSocket* nextPendingConnection() override;

  protected:
    void incomingConnection(qintptr descrittore) override;

  private:
    friend class StatoConnessione;
    static constexpr int MassimoInSospeso = 30; // QTcpServer's own default
    void Chiusa(const QString& chiave);
    void RiprendiSeC_ePosto();
    void Sospendi();
    bool DescrittoriBastano(qintptr primoLibero) const;
    void Controlla();

    LimitiServer Limiti;
    QHostAddress Proxy;
    int Aperte = 0;
    bool Sospeso = false;
    QTimer Riprova; // while short of descriptors
    QHash<QString, int> PerIndirizzo;
    QList<QPointer<QTcpSocket>> Nuove; // accepted, waiting for the HTTP layer's handlers
    // The deadlines of every connection, checked by one timer: a timer restarted on each
    // request would cost more than the request.
    QElapsedTimer Orologio;
    QTimer Ronda;
    QSet<StatoConnessione*> Stati;
};
