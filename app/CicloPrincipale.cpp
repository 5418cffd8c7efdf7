#include "app/CicloPrincipale.h"

#include "bank/Conto.h"
#include "bank/frmBank.h"
#include "core/PosizioneFinestre.h"
#include "core/Segnalazioni.h"
#include "game/Partita.h"
#include "history/ArchivioStorico.h"
#include "history/RegistratoreStorico.h"
#include "table/frmMain.h"

#include <QTimer>

void CicloPrincipale(Sorte& sorte, const AgganciCiclo& agganci) {
    StatoBanca statoBanca;
    // The history is opened once; if it cannot be, every match says so and plays on.
    ArchivioStorico storico;
    storico.Apri(ArchivioStorico::PercorsoPredefinito());
    for (;;) {
        AssettoPartita assetto;
        DatiConto conto;
        int32_t minutiGiocati = 0;
        {
            // The first bank of a run opens where the last run left it, if that screen is
            // still there; later ones where this run left it.
            const bool primaBanca = !statoBanca.Caricata;
            frmBank banca(sorte, statoBanca);
            banca.Storico = &storico;
            if (primaBanca)
                RipristinaFinestra(&banca, QStringLiteral("BANK"));
            if (agganci.Banca)
                agganci.Banca(banca);
            const int esito = banca.exec();
            RicordaFinestra(&banca, QStringLiteral("BANK"));
            if (esito != QDialog::Accepted)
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
        // Where the player last left the table, size and all, when the screen is still there.
        RipristinaFinestra(&tavolo, QStringLiteral("TABLE"));
        RegistratoreStorico registratore(tavolo.T, storico);
        // The warning waits for the event loop: the rules are mid-step when a write fails.
        registratore.Avviso = [](const QString& testo) {
            QTimer::singleShot(0, [testo] { SegnalazioniCorrenti().Avviso(testo); });
        };
        tavolo.Vista.Aggiungi(&registratore);
        if (agganci.Tavolo)
            agganci.Tavolo(tavolo);
        tavolo.exec();
        RicordaFinestra(&tavolo, QStringLiteral("TABLE"));
        // The bank reads the account again from its file, saved at the end of the match.
        statoBanca.UltimoConto = tavolo.T.Conto.NomeFile;
    }
}
