#include "GestorePunteggi.h"

#include "ValidazioneInvio.h"

namespace {
Risposta DatabaseNonDisponibile(const Archivio& db) {
    Risposta risposta = Risposta::Errore(503, QStringLiteral("database unavailable"));
    risposta.Nota += QStringLiteral(": ") + db.UltimoErrore();
    return risposta;
}

// Enough for every game a server hosts; a client asking for endless made-up game names
// empties the cache instead of growing it.
constexpr int MassimoListePronte = 64;
} // namespace

QByteArray FormaClassifica(const QList<RigaClassifica>& righe) {
    QByteArray corpo;
    int posizione = 0;
    for (const RigaClassifica& riga : righe) {
        corpo += QByteArray::number(++posizione);
        corpo += '|';
        corpo += riga.Nome.toUtf8();
        corpo += '|';
        corpo += QByteArray::number(riga.Punteggio);
        corpo += ';';
    }
    return corpo;
}

bool GestorePunteggi::Classifica(const QString& gioco, QByteArray& corpo) {
    if (Db.CambiatoDaAltri())
        ListePronte.clear();
    const auto pronta = ListePronte.constFind(gioco);
    if (pronta != ListePronte.constEnd()) {
        corpo = *pronta;
        return true;
    }
    QList<RigaClassifica> righe;
    if (!Db.Migliori(gioco, righe))
        return false;
    corpo = FormaClassifica(righe);
    if (ListePronte.size() >= MassimoListePronte)
        ListePronte.clear();
    ListePronte.insert(gioco, corpo);
    return true;
}

Risposta GestorePunteggi::Rispondi(const ParametriRichiesta& parametri) {
    const QString gioco = parametri.Valore(QStringLiteral("game_name"));
    if (gioco.isEmpty() || gioco.size() > LunghezzaMassimaGioco)
        return Risposta::Errore(400, QStringLiteral("game_name missing or too long"));

    int presenti = 0;
    for (const QString& chiave : ChiaviInvio())
        presenti += parametri.Contiene(chiave) ? 1 : 0;
    if (presenti != 0 && presenti != ChiaviInvio().size())
        return Risposta::Errore(400, QStringLiteral("incomplete submission"));

    Risposta risposta;
    if (presenti != 0) {
        const EsitoInvio esito = ValidaInvio(parametri);
        if (!esito.Accettato) {
            risposta.Nota = QStringLiteral("submission refused: ") + esito.Motivo;
        } else if (Db.Registra(*esito.Accettato)) {
            ListePronte.remove(gioco);
            risposta.Nota = QStringLiteral("submission recorded");
        } else {
            return DatabaseNonDisponibile(Db);
        }
    }
    if (!Classifica(gioco, risposta.Corpo))
        return DatabaseNonDisponibile(Db);
    return risposta;
}
