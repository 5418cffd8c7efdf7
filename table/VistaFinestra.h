#pragma once
// The table window's side of the rules' view: each event shows its change on the window's
// parts (cards, labels, bubble, command bar, pointer), each beat is played on the table's
// timeline, and the waits are nested event loops, so the window stays live meanwhile.
// Other listeners (sound, a log, announcements) are added beside the pictures.

#include "game/VistaTavolo.h"
#include "table/Cronologia.h"

#include <QString>
#include <vector>

class BarraComandi;
class Lampeggio;
class PannelloMessaggi;
class PittoreCarte;
class QEventLoop;
class QWidget;
class Trascinamento;
struct EtichetteTavolo;
struct Fumetto;
struct Tavolo;

struct PartiTavolo {
    QWidget* Finestra = nullptr;
    EtichetteTavolo* Etichette = nullptr;
    BarraComandi* Barra = nullptr;
    Fumetto* Fumetti = nullptr;
    PannelloMessaggi* Pannello = nullptr;
    Lampeggio* Lampeggi = nullptr;
    PittoreCarte* Pittore = nullptr;
    Trascinamento* Presa = nullptr;
};

class VistaFinestra : public VistaTavolo {
  public:
    ~VistaFinestra() override;
    // The table is attached after construction: Tavolo needs its view first.
    void Collega(Tavolo& t, const PartiTavolo& parti);
    // Another listener of the match's events, after the pictures; not owned.
    void Aggiungi(AscoltatoreEventi* ascoltatore) { ascoltatori.push_back(ascoltatore); }

    void Evento(const EventoGioco& e) override;
    void Pausa(Battito b) override;
    void AttendiUmano() override;
    QString MostraMessaggio(const QString& testo, int modo, const QString& proposta = {}) override;

    // A seat's hand drawn as the rules have it (the human's through the drag, which keeps
    // a held card on top).
    void DisegnaMano(int posto);
    // Frees a pointer held by a card drag and restores the normal pointer.
    void RilasciaPuntatore();

    // The match's timeline; its speed factor scales every beat and the life of a
    // self-closing notice (tests that play whole matches through the window make it small).
    Cronologia Tempo;
    // However fast the game, a self-closing notice stays this long, to be read.
    int NotiziaMinimaMs = 1000;
    // The table stays as a hand ended (hands shown, money moved) until the player clicks
    // or presses a key.
    bool PausaDopoMano = false;
    // The player has looked at the ended hand: true when the table was waiting for it.
    bool FineManoVista();

  private:
    void CancellaMano(int posto);
    void AggiornaPosto(int posto);
    void AggiornaComandi();
    void PuntatoreAttesa(bool attesa);
    void MostraClassifica(int32_t punteggio);
    void Raccogli(int posto);
    void Scopri(int posto);
    bool ManoFinita() const;
    void AttendiFineMano();

    Tavolo* t = nullptr;
    PartiTavolo p;
    std::vector<AscoltatoreEventi*> ascoltatori;
    QString testoFumetto; // what the bubble says, kept until a seat speaks again
    int postoAnimato = 0; // the seat whose fold or new hand the next beat animates
    bool puntatoreAttesa = false;
    int durataNotizia = 0;          // the panel's own life of a self-closing notice
    bool carteInTavola = false;     // cards were dealt since the last pause after a hand
    QEventLoop* fineMano = nullptr; // the pause after a hand, while it waits
};
