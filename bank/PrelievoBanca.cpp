// The start of a match from the bank window: the balance and the code, the seats, the
// withdrawal panel, and the bank's unloading that hands over to the table.

#include "bank/ArtworkBanca.h"
#include "bank/ContainerPrelievo.h"
#include "bank/PulsanteBanca.h"
#include "bank/frmBank.h"
#include "core/Formato.h"
#include "core/Segnalazioni.h"
#include "core/Sorte.h"

#include <QComboBox>

// Does nothing while the command is disabled. Conto_Click enables it only after an account has
// been read.
void frmBank::NuovaPartita_Click() {
    if (!NuovaPartita->isEnabled())
        return;
    // A balance below SaldoMinimo is stopped here, before the code is asked for.
    if (Corrente.Saldo < SaldoMinimo) {
        SegnalazioniCorrenti().Avviso(
            tr("Su questo conto non ci sono soldi sufficienti per giocare una "
               "partita:\nl'importo minimo per partecipare è %1 €")
                .arg(FormatoImporto(SaldoMinimo)));
        return;
    }
    if (!VerificaCodice())
        return;
    // Set before the panel opens and cleared again if the withdrawal is cancelled. closeEvent
    // reads it to choose the dialog's result.
    AvvioPartita = true;
    // The opponents' rotation starts at a random index between 0 and the last opponent.
    SiediGiocatori(sorte.CasualeTra(0, static_cast<int16_t>(Avversari.size() - 1)));
    // Reset before the wait. The cancel button sets it false, so after ChiediPrelievo returns it
    // tells a confirmation from a cancellation.
    PrelievoConfermato = true;
    ChiediPrelievo();
    if (PrelievoConfermato)
        done(QDialog::Accepted); // AvvioPartita: the main loop goes on to the table
    else
        AvvioPartita = false;
}

// Seat 1 is the human. Seats 2 to 4 take three opponents in a row from r, wrapping round. With
// five opponents and r = 4, the seats get 4, 0 and 1. An opponent named like the human, ignoring
// case, is renamed in Avversari itself.
void frmBank::SiediGiocatori(int r) {
    Assetto.Giocatori[1] = ProfiloGiocatore{Corrente.Nome, {}};
    const QString umano = Corrente.Nome.toUpper();
    const int quanti = static_cast<int>(Avversari.size());
    for (int posto = 2; posto <= 4; ++posto) {
        ProfiloGiocatore& avversario = Avversari[static_cast<size_t>(r)];
        if (avversario.NomeGiocatore.toUpper() == umano)
            avversario.NomeGiocatore = QStringLiteral("Liliana");
        Assetto.Giocatori[static_cast<size_t>(posto)] = avversario;
        r = (r + 1) % quanti;
    }
}

// Commands are disabled, the panel is shown at the panels' corner with the withdrawal list
// focused, and the call blocks in AttendiChiusura until the panel hides.
void frmBank::ChiediPrelievo() {
    DisabilitaComandi();
    containerPrelievo->ScegliPrimoPrelievo();
    containerPrelievo->move(Banca::AngoloPannelli);
    containerPrelievo->setEnabled(true);
    containerPrelievo->show();
    containerPrelievo->raise();
    containerPrelievo->Prelievi->setFocus();
    AttendiChiusura(containerPrelievo);
}

// The choice is copied into Assetto in both cases. The panel closes when the balance covers the
// withdrawal or when cancelled. Otherwise a warning is shown and the panel stays, so the wait goes
// on.
void frmBank::ConfermaPrelievo() {
    Assetto.Prelievo = containerPrelievo->Prelievo;
    Assetto.PuntataMassima = containerPrelievo->PuntataMassima;
    if (Corrente.Saldo >= Assetto.Prelievo || !PrelievoConfermato) {
        containerPrelievo->hide();
        containerPrelievo->setEnabled(false);
        AbilitaComandi();
        return;
    }
    SegnalazioniCorrenti().Avviso(
        tr("Sul tuo conto non ci sono fondi sufficienti per coprire questa richiesta."));
}
