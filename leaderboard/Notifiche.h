#pragma once
// The news check: when it is due, and the reading of the news server's answer.

#include <QDateTime>
#include <QString>
#include <QUrl>
#include <cstdint>
#include <optional>

// Section "NOTIFICATION" of the settings file.
inline const QString SezioneNotifiche = QStringLiteral("NOTIFICATION");
inline const QString ChiaveAttive = QStringLiteral("ENABLED");
inline const QString ChiaveUltimoControllo = QStringLiteral("LAST_CHECK");
inline const QString ChiaveUltimoMessaggio = QStringLiteral("LAST_ID");
inline const QString UltimoControlloPredefinito = QStringLiteral("14/01/1980 00.00.00");

// The check runs again once this many clock hours have begun since the last one.
inline constexpr int OreTraControlli = 24;

// Every "<br>" becomes a line feed.
QString ConvertiAcapo(QString testo);

struct Notifica {
    // The whole message; empty when the answer held no complete one.
    QString Testo;
    // The number of the record that completed the message ("<end>"), when there was one.
    std::optional<int32_t> Numero;
};

// Records of a number, "|", a body, "|". A body ending in "<segue>" goes on in the next
// record; the one ending in "<end>" completes the message. The pieces join without a
// separator. Reading stops at the first record that is neither, or is cut short, or whose
// number is not a whole number.
Notifica LeggiNotifiche(const QString& risposta);

// The time of the last check as the settings file keeps it: "dd/MM/yyyy HH.mm.ss".
QString TestoControllo(const QDateTime& quando);
// The time stored in "LAST_CHECK"; anything not in that layout counts as 1 January 1980.
QDateTime UltimoControllo(const QString& testo);
// Hour boundaries crossed from prima to dopo (10:59 to 11:00 is one); negative when dopo
// comes first.
int64_t OreDiOrologio(const QDateTime& prima, const QDateTime& dopo);
// True when the check is due: at least 24 hour boundaries since the last one.
bool ControlloDovuto(const QString& ultimoControllo, const QDateTime& adesso);

inline const QString PercorsoNotifiche = QStringLiteral("/matches/GetNotifications.php");
// The news request: "game_name", "version" and "msg_id", the number of the last message
// shown. An invalid base gives an invalid URL.
QUrl UrlNotifiche(const QUrl& base, int32_t ultimoMessaggio);
