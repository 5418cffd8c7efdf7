#pragma once
// The database work, off the thread that accepts and answers connections. Two threads, each
// with its own connection: the writer records submissions, the ones that arrive together in
// one transaction; the reader keeps the lists of the boards fresh and answers the news. A
// list is never read behind a writer, and a slow or absent database never stops the HTTP
// thread: what comes back is handed to it as a queued call.

#include "Archivio.h"

#include <QObject>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>

struct ListaLetta {
    QString Gioco;
    QByteArray Corpo;
    // Taken before the read: a list read after a commit never loses to one read before it.
    quint64 Generazione = 0;
};

struct EsitoScrittura {
    quint64 Biglietto = 0;
    bool Registrato = false;
    QString Errore; // why not, when not
};

// A thread with its own connection, opened in the thread on first use.
class FiloDatabase {
  public:
    FiloDatabase(const QString& indirizzo, const Archivio::Impostazioni& impostazioni,
                 QObject* destinatario);
    virtual ~FiloDatabase();
    FiloDatabase(const FiloDatabase&) = delete;
    FiloDatabase& operator=(const FiloDatabase&) = delete;

  protected:
    void NelFilo(std::function<void()> lavoro);
    void AlServer(std::function<void()> lavoro);
    // In the thread only; nullptr when the address itself is wrong (checked at start).
    Archivio* Db();
    QObject* Ancora() { return &Contesto; }
    // Called in the thread once before the thread ends.
    virtual void Chiudi() {}

  private:
    QString Indirizzo;
    Archivio::Impostazioni Impostazioni;
    QObject* Destinatario;
    QThread Filo;
    QObject Contesto; // lives in Filo: the target of the queued calls
    std::unique_ptr<Archivio> Archivio_;
};

class ScrittorePunteggi : public FiloDatabase {
  public:
    using Consegna = std::function<void(const QList<EsitoScrittura>&, const QList<ListaLetta>&)>;
    ScrittorePunteggi(const QString& indirizzo, const Archivio::Impostazioni& impostazioni,
                      QObject* destinatario, std::atomic<quint64>& generazione, Consegna consegna);
    ~ScrittorePunteggi() override;

    // From the HTTP thread. The answer comes back through the delivery with the same ticket.
    void Accoda(quint64 biglietto, const Invio& invio);

  private:
    void Svuota();

    std::atomic<quint64>& Generazione;
    Consegna Consegne;
    QList<QPair<quint64, Invio>> InAttesa; // in the thread
    bool AvvisoFileSparito = false;
};

class LettoreClassifiche : public FiloDatabase {
  public:
    // irraggiungibile: set while this thread cannot connect, cleared once it reads again;
    // the HTTP thread then refuses database work at once instead of queueing it.
    LettoreClassifiche(const QString& indirizzo, const Archivio::Impostazioni& impostazioni,
                       QObject* destinatario, std::atomic<quint64>& generazione,
                       std::atomic<bool>& irraggiungibile, const QStringList& giochi,
                       std::function<void(const ListaLetta&)> consegna);
    ~LettoreClassifiche() override;

    using RispostaNotifica =
        std::function<void(bool riuscita, const std::optional<Notifica>&, const QString& errore)>;
    void ChiediNotifica(const QString& gioco, const QString& versione, qint32 dopo,
                        RispostaNotifica risposta);

  private:
    void Rinfresca();
    void Chiudi() override;

    std::atomic<quint64>& Generazione;
    std::atomic<bool>& Irraggiungibile;
    QStringList Giochi;
    std::function<void(const ListaLetta&)> Consegna;
    QTimer* Orologio = nullptr; // in the thread
    bool Raggiungibile = true;
};

// Reads the lists of the given games on a connection of the calling thread, at start.
QList<ListaLetta> LeggiListe(Archivio& db, const QStringList& giochi, quint64 generazione);
