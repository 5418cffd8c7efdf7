#pragma once
// The log of a match: listens to the game events and keeps one line per thing a player at
// the table saw happen, hand by hand. It reads the table only for what was in sight: the
// names, and the score of a hand at the moment it is shown. A hand nobody saw stays out.

#include "game/Eventi.h"
#include "game/Punteggio.h"

#include <QString>
#include <array>
#include <functional>
#include <vector>

struct Tavolo;

struct RigaRegistro {
    int32_t Mano = 0;          // the hand it belongs to; 0 before the first
    bool Intestazione = false; // the line that opens a hand
    QString Testo;
};

class RegistroMano : public AscoltatoreEventi {
  public:
    explicit RegistroMano(const Tavolo& tavolo) : t(tavolo) {}

    void Evento(const EventoGioco& e) override;

    const std::vector<RigaRegistro>& Righe() const { return righe; }
    // Each line as it is written.
    std::function<void(const RigaRegistro&)> NuovaRiga;

  private:
    void Scrivi(const QString& testo, bool intestazione = false);
    QString Nome(int posto) const;

    const Tavolo& t;
    std::vector<RigaRegistro> righe;
    int32_t mano = 0;
    bool invitoDetto = false;    // the ante of this hand is written
    std::array<int, 5> cambio{}; // cards a computer seat said it changes
    int cambiateUmano = 0;       // the human's cards replaced so far in this draw
    std::array<bool, 5> mostrata{};
    std::array<EsitoMano, 5> esiti{};
};
