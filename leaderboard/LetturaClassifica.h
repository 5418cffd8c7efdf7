#pragma once
// The score server's answer: rows of rank "|" name "|" score ";", one after the other.

#include <QList>
#include <QString>

inline constexpr int RigheClassifica = 10;

struct RigaClassifica {
    QString Progr;
    QString Nickname;
    QString Punteggio;
};

struct Classifica {
    // Up to ten rows as read, the last one possibly cut short (its rank, or rank and name).
    QList<RigaClassifica> Righe;
    // At least one complete row was read.
    bool Caricata = false;
    // The answer held no row at all (nothing but blanks): a board nobody has sent a score
    // to yet, which is a good answer, not a failure.
    bool Vuota = false;
};

// The texts are kept exactly as received: the server ranks and formats them.
Classifica LeggiClassifica(const QString& risposta);
