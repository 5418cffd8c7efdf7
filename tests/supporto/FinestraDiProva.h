#pragma once
// A table window on screen (offscreen in the tests) with no match running, so a test can
// set the table state and drive the window itself.

#include "core/Sorte.h"
#include "table/frmMain.h"

#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

// The chance of the tests' tables: nothing in them draws from it unless a test says so.
inline Sorte& SorteDiProva() {
    static Sorte sorte;
    return sorte;
}

inline std::unique_ptr<frmMain> FinestraSenzaPartita() {
    auto f = std::make_unique<frmMain>(frmMain::Procedura{}, SorteDiProva());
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
