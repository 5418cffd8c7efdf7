#pragma once
// The request targets the game sends, built the way the game builds them: values
// percent-encoded, the check value from the shared header.

#include "ValoreControllo.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

namespace RichiesteDiProva {

inline QByteArray Codifica(const QString& valore) {
    return QUrl::toPercentEncoding(valore);
}

inline QByteArray Lista(const QString& gioco = QStringLiteral("Quadrivo")) {
    return "/scores/BestScores3.php?game_name=" + Codifica(gioco);
}

// A submission of the game: `altri` replaces any of the eight values by key; the check value
// is computed from the final values plus `scarto`, unless "check" itself is replaced.
inline QByteArray Invio(const QString& nome, const QString& punteggio,
                        const QList<QPair<QString, QString>>& altri = {}, qint32 scarto = 0) {
    QList<QPair<QString, QString>> campi{{QStringLiteral("game_name"), QStringLiteral("Quadrivo")},
                                         {QStringLiteral("user_name"), nome},
                                         {QStringLiteral("score"), punteggio},
                                         {QStringLiteral("mission_pack"), QStringLiteral("BASE")},
                                         {QStringLiteral("mission"), QStringLiteral("1")},
                                         {QStringLiteral("round"), QStringLiteral("1")},
                                         {QStringLiteral("version"), QStringLiteral("4.3.1")},
                                         {QStringLiteral("check"), QString()}};
    for (const auto& [chiave, valore] : altri)
        for (auto& campo : campi)
            if (campo.first == chiave)
                campo.second = valore;
    if (campi[7].second.isEmpty()) {
        const QString& pacchetto = campi[3].second;
        const qint32 controllo = ValoreControllo::Calcola(
            static_cast<int32_t>(campi[0].second.size()),
            static_cast<int32_t>(campi[1].second.size()), static_cast<int32_t>(pacchetto.size()),
            pacchetto.isEmpty() ? 0 : pacchetto.at(0).unicode(), campi[2].second.toInt(),
            campi[4].second.toInt(), campi[5].second.toInt());
        campi[7].second = QString::number(
            static_cast<qint32>(static_cast<quint32>(controllo) + static_cast<quint32>(scarto)));
    }
    QByteArray obiettivo = "/scores/BestScores3.php?";
    for (const auto& [chiave, valore] : campi)
        obiettivo +=
            (obiettivo.endsWith('?') ? "" : "&") + chiave.toLatin1() + '=' + Codifica(valore);
    return obiettivo;
}

inline QByteArray Notizie(const QString& ultimo,
                          const QString& versione = QStringLiteral("4.3.1")) {
    return "/matches/GetNotifications.php?game_name=Quadrivo&version=" + Codifica(versione) +
           "&msg_id=" + Codifica(ultimo);
}

// A whole HTTP/1.1 request as bytes, for what the raw socket sends.
inline QByteArray Grezza(const QByteArray& obiettivo, const QByteArray& metodo = "GET",
                         const QByteArray& intestazioni = {}) {
    return metodo + ' ' + obiettivo + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + intestazioni +
           "Connection: close\r\n\r\n";
}

} // namespace RichiesteDiProva
