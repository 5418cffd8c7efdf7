/*
 * Builds the score server's URL. With a score of 0 or less it carries only the game name, which
 * reads the board; a positive score adds the whole submission. The submission's check value mixes
 * the text lengths, the pack's first character, the score, the mission and the round.
 */
#include "leaderboard/RichiestaClassifica.h"

#include "condiviso/ValoreControllo.h"
#include "core/Versione.h"
#include "leaderboard/IndirizziServer.h"

int32_t ControlloInvio(const QString& nomeUtente, int32_t punteggio) {
    // PacchettoMissioni must not be empty because of at(0). The sizes are counted in UTF-16 units,
    // as QString::size counts them.
    return ValoreControllo::Calcola(static_cast<int32_t>(NomeGioco.size()),
                                    static_cast<int32_t>(nomeUtente.size()),
                                    static_cast<int32_t>(PacchettoMissioni.size()),
                                    PacchettoMissioni.at(0).unicode(), punteggio, Missione, Round);
}

QUrl UrlClassifica(const QUrl& base, int32_t punteggio, const QString& nomeUtente) {
    QList<std::pair<QString, QString>> valori{{QStringLiteral("game_name"), NomeGioco}};
    if (punteggio > 0) {
        valori << std::pair{QStringLiteral("user_name"), nomeUtente}
               << std::pair{QStringLiteral("score"), QString::number(punteggio)}
               << std::pair{QStringLiteral("mission_pack"), PacchettoMissioni}
               << std::pair{QStringLiteral("mission"), QString::number(Missione)}
               << std::pair{QStringLiteral("round"), QString::number(Round)}
               << std::pair{QStringLiteral("version"), TestoVersione()}
               << std::pair{QStringLiteral("check"),
                            QString::number(ControlloInvio(nomeUtente, punteggio))};
    }
    // The keys are appended in a fixed order, and UrlRichiesta receives them in that order.
    return UrlRichiesta(base, PercorsoClassifica, valori);
}
