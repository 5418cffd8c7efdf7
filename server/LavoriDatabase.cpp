/*
 * Database work on two worker threads, each owning an Archivio that is opened, used and destroyed
 * only inside that thread. Callers post closures to the thread with NelFilo, and results travel
 * back to the destination object as queued calls through AlServer. The writer gathers every
 * submission that reaches it before its flush into one transaction, bumps the shared generation on
 * commit, and returns an outcome per ticket with the freshly read boards of the games it touched.
 * The reader re-reads all boards on a timer only when another process changed the database, and
 * answers notification queries.
 */
#include "LavoriDatabase.h"

#include "GestorePunteggi.h"
#include "Limiti.h"
#include "Registro.h"

#include <QSet>

FiloDatabase::FiloDatabase(const QString& indirizzo, const Archivio::Impostazioni& impostazioni,
                           QObject* destinatario)
    : Indirizzo(indirizzo), Impostazioni(impostazioni), Destinatario(destinatario) {
    // Cleared before the thread starts, so every Archivio::Apri call made later by Db() receives
    // it false.
    Impostazioni.ConnettiSubito = false;
    // Contesto must be moved before the thread starts so that every queued call aimed at it runs
    // in Filo.
    Contesto.moveToThread(&Filo);
    Filo.start();
}

FiloDatabase::~FiloDatabase() {
    // Subclasses stop their own work first (their destructors call this through Chiudi).
    QMetaObject::invokeMethod(
        &Contesto, [this] { Archivio_.reset(); }, Qt::BlockingQueuedConnection);
    Filo.quit();
    Filo.wait();
}

void FiloDatabase::NelFilo(std::function<void()> lavoro) {
    QMetaObject::invokeMethod(&Contesto, std::move(lavoro), Qt::QueuedConnection);
}

void FiloDatabase::AlServer(std::function<void()> lavoro) {
    QMetaObject::invokeMethod(Destinatario, std::move(lavoro), Qt::QueuedConnection);
}

// Opens on the first call. While opening fails and leaves the pointer null, every later call tries
// again.
Archivio* FiloDatabase::Db() {
    if (!Archivio_) {
        QString errore;
        Archivio_ = Archivio::Apri(Indirizzo, Impostazioni, &errore);
    }
    return Archivio_.get();
}

// Reads the boards in the order given and stops at the first failed read. A result shorter than
// the game list therefore means the database could not be read, and Rinfresca counts on that.
// Every list carries the same generation.
QList<ListaLetta> LeggiListe(Archivio& db, const QStringList& giochi, quint64 generazione) {
    QList<ListaLetta> liste;
    for (const QString& gioco : giochi) {
        QList<RigaClassifica> righe;
        if (!db.Migliori(gioco, righe))
            break;
        liste.append({gioco, FormaClassifica(righe), generazione});
    }
    return liste;
}

ScrittorePunteggi::ScrittorePunteggi(const QString& indirizzo,
                                     const Archivio::Impostazioni& impostazioni,
                                     QObject* destinatario, std::atomic<quint64>& generazione,
                                     Consegna consegna)
    : FiloDatabase(indirizzo, impostazioni, destinatario), Generazione(generazione),
      Consegne(std::move(consegna)) {}

ScrittorePunteggi::~ScrittorePunteggi() = default;

// Example: three Accoda calls post A1, A2, A3. A1 makes the size 1 and posts Svuota behind A2 and
// A3. A2 and A3 only append, so one Svuota writes all three in one transaction.
void ScrittorePunteggi::Accoda(quint64 biglietto, const Invio& invio) {
    NelFilo([this, biglietto, invio] {
        InAttesa.append({biglietto, invio});
        // Queued behind the submissions already waiting for this thread, so it takes them all.
        if (InAttesa.size() == 1)
            NelFilo([this] { Svuota(); });
    });
}

