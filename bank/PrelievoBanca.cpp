// The start of a match from the bank window: the balance and the code, the seats, the
// withdrawal panel, and the bank's unloading that hands over to the table.

#include "bank/ArtworkBanca.h"
#include "bank/ContainerPrelievo.h"
#include "bank/PulsanteBanca.h"
#include "bank/frmBank.h"
#include "core/Formato.h"
#include "core/Segnalazioni.h"

#include <QComboBox>

void frmBank::NuovaPartita_Click() {
    if (!NuovaPartita->isEnabled())
        return;
    if (SaldoConto < SaldoMinimo) {
        SegnalazioniCorrenti().Avviso(
            QStringLiteral("Su questo conto non ci sono soldi sufficienti per giocare una "
                           "partita:\nl'importo minimo per partecipare è ") +
            FormatoImporto(SaldoMinimo) + QStringLiteral(" €"));
        return;
    }
    if (!VerificaCodice())
        return;
    AvvioPartita = true;
    SiediGiocatori(CasualeTra(0, 4));
    PrelievoConfermato = true;
    ChiediPrelievo();
    if (PrelievoConfermato)
        done(QDialog::Accepted); // AvvioPartita: the main loop goes on to the table
    else
        AvvioPartita = false;
}

void frmBank::SiediGiocatori(int r) {
    Giocatori[1] = ProfiloGiocatore{NomeIntestatario, {}};
    const QString umano = NomeIntestatario.toUpper();
    for (int posto = 2; posto <= 4; ++posto) {
        if (Avversari[r].NomeGiocatore.toUpper() == umano)
            Avversari[r].NomeGiocatore = QStringLiteral("Liliana");
        Giocatori[posto] = Avversari[r];
        r = (r + 1) % 5;
    }
}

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

void frmBank::ConfermaPrelievo() {
    if (SaldoConto >= Prelievo || !PrelievoConfermato) {
        containerPrelievo->hide();
        containerPrelievo->setEnabled(false);
        AbilitaComandi();
        return;
    }
    SegnalazioniCorrenti().Avviso(QStringLiteral(
        "Sul tuo conto non ci sono fondi sufficienti per coprire questa richiesta."));
}
