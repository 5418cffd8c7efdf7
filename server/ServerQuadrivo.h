#pragma once
// The HTTP side: takes each request, sends it to its handler by path, answers in plain text
// and writes the log line.

#include "Archivio.h"
#include "GestoreNotifiche.h"
#include "GestorePunteggi.h"

#include <QAbstractHttpServer>

class ServerQuadrivo : public QAbstractHttpServer {
    Q_OBJECT
  public:
    // Longest request target accepted: the game's longest URL is well under 300 bytes.
    static constexpr qsizetype MassimoUrl = 2048;
    static constexpr qsizetype MassimoCorpo = 1024;

    explicit ServerQuadrivo(Archivio& archivio, QObject* parent = nullptr);

  protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

  private:
    Risposta Smista(const QHttpServerRequest& request);
    void Rispondi(const QHttpServerRequest& request, QTcpSocket* socket, const Risposta& risposta,
                  qint64 inizioNs);

    GestorePunteggi Punteggi;
    GestoreNotifiche Notizie;
};
