/*
 * Answers the game's two GET endpoints, keeping each connection's answers in the order its
 * requests came even when some must wait for the database. handleRequest gives each request a
 * ticket and routes it through Smista. An answer known at once goes out directly when nothing is
 * pending on that connection; otherwise it joins the connection's queue in Code. Submissions go to
 * the writer and notification requests to the reader; their callbacks reach Completa, which marks
 * the entry ready, and Scarica then writes the ready answers from the head of the queue. Each
 * game's board is kept in Liste together with its ready-made HTTP answers, which Aggiorna replaces
 * only when a newer generation arrives.
 */
#include "ServerQuadrivo.h"

#include "GuardiaConnessioni.h"
#include "RecordNotifiche.h"
#include "Registro.h"
#include "ValidazioneInvio.h"

#include <QDateTime>
#include <QHttpServerRequest>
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

QByteArray Motivo(int stato) {
    switch (stato) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 413:
        return "Payload Too Large";
    case 414:
        return "URI Too Long";
    case 429:
        return "Too Many Requests";
    case 503:
        return "Service Unavailable";
    default:
        return "Error";
    }
}

// The answer as the HTTP layer's own responder writes it, so that it can go out later, when
// the database has answered, in the order of the requests.
QByteArray Messaggio(const Risposta& risposta, bool chiudi) {
    // Index 0 is the keep-alive form and index 1 the closing form, matching the bool chiudi.
    if (!risposta.Intera[chiudi].isEmpty())
        return risposta.Intera[chiudi];
    // Content-Length counts the body's bytes, which is why the body is kept as UTF-8 bytes and not
    // as text.
    QByteArray testo = "HTTP/1.1 " + QByteArray::number(risposta.Stato) + ' ' +
                       Motivo(risposta.Stato) +
                       "\r\nContent-Type: text/plain; charset=utf-8\r\n"
                       "Cache-Control: no-store\r\nContent-Length: " +
                       QByteArray::number(risposta.Corpo.size()) + "\r\n";
    if (chiudi)
        testo += "Connection: close\r\n";
    return testo + "\r\n" + risposta.Corpo;
}

// A failed database note is appended to the log note only, so the client always sees the same
// short body.
Risposta NonDisponibile(const QString& errore) {
    Risposta risposta = Risposta::Errore(503, QStringLiteral("database unavailable"));
    if (!errore.isEmpty())
        risposta.Nota += QStringLiteral(": ") + errore;
    return risposta;
}

bool AggiornamentoWebSocket(const QHttpServerRequest& request) {
    return request.value("upgrade").compare("websocket", Qt::CaseInsensitive) == 0;
}

} // namespace

// Lists read before construction are installed first, so boards can be answered before the
// reader's first read. The writer and reader callbacks capture this, so they run Aggiorna,
// Consegnati and Completa on this object.
ServerQuadrivo::ServerQuadrivo(const QString& database, const Archivio::Impostazioni& impostazioni,
                               const LimitiServer& limiti, const QList<ListaLetta>& liste,
                               bool raggiungibile, QObject* parent)
    : QAbstractHttpServer(parent), Limiti(limiti),
      PerIndirizzo(limiti.InviiAlMinuto, limiti.RaffichaInvii, limiti.NomiNuoviAlGiorno),
      Irraggiungibile(!raggiungibile) {
    Orologio.start();
    for (const ListaLetta& lista : liste)
        Aggiorna(lista);
    Scrittore = std::make_unique<ScrittorePunteggi>(
        database, impostazioni, this, Generazione,
        [this](const QList<EsitoScrittura>& esiti, const QList<ListaLetta>& lette) {
            Consegnati(esiti, lette);
        });
    Lettore = std::make_unique<LettoreClassifiche>(
        database, impostazioni, this, Generazione, Irraggiungibile, limiti.Giochi,
        [this](const ListaLetta& lista) { Aggiorna(lista); });
}

ServerQuadrivo::~ServerQuadrivo() = default;

QHostAddress ServerQuadrivo::Cliente(const QHttpServerRequest& request) const {
    const QHostAddress peer = request.remoteAddress();
    // The forwarded header is honoured only for connections that come from the configured proxy;
    // any other peer is taken as it is.
    if (Proxy.isNull() || peer != Proxy)
        return peer;
    // The proxy appends the address it saw last: the one entry it vouches for.
    const QByteArray inoltrato = request.value("x-forwarded-for");
    // Only the last comma-separated entry is used: "a, b" gives b. A missing or unparseable entry
    // falls back to the proxy's own address.
    const QHostAddress cliente(QString::fromLatin1(inoltrato.split(',').constLast().trimmed()));
    return cliente.isNull() ? peer : cliente;
}

