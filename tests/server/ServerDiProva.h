#pragma once
// The real quadrivo-server as a child process on a free loopback port, and the two ways a
// test talks to it: QNetworkAccessManager as the game does, and a raw socket for requests no
// well-behaved client would send.

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QString>
#include <QStringList>

struct RispostaHttp {
    int Stato = 0; // 0 means no HTTP answer at all
    QByteArray Corpo;
};

class ServerDiProva {
  public:
    // argomenti: options beside --port 0, --database and --create.
    explicit ServerDiProva(QString database, QStringList argomenti = {})
        : Database(std::move(database)), Argomenti(std::move(argomenti)) {}
    ~ServerDiProva();
    ServerDiProva(const ServerDiProva&) = delete;
    ServerDiProva& operator=(const ServerDiProva&) = delete;

    // Starts the server and waits for its "listening on" line; false and *errore otherwise.
    bool Avvia(QString* errore);
    // SIGTERM, then waits: the exit code, or -1 when it crashed or did not stop.
    int Ferma();
    quint16 Porta() const { return PortaAscolto; }
    // Everything the server wrote on standard error so far (its log).
    QByteArray Registro() const { return Errori; }

    // GET of a target ("/path?query", already percent-encoded) through Qt's HTTP client.
    RispostaHttp Chiedi(const QByteArray& obiettivo);
    // Bytes written as they are on a fresh connection; the answer read until it closes.
    RispostaHttp ChiediGrezzo(const QByteArray& richiesta);

    // Runs the program once more on the same database with extra arguments; exit code.
    int Comando(const QStringList& argomenti, QByteArray* uscita = nullptr) const;

    qint64 Pid() const { return Processo.processId(); }
    // Starts the server with this many descriptors at most (soft and hard limit); 0: as is.
    void LimitaDescrittori(int massimo) { MassimoDescrittori = massimo; }

  private:
    QString Database;
    QStringList Argomenti;
    QProcess Processo;
    quint16 PortaAscolto = 0;
    int MassimoDescrittori = 0;
    QByteArray Errori;
    QNetworkAccessManager Rete;
};
