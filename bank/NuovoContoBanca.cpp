// The entry of a new account in the bank window: the blank form, the checks of the names,
// the file name, the secret code and the first save.

#include "bank/ArtworkBanca.h"
#include "bank/ContainerCodice.h"
#include "bank/Conto.h"
#include "bank/DisegniBanca.h"
#include "bank/NomiConto.h"
#include "bank/PulsanteBanca.h"
#include "bank/frmBank.h"
#include "core/Cartella.h"
#include "core/Formato.h"
#include "core/Segnalazioni.h"
#include "core/Sorte.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

constexpr int32_t SaldoNuovoConto = 1000;

// Leading and trailing spaces only: any other blank is a control character, refused later.
QString SenzaSpazi(const QString& testo) {
    qsizetype inizio = 0;
    qsizetype fine = testo.size();
    while (inizio < fine && testo.at(inizio) == QLatin1Char(' '))
        ++inizio;
    while (fine > inizio && testo.at(fine - 1) == QLatin1Char(' '))
        --fine;
    return testo.mid(inizio, fine - inizio);
}

} // namespace

bool frmBank::NuovoContoInCorso() const {
    return rigaNuova != nullptr;
}

void frmBank::IniziaNuovoConto() {
    contoPrimaDelNuovo = Corrente.NomeFile;
    ImpostaRuolo(NuovoConto, 7);
    // While an account is entered, the delete plaque is the way to give it up.
    ImpostaRuolo(EliminaConto, 5);
    NuovaPartita->setEnabled(false);

    rigaNuova = AggiungiRiga(RigaNuovoConto());
    SelezionaRiga(Conto->row(rigaNuova));
    Conto->setEnabled(false);
    EliminaConto->setEnabled(true);

    const QString oggi = sorte.Adesso().date().toString(QStringLiteral("dd/MM/yyyy"));
    Cognome->clear();
    Nome->clear();
    Saldo->setText(DisegnoBanca::TestoSaldo(SaldoNuovoConto));
    DescriviDettagli();
    Creazione->setText(oggi);
    Ultimo->setText(oggi);
    Tempo->clear();

    BloccaCampo(Cognome, false);
    BloccaCampo(Nome, false);
    Nome->setFocus();

    Corrente.NomeFile.clear();
    Corrente.Cognome.clear();
    Corrente.Nome.clear();
    Corrente.Saldo = SaldoNuovoConto;
    Corrente.DataCreazione = Creazione->text();
    Corrente.DataUltimaPartita = Ultimo->text();
    Corrente.OreGioco = 0;
    Corrente.MinutiGioco = 0;
    Corrente.CodiceSegreto.clear();
    Corrente.NonChiedereCodice = 0;
}

void frmBank::SalvaNuovoConto() {
    Segnalazioni& s = SegnalazioniCorrenti();
    if (Nome->text().isEmpty()) {
        s.Avviso(tr("Inserire il nome dell'intestatario del conto."));
        Nome->setFocus();
        return;
    }
    if (Cognome->text().isEmpty()) {
        s.Avviso(tr("Inserire il cognome dell'intestatario del conto."));
        Cognome->setFocus();
        return;
    }
    if (!NomeIntestatarioValido(Nome->text())) {
        s.Avviso(tr("Inserire un nome valido per l'intestatario del conto (caratteri "
                    "ammessi: lettere, numeri e spazi)."));
        return;
    }
    if (!ChiediNomeFile()) {
        s.Avviso(tr("Inserire un nome di file valido per il Conto."));
        return;
    }
    if (!ChiediCodice()) {
        // Back to the entry as it was before "Salva": the file name is asked again next time.
        rigaNuova->setText(RigaNuovoConto());
        Corrente.NomeFile.clear();
        Conto->setEnabled(false);
        NuovaPartita->setEnabled(false);
        return;
    }
    Corrente.Cognome = Cognome->text();
    Corrente.Nome = Nome->text();
    Corrente.CodiceSegreto = CodiceInserito;

    ImpostaRuolo(NuovoConto, 1);
    ImpostaRuolo(EliminaConto, 2);
    Conto->setEnabled(true);
    NuovaPartita->setEnabled(true);
    EliminaConto->setEnabled(true);

    // A name the file system refuses shows only now: ask another, or give the account up
    // when no name can be written (the folder is read-only, the disk full).
    while (!SalvaConto(Corrente)) {
        if (!ChiediNomeFile()) {
            AbbandonaNuovoConto();
            return;
        }
    }
    rigaNuova = nullptr;
    BloccaCampo(Cognome, true);
    BloccaCampo(Nome, true);
}

bool frmBank::ChiediNomeFile() {
    Segnalazioni& s = SegnalazioniCorrenti();
    QString proposta = tr("Conto senza nome");
    for (;;) {
        const QString risposta = SenzaSpazi(
            s.Richiesta(tr("Nome del file da creare?"), QStringLiteral("Quadrivo"), proposta));
        if (risposta.isEmpty())
            return false;
        QStringList righe;
        for (int i = 0; i < Conto->count(); ++i)
            righe << Conto->item(i)->text();
        const EsitoNomeFile esito = ControllaNomeFile(risposta, righe, PercorsoProgramma());
        if (esito != EsitoNomeFile::Valido) {
            s.Avviso(MessaggioNomeFile(esito));
            proposta = risposta;
            continue;
        }
        rigaNuova->setText(risposta);
        Corrente.NomeFile = risposta;
        return true;
    }
}

void frmBank::AbbandonaNuovoConto() {
    if (!rigaNuova)
        return;
    {
        const QSignalBlocker zitto(Conto);
        delete Conto->takeItem(Conto->row(rigaNuova));
    }
    rigaNuova = nullptr;
    ImpostaRuolo(NuovoConto, 1);
    ImpostaRuolo(EliminaConto, 2);
    BloccaCampo(Cognome, true);
    BloccaCampo(Nome, true);
    Conto->setEnabled(true);
    NessunConto();
    if (Conto->count() == 0)
        return;
    int riga = 0;
    for (int i = 0; i < Conto->count(); ++i)
        if (Conto->item(i)->text() == contoPrimaDelNuovo)
            riga = i;
    SelezionaRiga(riga);
}
