#pragma once
// The match's timeline at the table: each beat ends a set time after the one before it, on
// a running clock, so the time the machine takes to wake up or to draw is taken from the
// next beat instead of piling up. A beat that comes after a pause of the match's own (the
// human thinking, a panel) starts from now.

#include <QElapsedTimer>
#include <cstdint>
#include <functional>

class Cronologia {
  public:
    Cronologia();

    // The one speed factor: every beat lasts this many times its normal length.
    double FattoreAttese = 1.0;

    // Waits, with the windows live, until ms (times the factor) after the end of the beat
    // before, or after now when there was none just before.
    void Attendi(int ms);

    // A beat that starts within this many milliseconds of the previous one's end continues
    // its timeline.
    static constexpr int64_t Tolleranza = 250;

    // The clock in milliseconds and the wait itself: a monotonic clock and a nested event
    // loop; tests put a clock of their own.
    std::function<int64_t()> Ora;
    std::function<void(int)> Aspetta;

  private:
    QElapsedTimer orologio;
    int64_t scadenza = -1; // when the last beat ended, on the clock; -1 none yet
};