bool ServerQuadrivo::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    // The HTTP layer answers a WebSocket upgrade itself, through missingHandler, whatever
    // happens here: it gets that one answer.
    if (AggiornamentoWebSocket(request))
        return false;
    InAttesa voce;
    // Tickets grow by one per request, so Completa can find the entry that a later callback refers
    // to.
    voce.Biglietto = ++ProssimoBiglietto;
    // The start time is taken here, so the logged time includes any wait in the queue or at the
    // database.
    voce.InizioNs = Orologio.nsecsElapsed();
    voce.Peer = Cliente(request);
    voce.Metodo = NomeMetodo(request.method());
    const QUrl url = request.url();
    const QString percorso = url.path(QUrl::FullyEncoded);
    voce.Percorso = percorso.toLatin1(); // fully encoded: ASCII
    // The connection closes after this answer if the connection guard says so or the client sent
    // "Connection: close".
    voce.Chiudi = GuardiaConnessioni::ChiudiDopoRisposta(socket);
    for (const auto& [nome, valore] : request.headers())
        if (nome.compare("connection", Qt::CaseInsensitive) == 0 &&
            valore.trimmed().compare("close", Qt::CaseInsensitive) == 0)
            voce.Chiudi = true;
    std::optional<Risposta> subito =
        Smista(request, url, percorso, voce.Peer, socket, voce.Biglietto);
    auto coda = Code.find(socket);
    // Nothing before it on its connection: out at once, without a place in the queue.
    if (subito && (coda == Code.end() || coda->isEmpty())) {
        voce.Pronta = true;
        voce.Esito = std::move(*subito);
        Invia(socket, voce);
        return true;
    }
    // A queue is created only when something has to wait. It is removed when the socket is
    // destroyed, so Completa and Scarica never look up a socket that no longer exists.
    if (coda == Code.end()) {
        coda = Code.insert(socket, {});
        connect(socket, &QObject::destroyed, this, [this, socket] { Code.remove(socket); });
    }
    coda->append(voce);
    // Marks the entry just appended as ready; Scarica writes nothing until the entries ahead of it
    // are ready too.
    if (subito)
        Completa(socket, voce.Biglietto, *subito);
    return true;
}

// The 404 is written directly with "Connection: close", outside the per-connection queue, and is
// logged at once.
void ServerQuadrivo::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    // Nothing here speaks WebSocket.
    const Risposta risposta = Risposta::Errore(404, QStringLiteral("not found"));
    socket->write(Messaggio(risposta, true));
    VoceRegistro voce;
    voce.Peer = request.remoteAddress();
    voce.Metodo = NomeMetodo(request.method());
    voce.Percorso = request.url().path(QUrl::FullyEncoded).toUtf8();
    voce.Stato = risposta.Stato;
    voce.Byte = risposta.Corpo.size();
    voce.Nota = QStringLiteral("WebSocket upgrade refused");
    ScriviRegistro(voce);
}

std::optional<Risposta> ServerQuadrivo::Smista(const QHttpServerRequest& request, const QUrl& url,
                                               const QString& percorso, const QHostAddress& cliente,
                                               QTcpSocket* socket, quint64 biglietto) {
    // Method, length and body size are checked before the path, so an unknown path sent with POST
    // gets 405 and not 404.
    if (request.method() != QHttpServerRequest::Method::Get)
        return Risposta::Errore(405, QStringLiteral("only GET"));
    const QByteArray query = url.query(QUrl::FullyEncoded).toLatin1();
    // The limit covers the encoded path plus the encoded query, counted in characters.
    if (percorso.size() + query.size() > MassimoUrl)
        return Risposta::Errore(414, QStringLiteral("request too long"));
    if (request.body().size() > MassimoCorpo)
        return Risposta::Errore(413, QStringLiteral("request body too large"));

    const bool punteggi = percorso == PercorsoPunteggi;
    if (!punteggi && percorso != PercorsoNotifiche)
        return Risposta::Errore(404, QStringLiteral("not found"));
    // Parameters are decoded only for the two known paths; any decoding flaw becomes a 400 that
    // quotes its reason.
    const ParametriRichiesta parametri = LeggiParametri(query);
    if (!parametri.Valido())
        return Risposta::Errore(400, QStringLiteral("bad query: ") + parametri.Errore);
    return punteggi ? Punteggi(parametri, cliente, socket, biglietto)
                    : Notizie(parametri, socket, biglietto);
}

