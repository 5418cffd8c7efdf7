#pragma once
// The bank window: the list of accounts in the data folder, the selected account's details,
// and the bank's commands: start a match, open, save or abandon a new account, delete an
// account, the leaderboard, the information window and leaving the program. It is loaded
// afresh before every match. exec() returns Accepted when a match is to start, Rejected
// when the program is to end.
//
// The leaderboard and the information window are not the bank's: ClassificaRichiesta and
// InformazioniRichieste tell whoever shows them (the program's main loop wires them).

#include "core/DatiConto.h"
#include "game/Assetto.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <vector>

class ArchivioStorico;
class ContainerCodice;
class FinestraStatistiche;
class ContainerPrelievo;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class PulsanteBanca;
class Sorte;

// What the bank remembers from one showing to the next; the main loop keeps it.
struct StatoBanca {
    bool Caricata = false; // the window has shown before: it opens where it was left
    int32_t Left = 0;      // where it was left, in twips
    int32_t Top = 0;
    QString UltimoConto; // the account of the last match, selected again
};

// Locks a name field (read-only, ink on the card) or opens it for typing.
void BloccaCampo(QLineEdit* campo, bool bloccato);

class frmBank : public QDialog {
    Q_OBJECT
  public:
    // sorte seeds the match's chances and dates new accounts; stato is read when the window
    // loads and updated as it moves and as accounts are chosen.
    frmBank(Sorte& sorte, StatoBanca& stato, QWidget* genitore = nullptr);
    ~frmBank() override;

    // The text of the row that stands for the account being entered.
    static QString RigaNuovoConto();
    // The least balance that pays for a seat at the table.
    static constexpr int32_t SaldoMinimo = 500;

    QListWidget* Conto = nullptr;
    QLineEdit* Cognome = nullptr;
    QLineEdit* Nome = nullptr;
    QLabel* Saldo = nullptr;
    QLabel* Creazione = nullptr;
    QLabel* Ultimo = nullptr;
    QLabel* Tempo = nullptr;
    PulsanteBanca* NuovaPartita = nullptr;
    PulsanteBanca* NuovoConto = nullptr;
    PulsanteBanca* EliminaConto = nullptr;
    PulsanteBanca* Classifica = nullptr;
    PulsanteBanca* Esci = nullptr;
    QLabel* buttAbout = nullptr;
    QLabel* pictAbout = nullptr;
    QLabel* buttImpostazioni = nullptr;
    QLabel* pictImpostazioni = nullptr;
    QLabel* buttStatistiche = nullptr;
    QLabel* pictStatistiche = nullptr;

    // The accounts' history, kept by the main loop; none in a bank shown without it. Read
    // for the statistics, and an account's removal may take its part of it along.
    ArchivioStorico* Storico = nullptr;
    // The selected account's statistics over the bank (the round button, or Ctrl+H);
    // nullptr when there is no account or no history to read.
    FinestraStatistiche* ApriStatistiche();
    ContainerCodice* containerCodice = nullptr;
    ContainerPrelievo* containerPrelievo = nullptr;

    // Window state.
    bool AvvioPartita = false;
    PulsanteBanca* PulsanteAcceso = nullptr;
    bool PrelievoConfermato = true;
    // The roster of computer players as this window seats them ("Liliana" may stand in for
    // a player who has the human's name).
    std::vector<ProfiloGiocatore> Avversari;

    // The selected account, its play time in minutes, and the last secret code confirmed
    // on the keypad ("" when none).
    DatiConto Corrente;
    int32_t MinutiGiocati = 0;
    QString CodiceInserito;
    // The match to play, filled when a match starts (exec() returns Accepted).
    AssettoPartita Assetto;

    // The commands other than the open panel, all at once.
    void DisabilitaComandi();
    void AbilitaComandi();

    // New account.
    void IniziaNuovoConto();
    void SalvaNuovoConto();
    bool ChiediNomeFile();
    // Leaves the entry without an account: the row goes, the previous account comes back.
    void AbbandonaNuovoConto();
    bool NuovoContoInCorso() const;

    // Secret code and removal. ChiediCodice: false when the keypad was cancelled.
    bool ChiediCodice();
    bool VerificaCodice();
    void EliminaConto_Click();

    // Start of a match.
    void NuovaPartita_Click();
    // Seats the human and three consecutive players of the roster from index r.
    void SiediGiocatori(int r);
    void ChiediPrelievo();
    void ConfermaPrelievo();

    // The selection of the list's current row.
    void Conto_Click();

  signals:
    void ClassificaRichiesta();
    void InformazioniRichieste();
    // "Impostazioni", or Ctrl+comma.
    void ImpostazioniRichieste();

  public slots:
    // Escape: as Esci, while Esci can be used.
    void reject() override;

  protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void CreaControlli();
    void CaricaElenco();
    // Makes row the current one (-1 for none) and runs the selection once.
    void SelezionaRiga(int riga);
    QListWidgetItem* AggiungiRiga(const QString& testo);
    void MostraDettagli();
    void SvuotaDettagli();
    void DescriviDettagli();
    void NessunConto();
    void Illumina(PulsanteBanca* pulsante);
    void Spegni();
    void ImpostaRuolo(PulsanteBanca* pulsante, int tag);
    void RegistraPosizione();
    // Waits, handling events, until the panel is hidden.
    void AttendiChiusura(QWidget* pannello);
    void Esci_Click();
    void NuovoConto_Click();
    void Classifica_Click();

    Sorte& sorte;
    StatoBanca& stato;
    QListWidgetItem* rigaNuova = nullptr;
    QString contoPrimaDelNuovo;
    bool spostaFinestra = false;
    QPoint ancora;
};
