#pragma once
// Where the score and news requests go: two base addresses (scheme, host, port) kept in the
// settings file, section "SERVER", and the request URLs built on them.

#include <QList>
#include <QString>
#include <QUrl>
#include <utility>

// The local score server's address, used when the settings name none.
inline constexpr char ServerPredefinito[] = "http://127.0.0.1:8740";
inline const QString ChiaveServerNotifiche = QStringLiteral("NOTIFICATION_HOST");
inline const QString ChiaveServerClassifica = QStringLiteral("SCORE_HOST");

// The base address under that key of section "SERVER", or the default. Only http and https
// with a host are accepted: anything else gives an invalid URL, and no request is sent.
QUrl IndirizzoServer(const QString& chiave);
// Checks one base address as the settings give it.
QUrl BaseAccettata(const QString& testo);

// base + percorso + "?" + the pairs in order, each value percent-encoded so that no value can
// add a key or change one: a "&", "=", "+", "#" or space in a name travels as data.
QUrl UrlRichiesta(const QUrl& base, const QString& percorso,
                  const QList<std::pair<QString, QString>>& valori);
