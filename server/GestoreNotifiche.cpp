/*
 * Checks the game, version and msg_id parameters, then asks the archive for the newest matching
 * notification numbered above msg_id. It answers with that notification as a record body, or with
 * an empty body when there is none.
 */
#include "GestoreNotifiche.h"

#include "RecordNotifiche.h"
#include "ValidazioneInvio.h"

Risposta GestoreNotifiche::Rispondi(const ParametriRichiesta& parametri) {
    const QString gioco = parametri.Valore(QStringLiteral("game_name"));
    const QString versione = parametri.Valore(QStringLiteral("version"));
    if (gioco.isEmpty() || gioco.size() > LunghezzaMassimaGioco || versione.isEmpty() ||
        versione.size() > LunghezzaMassimaCampo)
        return Risposta::Errore(400, QStringLiteral("game_name or version missing or too long"));
    const std::optional<qint32> ultimo = NumeroIntero(parametri.Valore(QStringLiteral("msg_id")));
    if (!ultimo)
        return Risposta::Errore(400, QStringLiteral("msg_id missing or not a whole number"));

    std::optional<Notifica> notifica;
    // A database failure becomes 503, with the archive's last error added to the log note.
    if (!Db.UltimaNotifica(gioco, versione, *ultimo, notifica)) {
        Risposta risposta = Risposta::Errore(503, QStringLiteral("database unavailable"));
        risposta.Nota += QStringLiteral(": ") + Db.UltimoErrore();
        return risposta;
    }
    // Left as it is when nothing is found: an empty body and no note.
    Risposta risposta;
    if (notifica) {
        risposta.Corpo = FormaRecord(notifica->Numero, notifica->Testo);
        risposta.Nota = QStringLiteral("notification %1").arg(notifica->Numero);
    }
    return risposta;
}
