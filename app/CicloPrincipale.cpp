#include "app/CicloPrincipale.h"

#include "bank/frmBank.h"
#include "game/Partita.h"
#include "table/frmMain.h"

void CicloPrincipale(const AgganciCiclo& agganci) {
    for (;;) {
        {
            frmBank banca;
            if (agganci.Banca)
                agganci.Banca(banca);
            if (banca.exec() != QDialog::Accepted)
                return;
        }
        frmMain tavolo(GiocaPartita);
        if (agganci.Tavolo)
            agganci.Tavolo(tavolo);
        tavolo.exec();
    }
}
