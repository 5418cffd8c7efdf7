#pragma once
// The accounts' history: every hand played, kept in a SQLite file in the game's data folder
// beside the accounts. The account file stays the authority for the balance; this only adds.
// A file that will not open or fails its check is kept under another name and a fresh one
// takes its place; a file that cannot be written leaves the archive closed, and the game
// plays on without it.

#include "core/DatiConto.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// One hand as the human lived it.
struct ManoStorica {
    int32_t Numero = 0;
    QStringList Righe;           // the log's lines
    QString CarteUmano;          // the human's last hand, "K♠ K♥ 9♦ 9♣ 7♠"; empty if none
    QString CarteMostrate;       // the hands shown at the showdown, one line each
    int32_t PunteggioUmano = -1; // the human's hand score; -1 when it held none
    QString ManoUmano;           // its words
    int64_t Differenza = 0;      // the human's money after the hand less before
    int64_t PiattoVinto = 0;     // the pot or share the human took
    bool Vinta = false;          // the human took the pot or a share of it
    bool AlConfronto = false;    // ... with its hand shown
    bool Confronto = false;      // the human's hand was judged at the showdown
};

// What an account's history adds up to.
struct StatisticheConto {
    int64_t Partite = 0;
    int64_t Mani = 0;
    int64_t ManiVinte = 0;
    int64_t Confronti = 0;         // showdowns the human's hand reached
    int64_t ConfrontiVinti = 0;    // ... and won, alone or sharing the pot
    int32_t MigliorPunteggio = -1; // the best hand ever held; -1 none
    QString MigliorMano;
    QString MigliorCarte; // its cards, "A♥ A♦ A♣ A♠ 7♥"
    int64_t PiattoMassimo = 0;
    int64_t Vinti = 0; // the matches' results above zero, added up
    int64_t Persi = 0; // ... and below zero, as a positive figure
    int64_t SecondiDiGioco = 0;
    std::vector<int64_t> SaldoDopoPartita; // oldest first
};

// One match as the history lists it.
struct PartitaStorica {
    int64_t Id = 0;
    int64_t InizioMs = 0;
    int64_t FineMs = 0; // 0 when the match was never closed (the program stopped)
    bool Chiusa = false;
    int64_t Risultato = 0;
    int64_t Saldo = 0; // the balance after it
    int32_t Mani = 0;
};

class ArchivioStorico {
  public:
    ArchivioStorico();
    ~ArchivioStorico();
    ArchivioStorico(const ArchivioStorico&) = delete;
    ArchivioStorico& operator=(const ArchivioStorico&) = delete;

    // Opens (or makes) the file; false when it cannot be used at all. A damaged file is
    // renamed "<name>.danneggiato-<time>" and a fresh one made in its place.
    bool Apri(const QString& percorso);
    bool Aperto() const { return !connessione.isEmpty(); }
    // The name a damaged file was kept under at the last Apri; empty when none was.
    QString FileDanneggiato() const { return danneggiato; }

    // A match begins for an account; 0 when it could not be written. An account is known by
    // its file name and its holder (names and creation date): a file of the same name copied
    // in from elsewhere starts with a history of its own, an empty one.
    int64_t IniziaPartita(const DatiConto& conto, int64_t inizioMs);
    // One hand in one transaction: either it is all there or not at all.
    bool RegistraMano(int64_t partita, const ManoStorica& mano);
    bool ChiudiPartita(int64_t partita, int64_t fineMs, int64_t risultato, int64_t saldo);
    // The account's history goes when the account is deleted and the player says so.
    bool CancellaConto(const DatiConto& conto);

    // Reading, in LetturaStorico.cpp.
    StatisticheConto Statistiche(const DatiConto& conto) const;
    bool HaStorico(const DatiConto& conto) const;
    // The account's matches, oldest first.
    std::vector<PartitaStorica> Partite(const DatiConto& conto) const;
    // One match's hands in order.
    std::vector<ManoStorica> Mani(int64_t partita) const;

    // The standard name in the data folder.
    static QString PercorsoPredefinito();

    // What tells one account's matches from another's: the file name, upper case, and the
    // holder's names with the account's creation date.
    static QString Titolare(const DatiConto& conto);

  private:
    bool Prepara(const QString& percorso);
    void Chiudi();

    QString connessione;
    QString danneggiato;
};
