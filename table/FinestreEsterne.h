#pragma once
// The windows the table opens that live beside it, not below it: the leaderboard and the
// information window. The program's start fills these in; left empty, the table opens
// nothing.

#include <QString>
#include <cstdint>
#include <functional>

class QWidget;

struct FinestreEsterne {
    // After a won match: the leaderboard at the table's place, sending the new balance under
    // the player's name.
    std::function<void(QWidget* tavolo, int32_t punteggio, const QString& nome)> Classifica;
    // "Informazioni": the information box over the table.
    std::function<void(QWidget* tavolo)> Informazioni;
};

FinestreEsterne& FinestreDelTavolo();