std::optional<Risposta> ServerQuadrivo::Punteggi(const ParametriRichiesta& parametri,
                                                 const QHostAddress& cliente, QTcpSocket* socket,
                                                 quint64 biglietto) {
    const QString gioco = parametri.Valore(QStringLiteral("game_name"));
    if (gioco.isEmpty() || gioco.size() > LunghezzaMassimaGioco)
        return Risposta::Errore(400, QStringLiteral("game_name missing or too long"));

    // With only one key, which must be game_name, the request is a plain read; otherwise the
    // submission keys are counted, and all or none of them must be present.
    int presenti = 0;
    if (parametri.Valori.size() > 1)
        for (const QString& chiave : ChiaviInvio())
            presenti += parametri.Contiene(chiave) ? 1 : 0;
    if (presenti != 0 && presenti != ChiaviInvio().size())
        return Risposta::Errore(400, QStringLiteral("incomplete submission"));

    // A game not kept here has an empty board, and a submission to it is refused as any
    // other: every made-up game name would otherwise start a board of its own.
    const bool accettato = Limiti.Giochi.contains(gioco);
    // For a game not kept here this gives an empty 200. For a kept game whose board has not been
    // read yet it gives a 503.
    const auto lista = [&]() -> std::optional<Risposta> {
        Risposta risposta;
        if (accettato) {
            const auto pronta = Liste.constFind(gioco);
            if (pronta == Liste.constEnd())
                return NonDisponibile(QStringLiteral("no list read yet"));
            risposta.Corpo = pronta->Corpo;
            risposta.Intera = pronta->Intera;
        }
        return risposta;
    };
    if (presenti == 0)
        return lista();

    // The rate check comes before validation, so invalid submissions also use up the per-address
    // allowance.
    const QString chiave = ChiaveIndirizzo(cliente);
    if (!PerIndirizzo.InvioConcesso(chiave, Orologio.elapsed()))
        return Risposta::Errore(429, QStringLiteral("too many submissions, try again later"));
    const EsitoInvio esito = ValidaInvio(parametri);
    QString rifiuto;
    // A refused submission is still answered with the board, as a read would be, and the reason
    // goes only into the log note when that answer is a 200.
    if (!accettato)
        rifiuto = QStringLiteral("game not kept here");
    else if (!esito.Accettato)
        rifiuto = esito.Motivo;
    if (!rifiuto.isEmpty()) {
        std::optional<Risposta> risposta = lista();
        if (risposta->Stato == 200)
            risposta->Nota = QStringLiteral("submission refused: ") + rifiuto;
        return risposta;
    }
    // Whole days since the epoch in UTC: 172800 seconds gives day 2.
    const qint64 giorno = QDateTime::currentSecsSinceEpoch() / 86'400;
    if (!PerIndirizzo.NomeConcesso(chiave, esito.Accettato->Nome, giorno))
        return Risposta::Errore(429, QStringLiteral("too many new names today"));
    // After every refusal check, and before anything is queued for the writer.
    if (Irraggiungibile.load())
        return NonDisponibile(QStringLiteral("database unreachable"));
    // Invii counts submissions handed to the writer and not yet answered; Consegnati removes them,
    // so the cap frees up as results come back.
    if (Invii.size() >= Limiti::InviiInCoda)
        return NonDisponibile(QStringLiteral("too many submissions waiting"));
    Invii.insert(biglietto, {socket, gioco});
    // nullopt means the answer will arrive through Consegnati for this ticket.
    Scrittore->Accoda(biglietto, *esito.Accettato);
    return std::nullopt;
}

std::optional<Risposta> ServerQuadrivo::Notizie(const ParametriRichiesta& parametri,
                                                QTcpSocket* socket, quint64 biglietto) {
    const QString gioco = parametri.Valore(QStringLiteral("game_name"));
    const QString versione = parametri.Valore(QStringLiteral("version"));
    if (gioco.isEmpty() || gioco.size() > LunghezzaMassimaGioco || versione.isEmpty() ||
        versione.size() > LunghezzaMassimaCampo)
        return Risposta::Errore(400, QStringLiteral("game_name or version missing or too long"));
    // msg_id is the number of the last notification the game holds; a missing key gives an empty
    // string, which NumeroIntero refuses.
    const std::optional<qint32> ultimo = NumeroIntero(parametri.Valore(QStringLiteral("msg_id")));
    if (!ultimo)
        return Risposta::Errore(400, QStringLiteral("msg_id missing or not a whole number"));
    if (Irraggiungibile.load())
        return NonDisponibile(QStringLiteral("database unreachable"));
    // The QPointer becomes null if the socket is deleted before the reader answers, and Completa
    // then drops the answer.
    const QPointer<QTcpSocket> destinatario(socket);
    Lettore->ChiediNotifica(
        gioco, versione, *ultimo,
        [this, destinatario, biglietto](bool riuscita, const std::optional<Notifica>& notifica,
                                        const QString& errore) {
            Risposta risposta;
            // A failed read gives a 503; a successful read with no notification gives a 200 with
            // an empty body.
            if (!riuscita) {
                risposta = NonDisponibile(errore);
            } else if (notifica) {
                risposta.Corpo = FormaRecord(notifica->Numero, notifica->Testo);
                risposta.Nota = QStringLiteral("notification %1").arg(notifica->Numero);
            }
            Completa(destinatario, biglietto, risposta);
        });
    return std::nullopt;
}

