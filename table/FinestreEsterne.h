#pragma once
// The windows the table opens that live beside it, not below it: the leaderboard and the
// information window. The program's start fills these in; left empty, the table opens
// nothing.

#include <functional>

class QWidget;

struct FinestreEsterne {
    // After a won match, with PunteggioDaInviare set: the leaderboard at the table's place.
    std::function<void(QWidget* tavolo)> Classifica;
    // "Informazioni": the information box over the table.
    std::function<void(QWidget* tavolo)> Informazioni;
};

FinestreEsterne& FinestreDelTavolo();
