#pragma once
// The listening socket, with the limits the HTTP layer does not keep by itself: a request
// larger than MassimoRichiesta is refused and its connection closed before it fills memory,
// a connection idle for MassimoInattivitaMs is closed, and no more than MassimoConnessioni
// are open at once.

#include <QTcpServer>

class GuardiaConnessioni : public QTcpServer {
    Q_OBJECT
  public:
    static constexpr qint64 MassimoRichiesta = 16 * 1024;
    static constexpr int MassimoInattivitaMs = 30'000;
    static constexpr int MassimoConnessioni = 1000;

    using QTcpServer::QTcpServer;

  protected:
    void incomingConnection(qintptr descrittore) override;

  private:
    int Aperte = 0;
};
