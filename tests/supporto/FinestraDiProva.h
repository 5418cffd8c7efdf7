#pragma once
// A table window on screen (offscreen in the tests) with no match running, so a test can
// set the table state and drive the window itself.

#include "table/frmMain.h"

#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

inline std::unique_ptr<frmMain> FinestraSenzaPartita() {
    auto f = std::make_unique<frmMain>(frmMain::Procedura{});
    // The match counts as started: showing the window runs nothing.
    f->T.PartitaAvviata = true;
    f->show();
    f->activateWindow();
    if (!QTest::qWaitForWindowActive(f.get()))
        qWarning("the table window did not become active");
    return f;
}

// Runs azione from the event loop once the caller has started waiting.
inline void Poi(int ms, std::function<void()> azione) {
    QTimer::singleShot(ms, std::move(azione));
}
