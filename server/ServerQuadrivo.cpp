#include "ServerQuadrivo.h"

#include "Registro.h"

#include <QElapsedTimer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpSocket>

namespace {

const QString PercorsoPunteggi = QStringLiteral("/scores/BestScores3.php");
const QString PercorsoNotifiche = QStringLiteral("/matches/GetNotifications.php");

QByteArray NomeMetodo(QHttpServerRequest::Method metodo) {
    switch (metodo) {
    case QHttpServerRequest::Method::Get:
        return "GET";
    case QHttpServerRequest::Method::Head:
        return "HEAD";
    case QHttpServerRequest::Method::Post:
        return "POST";
    case QHttpServerRequest::Method::Put:
        return "PUT";
    case QHttpServerRequest::Method::Delete:
        return "DELETE";
    default:
        return "OTHER";
    }
}

QElapsedTimer& Orologio() {
    static QElapsedTimer orologio = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return orologio;
}

} // namespace

ServerQuadrivo::ServerQuadrivo(Archivio& archivio, QObject* parent)
    : QAbstractHttpServer(parent), Punteggi(archivio), Notizie(archivio) {}

Risposta ServerQuadrivo::Smista(const QHttpServerRequest& request) {
    if (request.method() != QHttpServerRequest::Method::Get)
        return Risposta::Errore(405, QStringLiteral("only GET"));
    const QUrl url = request.url();
    const QByteArray query = url.query(QUrl::FullyEncoded).toLatin1();
    if (url.path(QUrl::FullyEncoded).size() + query.size() > MassimoUrl)
        return Risposta::Errore(414, QStringLiteral("request too long"));
    if (request.body().size() > MassimoCorpo)
        return Risposta::Errore(413, QStringLiteral("request body too large"));

    const QString percorso = url.path(QUrl::FullyEncoded);
    const bool punteggi = percorso == PercorsoPunteggi;
    if (!punteggi && percorso != PercorsoNotifiche)
        return Risposta::Errore(404, QStringLiteral("not found"));
    const ParametriRichiesta parametri = LeggiParametri(query);
    if (!parametri.Valido())
        return Risposta::Errore(400, QStringLiteral("bad query: ") + parametri.Errore);
    return punteggi ? Punteggi.Rispondi(parametri) : Notizie.Rispondi(parametri);
}

bool ServerQuadrivo::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    const qint64 inizio = Orologio().nsecsElapsed();
    Rispondi(request, socket, Smista(request), inizio);
    return true;
}

void ServerQuadrivo::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    Rispondi(request, socket, Risposta::Errore(404, QStringLiteral("not found")),
             Orologio().nsecsElapsed());
}

void ServerQuadrivo::Rispondi(const QHttpServerRequest& request, QTcpSocket* socket,
                              const Risposta& risposta, qint64 inizioNs) {
    QHttpServerResponder responder = makeResponder(request, socket);
    responder.write(risposta.Corpo,
                    {{"Content-Type", "text/plain; charset=utf-8"}, {"Cache-Control", "no-store"}},
                    static_cast<QHttpServerResponder::StatusCode>(risposta.Stato));
    // The layer below keeps every connection alive; a client that asked otherwise is obeyed.
    for (const auto& [nome, valore] : request.headers()) {
        if (nome.compare("connection", Qt::CaseInsensitive) == 0 &&
            valore.trimmed().compare("close", Qt::CaseInsensitive) == 0)
            socket->disconnectFromHost();
    }
    VoceRegistro voce;
    voce.Peer = request.remoteAddress();
    voce.Metodo = NomeMetodo(request.method());
    voce.Percorso = request.url().path(QUrl::FullyEncoded).toUtf8();
    voce.Stato = risposta.Stato;
    voce.Byte = risposta.Corpo.size();
    voce.Microsecondi = (Orologio().nsecsElapsed() - inizioNs) / 1000;
    voce.Nota = risposta.Nota;
    ScriviRegistro(voce);
}
