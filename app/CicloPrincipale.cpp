#include "app/CicloPrincipale.h"

#include "bank/Conto.h"
#include "bank/frmBank.h"
#include "game/Partita.h"
#include "table/frmMain.h"

void CicloPrincipale(Sorte& sorte, const AgganciCiclo& agganci) {
    StatoBanca statoBanca;
    for (;;) {
        AssettoPartita assetto;
        DatiConto conto;
        int32_t minutiGiocati = 0;
        {
            frmBank banca(sorte, statoBanca);
            if (agganci.Banca)
                agganci.Banca(banca);
            if (banca.exec() != QDialog::Accepted)
                return;
            assetto = banca.Assetto;
            conto = banca.Corrente;
            minutiGiocati = banca.MinutiGiocati;
        }
        frmMain tavolo(GiocaPartita, sorte);
        tavolo.T.Assetto = assetto;
        tavolo.T.Conto = conto;
        tavolo.T.MinutiGiocati = minutiGiocati;
        tavolo.T.SalvaConto = [](const DatiConto& c) { return SalvaConto(c); };
        tavolo.PosizionaDallaBanca(statoBanca.Left, statoBanca.Top);
        if (agganci.Tavolo)
            agganci.Tavolo(tavolo);
        tavolo.exec();
        // The bank reads the account again from its file, saved at the end of the match.
        statoBanca.UltimoConto = tavolo.T.Conto.NomeFile;
    }
}