void ServerQuadrivo::Aggiorna(const ListaLetta& lista) {
    auto voce = Liste.find(lista.Gioco);
    // An older generation never replaces a newer one, while an equal one is accepted: with 5
    // stored, 4 is ignored and 5 or 6 is taken.
    if (voce != Liste.end() && lista.Generazione < voce->Generazione)
        return;
    if (voce == Liste.end())
        voce = Liste.insert(lista.Gioco, {});
    voce->Generazione = lista.Generazione;
    // The board changes far less often than it is asked for: its answer is written once.
    if (voce->Corpo != lista.Corpo || voce->Intera[0].isEmpty()) {
        Risposta risposta;
        risposta.Corpo = lista.Corpo;
        voce->Corpo = lista.Corpo;
        voce->Intera = {Messaggio(risposta, false), Messaggio(risposta, true)};
    }
}

void ServerQuadrivo::Consegnati(const QList<EsitoScrittura>& esiti,
                                const QList<ListaLetta>& liste) {
    // The boards are refreshed first, so a recorded submission is answered with a board that
    // already includes it.
    for (const ListaLetta& lista : liste)
        Aggiorna(lista);
    for (const EsitoScrittura& esito : esiti) {
        // take removes the entry, which frees its place under the InviiInCoda cap.
        const InvioInCorso invio = Invii.take(esito.Biglietto);
        Risposta risposta;
        if (!esito.Registrato) {
            risposta = NonDisponibile(esito.Errore);
        } else {
            const ListaPronta lista = Liste.value(invio.Gioco);
            risposta.Corpo = lista.Corpo;
            risposta.Intera = lista.Intera;
            risposta.Nota = QStringLiteral("submission recorded");
        }
        Completa(invio.Socket, esito.Biglietto, risposta);
    }
}

void ServerQuadrivo::Completa(const QPointer<QTcpSocket>& socket, quint64 biglietto,
                              const Risposta& risposta) {
    // A connection that is gone or has no queue has nobody waiting, so the answer is dropped.
    if (!socket)
        return;
    auto coda = Code.find(socket.data());
    if (coda == Code.end())
        return;
    // Only the matching ticket is marked ready; Scarica then decides what can actually be written.
    for (InAttesa& voce : *coda)
        if (voce.Biglietto == biglietto) {
            voce.Pronta = true;
            voce.Esito = risposta;
            break;
        }
    Scarica(socket.data());
}

// Writes the answers ready at the head of the connection's queue: a pipelined request
// answered at once waits for the one before it that went to the database.
void ServerQuadrivo::Scarica(QTcpSocket* socket) {
    QList<InAttesa>& coda = Code[socket];
    // Stops at the first entry that is not ready, so later answers that are ready wait behind it.
    while (!coda.isEmpty() && coda.constFirst().Pronta) {
        const InAttesa voce = coda.takeFirst();
        Invia(socket, voce);
        // Once a closing answer is written nothing more can reach the client, so the entries after
        // it are discarded.
        if (voce.Chiudi) {
            coda.clear();
            return;
        }
    }
}

// Writes one answer with its log line, and closes the connection after it when asked.
void ServerQuadrivo::Invia(QTcpSocket* socket, const InAttesa& voce) {
    // The log line is written even when the client has already gone, so every request is still
    // recorded.
    if (socket->state() == QAbstractSocket::ConnectedState)
        socket->write(Messaggio(voce.Esito, voce.Chiudi));
    VoceRegistro riga;
    riga.Peer = voce.Peer;
    riga.Metodo = voce.Metodo;
    riga.Percorso = voce.Percorso;
    riga.Stato = voce.Esito.Stato;
    riga.Byte = voce.Esito.Corpo.size();
    riga.Microsecondi = (Orologio.nsecsElapsed() - voce.InizioNs) / 1000;
    riga.Nota = voce.Esito.Nota;
    ScriviRegistro(riga);
    // disconnectFromHost waits for the answer just written to be sent before it closes.
    if (voce.Chiudi)
        socket->disconnectFromHost();
}
