#pragma once
// One HTTP GET, waited for in a nested event loop with the busy pointer: the windows keep
// painting and their timers keep running, and the request ends within its time-out whatever
// the server does.

#include <QByteArray>
#include <QUrl>
#include <functional>
#include <optional>

// How long each request may take at most, in milliseconds.
inline constexpr int TempoMassimoClassifica = 6000;
inline constexpr int TempoMassimoNotifiche = 60000;

// The body of a 2xx answer; nothing when the request failed, timed out, was refused, was
// answered with an error status, or the address was invalid.
std::optional<QByteArray> RichiestaGet(const QUrl& url, int tempoMassimo);

// True while a request is waiting for its answer.
bool RichiestaInCorso();

// Ends the request under way at once, as a failure (its window was closed meanwhile).
void InterrompiRichiesta();

// Test seam: every time-out passes through this before use, so tests can shorten the
// game's own values (and see which ones it asked for). Empty restores them.
void ImpostaRiduzioneTempi(std::function<int(int tempoMassimo)> riduzione);
