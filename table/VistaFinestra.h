#pragma once
// The table window's side of the rules' view: each call shows its change on the window's
// parts, and the waits are nested event loops, so the window stays live while the rules
// wait.

#include "game/VistaTavolo.h"

class BarraComandi;
class Lampeggio;
class PannelloMessaggi;
class PittoreCarte;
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

    void Attendi(int ms) override;
    void ImpostaTestoSoldi(int posto, const QString& testo) override;
    void ImpostaTestoPiatto(const QString& testo) override;
    void ImpostaTestoUltima(const QString& testo) override;
    void AggiornaPosto(int posto) override;
    void DisegnaMano(int posto) override;
    void CancellaMano(int posto) override;
    void MostraMazzo(int posto) override;
    void AggiornaComandi() override;
    void AttendiUmano() override;
    void MostraMessaggio(const QString& testo, int modo) override;
    void LampeggiaNome(int posto) override;
    void FermaLampeggio() override;
    void MostraUltimaMano() override;
    void RilasciaPuntatore() override;
    void PuntatoreAttesa(bool attesa) override;
    void MostraClassifica() override;

    // Test seam: every pause of the game, and the life of a self-closing notice, is
    // multiplied by this. 1 in the game; tests that play whole matches through the window
    // make it small so the match takes seconds instead of minutes.
    double FattoreAttese = 1.0;

  private:
    int Scala(int ms) const;

    Tavolo* t = nullptr;
    PartiTavolo p;
    bool puntatoreAttesa = false;
    int durataNotizia = 0; // the panel's own life of a self-closing notice
};
