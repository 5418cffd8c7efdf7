#pragma once
// The score server's request: the list alone, or a score submitted with it.

#include <QUrl>
#include <cstdint>

inline const QString NomeGioco = QStringLiteral("Quadrivo");
inline const QString PacchettoMissioni = QStringLiteral("BASE");
inline constexpr int32_t Missione = 1;
inline constexpr int32_t Round = 1;
inline const QString PercorsoClassifica = QStringLiteral("/scores/BestScores3.php");

// The check value the server recomputes to accept a submission.
int32_t ControlloInvio(const QString& nomeUtente, int32_t punteggio);

// With a score of 0 or less only "game_name"; otherwise the eight keys of a submission in
// their order. An invalid base gives an invalid URL.
QUrl UrlClassifica(const QUrl& base, int32_t punteggio, const QString& nomeUtente);
