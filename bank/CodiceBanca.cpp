// The secret code in the bank window: the keypad's question, the check before a match or a
// removal, and the removal of an account.

#include "bank/ContainerCodice.h"
#include "bank/Conto.h"
#include "bank/ElencoConti.h"
#include "bank/PulsanteBanca.h"
#include "bank/frmBank.h"
#include "core/Cartella.h"
#include "core/Segnalazioni.h"
#include "history/ArchivioStorico.h"

#include <QFile>
#include <QListWidget>

bool frmBank::ChiediCodice() {
    DisabilitaComandi();
    containerCodice->Apri(Corrente.NonChiedereCodice);
    AttendiChiusura(containerCodice);
    CodiceInserito = containerCodice->CodiceInserito;
    if (containerCodice->Confermato)
        Corrente.NonChiedereCodice = containerCodice->NonChiedere;
    return containerCodice->Confermato;
}

bool frmBank::VerificaCodice() {
    if (Corrente.NonChiedereCodice == 1)
        CodiceInserito = Corrente.CodiceSegreto;
    // A cancelled keypad is no wrong code: the player changed their mind.
    if (CodiceInserito != Corrente.CodiceSegreto && !ChiediCodice())
        return false;
    if (CodiceInserito != Corrente.CodiceSegreto) {
        CodiceInserito.clear();
        Corrente.NonChiedereCodice = 0;
        SegnalazioniCorrenti().Avviso(tr("E' stato introdotto un codice segreto non corretto."));
        return false;
    }
    return true;
}

void frmBank::EliminaConto_Click() {
    if (NuovoContoInCorso()) {
        AbbandonaNuovoConto();
        return;
    }
    Segnalazioni& s = SegnalazioniCorrenti();
    if (Corrente.Saldo >= SaldoMinimo) {
        if (!s.Domanda(tr("Su questo conto sono ancora presenti dei fondi sufficienti "
                          "per un'altra partita: si desidera ugualmente eliminarlo?"),
                       tr("Eliminazione Conto")))
            return;
        if (!VerificaCodice())
            return;
    }
    // Asked before the file goes, so that a No here still leaves the choice to the player
    // and the history goes only with the account.
    const bool conStorico = Storico && Storico->HaStorico(Corrente);
    const bool cancellaStorico =
        conStorico &&
        s.Domanda(tr("Eliminare anche lo storico delle partite di questo conto? Se si risponde "
                     "No, lo storico resta e tornerà visibile se il file del conto verrà "
                     "ripristinato."),
                  tr("Eliminazione Conto"));
    QFile file(PercorsoProgramma() + Corrente.NomeFile + EstensioneConto);
    if (!file.remove()) {
        s.Avviso(file.exists() ? tr("Impossibile eliminare il file del Conto di Quadrivo: il "
                                    "file o la cartella è protetto da scrittura o in uso.")
                               : tr("Impossibile eliminare il file del Conto di Quadrivo: il "
                                    "file non esiste più."));
        return;
    }
    if (cancellaStorico && !Storico->CancellaConto(Corrente))
        s.Avviso(tr("Il conto è stato eliminato, ma non è stato possibile eliminare il suo "
                    "storico delle partite."));
    {
        const QSignalBlocker zitto(Conto);
        delete Conto->takeItem(Conto->currentRow());
    }
    if (Conto->count() == 0) {
        NessunConto();
        SelezionaRiga(-1);
        return;
    }
    SelezionaRiga(0);
}
