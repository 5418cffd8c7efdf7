#pragma once
// GET /scores/BestScores3.php: with "game_name" alone the ten best of the game; with the
// submission keys too, the submission is checked and recorded first, then the list follows.

#include "Archivio.h"
#include "ParametriRichiesta.h"
#include "Risposta.h"

#include <QHash>

class GestorePunteggi {
  public:
    explicit GestorePunteggi(Archivio& archivio) : Db(archivio) {}
    Risposta Rispondi(const ParametriRichiesta& parametri);

  private:
    bool Classifica(const QString& gioco, QByteArray& corpo);

    Archivio& Db;
    // The list of each game as last sent, dropped when a score of the game is recorded here
    // or when another process has written to the database.
    QHash<QString, QByteArray> ListePronte;
};

// The rows "rank|name|score;" one after the other, ranks from 1.
QByteArray FormaClassifica(const QList<RigaClassifica>& righe);
