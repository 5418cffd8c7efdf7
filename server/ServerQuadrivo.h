#pragma once
// The HTTP side: takes each request, answers lists from memory at once, hands submissions
// and news to the database threads, and writes each answer, in the order the requests came
// on their connection, with its log line.

#include "Archivio.h"
#include "LavoriDatabase.h"
#include "Limiti.h"
#include "LimitiIndirizzi.h"
#include "ParametriRichiesta.h"
#include "Risposta.h"

#include <QAbstractHttpServer>
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QPointer>
#include <atomic>
#include <memory>

class ServerQuadrivo : public QAbstractHttpServer {
    Q_OBJECT
  public:
    // Longest request target accepted: the game's longest URL is well under 300 bytes.
    static constexpr qsizetype MassimoUrl = 2048;
    static constexpr qsizetype MassimoCorpo = 1024;

    // liste: the boards as read at start, served until the reader has fresher ones;
    // raggiungibile: whether the database answered at start.
    ServerQuadrivo(const QString& database, const Archivio::Impostazioni& impostazioni,
                   const LimitiServer& limiti, const QList<ListaLetta>& liste,
                   bool raggiungibile = true, QObject* parent = nullptr);
    ~ServerQuadrivo() override;

    // Submissions from this address are counted by the client address it forwards.
    void FidatiDi(const QHostAddress& proxy) { Proxy = proxy; }

  protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

  private:
    struct InAttesa {
        quint64 Biglietto = 0;
        bool Pronta = false;
        bool Chiudi = false;
        Risposta Esito;
        QHostAddress Peer;
        QByteArray Metodo, Percorso;
        qint64 InizioNs = 0;
    };

    // Either an answer now, or nothing and the ticket is answered later through Completa.
    std::optional<Risposta> Smista(const QHttpServerRequest& request, const QUrl& url,
                                   const QString& percorso, const QHostAddress& cliente,
                                   QTcpSocket* socket, quint64 biglietto);
    std::optional<Risposta> Punteggi(const ParametriRichiesta& parametri,
                                     const QHostAddress& cliente, QTcpSocket* socket,
                                     quint64 biglietto);
    std::optional<Risposta> Notizie(const ParametriRichiesta& parametri, QTcpSocket* socket,
                                    quint64 biglietto);
    void Completa(const QPointer<QTcpSocket>& socket, quint64 biglietto, const Risposta& risposta);
    void Scarica(QTcpSocket* socket);
    void Invia(QTcpSocket* socket, const InAttesa& voce);
    void Consegnati(const QList<EsitoScrittura>& esiti, const QList<ListaLetta>& liste);
    void Aggiorna(const ListaLetta& lista);
    QHostAddress Cliente(const QHttpServerRequest& request) const;

    LimitiServer Limiti;
    QHostAddress Proxy;
    LimitiIndirizzi PerIndirizzo;
    QElapsedTimer Orologio;
    quint64 ProssimoBiglietto = 0;
    QHash<QTcpSocket*, QList<InAttesa>> Code;

    struct ListaPronta {
        QByteArray Corpo;
        std::array<QByteArray, 2> Intera; // as in Risposta
        quint64 Generazione = 0;
    };
    QHash<QString, ListaPronta> Liste;
    // Submissions handed to the writer, by ticket: where the answer goes and the game.
    struct InvioInCorso {
        QPointer<QTcpSocket> Socket;
        QString Gioco;
    };
    QHash<quint64, InvioInCorso> Invii;

    std::atomic<quint64> Generazione{0};
    std::atomic<bool> Irraggiungibile{false};
    std::unique_ptr<ScrittorePunteggi> Scrittore;
    std::unique_ptr<LettoreClassifiche> Lettore;
};
