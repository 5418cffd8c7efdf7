#pragma once
// GET /matches/GetNotifications.php: the newest notification for the game and version asked
// that is newer than "msg_id", as records; an empty body when there is none.

#include "Archivio.h"
#include "ParametriRichiesta.h"
#include "Risposta.h"

class GestoreNotifiche {
  public:
    explicit GestoreNotifiche(Archivio& archivio) : Db(archivio) {}
    Risposta Rispondi(const ParametriRichiesta& parametri);

  private:
    Archivio& Db;
};