void ScrittorePunteggi::Svuota() {
    // Taking the list empties InAttesa, so the next submission starts a new batch and schedules
    // its own Svuota.
    const QList<QPair<quint64, Invio>> lotto = std::exchange(InAttesa, {});
    QList<EsitoScrittura> esiti;
    esiti.reserve(lotto.size());
    const auto tutti = [&](bool registrato, const QString& errore) {
        for (const auto& [biglietto, invio] : lotto)
            esiti.append({biglietto, registrato, errore});
    };

    Archivio* db = Db();
    QString errore;
    if (!db) {
        errore = QStringLiteral("cannot open the database");
    } else if (db->FileSparito()) {
        errore = QStringLiteral("the database file was deleted or replaced");
        // The note is written only for the first batch that finds the file gone; every later batch
        // is still refused with the same error.
        if (!AvvisoFileSparito)
            ScriviNota(QStringLiteral("the database file was deleted or replaced while in use: "
                                      "submissions are refused until the server is restarted "
                                      "on a sound file"));
        AvvisoFileSparito = true;
    } else if (!db->Inizia()) {
        errore = db->UltimoErrore();
    } else {
        // All or nothing: if the third of five submissions fails, the transaction is rolled back
        // and all five tickets get that error.
        bool ok = true;
        for (const auto& voce : lotto)
            if (!(ok = db->Registra(voce.second)))
                break;
        if (!ok) {
            errore = db->UltimoErrore();
            db->Annulla();
        } else if (!db->Conferma()) {
            errore = db->UltimoErrore();
        }
    }
    // On any failure every ticket in the batch gets the same error and the delivery carries no
    // lists.
    if (!errore.isEmpty()) {
        tutti(false, errore);
        AlServer([this, esiti] { Consegne(esiti, {}); });
        return;
    }
    tutti(true, {});
    // The answers carry the lists as this commit left them.
    const quint64 generazione = ++Generazione;
    // The set reads each touched game once, however many submissions in the batch named it.
    QSet<QString> giochi;
    for (const auto& voce : lotto)
        giochi.insert(voce.second.Gioco);
    const QList<ListaLetta> liste = LeggiListe(*db, giochi.values(), generazione);
    AlServer([this, esiti, liste] { Consegne(esiti, liste); });
}

LettoreClassifiche::LettoreClassifiche(const QString& indirizzo,
                                       const Archivio::Impostazioni& impostazioni,
                                       QObject* destinatario, std::atomic<quint64>& generazione,
                                       std::atomic<bool>& irraggiungibile,
                                       const QStringList& giochi,
                                       std::function<void(const ListaLetta&)> consegna)
    : FiloDatabase(indirizzo, impostazioni, destinatario), Generazione(generazione),
      Irraggiungibile(irraggiungibile), Giochi(giochi), Consegna(std::move(consegna)) {
    // The timer is created inside the thread and parented to Contesto, so it fires there. Chiudi
    // deletes it in that same thread.
    NelFilo([this] {
        Orologio = new QTimer(Ancora());
        QObject::connect(Orologio, &QTimer::timeout, Ancora(), [this] { Rinfresca(); });
        Orologio->start(Limiti::RinfrescoListeMs);
    });
}

LettoreClassifiche::~LettoreClassifiche() {
    // Stops the timer in its own thread and waits, before FiloDatabase's destructor releases the
    // connection and ends the thread.
    QMetaObject::invokeMethod(
        Ancora(), [this] { Chiudi(); }, Qt::BlockingQueuedConnection);
}

void LettoreClassifiche::Chiudi() {
    delete Orologio;
    Orologio = nullptr;
}

// Other processes on the same database change the boards too: their commits show here
// within one period.
void LettoreClassifiche::Rinfresca() {
    Archivio* db = Db();
    if (!db)
        return;
    // This thread alone keeps trying while the database is away (with its pause between
    // attempts), in the background: no request waits for a connection time-out meanwhile.
    if (!db->CambiatoDaAltri()) {
        Irraggiungibile.store(db->Irraggiungibile());
        return;
    }
    // Loaded before the read: a writer commit that lands during the read carries a higher number,
    // so its lists prevail over these.
    const quint64 generazione = Generazione.load();
    const QList<ListaLetta> liste = LeggiListe(*db, Giochi, generazione);
    Irraggiungibile.store(db->Irraggiungibile());
    // Reachable means every game's board was read. The state is logged only when it changes, not
    // on every tick.
    const bool raggiungibile = liste.size() == Giochi.size();
    if (raggiungibile != Raggiungibile)
        ScriviNota(raggiungibile ? QStringLiteral("database reachable again")
                                 : QStringLiteral("database unreachable, lists served as last "
                                                  "read: ") +
                                       db->UltimoErrore());
    Raggiungibile = raggiungibile;
    // Each board is handed back as its own queued call.
    for (const ListaLetta& lista : liste)
        AlServer([this, lista] { Consegna(lista); });
}

void LettoreClassifiche::ChiediNotifica(const QString& gioco, const QString& versione, qint32 dopo,
                                        RispostaNotifica risposta) {
    // Runs on the reader's connection. Without a database the answer is a failure with "no
    // database". The callback is always invoked on the destination's thread.
    NelFilo([this, gioco, versione, dopo, risposta] {
        std::optional<Notifica> notifica;
        Archivio* db = Db();
        const bool riuscita = db && db->UltimaNotifica(gioco, versione, dopo, notifica);
        const QString errore = db ? db->UltimoErrore() : QStringLiteral("no database");
        AlServer([risposta, riuscita, notifica, errore] { risposta(riuscita, notifica, errore); });
    });
}
