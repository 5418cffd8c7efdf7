#pragma once
// The state of one match at the table, owned by the table window and handed to the rules.

#include "core/DatiConto.h"
#include "game/Assetto.h"
#include "game/Carta.h"
#include "game/Eventi.h"
#include "game/Punteggio.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class Sedia;
class Sorte;
class VistaTavolo;

enum Fase : int16_t {
    FaseBuio = 0,
    FaseApertura = 1,
    FaseAccettazione = 2,
    FaseCambio = 3,
    FaseScommesse = 4,
};

struct Posto {
    int32_t Soldi = 0;
    int32_t Puntata = 0;
    bool InGioco = false;
    bool ProssimaMano = false;
    bool NonHaPassato = false;
    bool Bluff = false;
};

// One line of the human's command bar: the action code (positive allowed, negative shown as
// not allowed, 0 empty), and whether it is the highlighted line, the one Enter picks.
struct RigaComando {
    int32_t Codice = 0;
    bool Evidenziata = false;

    CodiceAzione Azione() const { return static_cast<CodiceAzione>(Codice < 0 ? -Codice : Codice); }
};

struct Tavolo {
    Tavolo(VistaTavolo& vista, Sorte& sorte) : Vista(&vista), Caso(&sorte) {}

    VistaTavolo* Vista;
    Sorte* Caso;
    // Who decides for each seat 1..4: the human through the view, the computer characters
    // by their rules. Set before the match starts.
    std::array<Sedia*, 5> Sedie{};
    AssettoPartita Assetto;
    int32_t InizioPartita = 0; // seconds after midnight
    // The human's account: the end of the match adds the result and the play time, and
    // saves it (a failed save warns by itself). MinutiGiocati is its play time when the
    // match began.
    DatiConto Conto;
    int32_t MinutiGiocati = 0;
    std::function<bool(const DatiConto&)> SalvaConto;

    std::array<Posto, 5> Posti{}; // seats 1..4

    // Cards: Carte(1..32) the deck, element 0 never a card; Mani(seat 1..4, position 1..5).
    std::array<Carta, 33> Carte{};
    int16_t Mani[5][6]{};
    int16_t ProssimaCarta = 0;

    int32_t Piatto = 0;
    int32_t PuntataCorrente = 0;
    int32_t PuntataScelta = 0;
    int16_t Mazziere = 0;
    int16_t PrimoDiMano = 0;
    int16_t Apertore = 0;
    int16_t UltimoBuio = 0;
    int16_t Turno = 0;
    int16_t Fase = FaseBuio;
    int16_t AperturaMinima = 0;
    int32_t NumeroMano = 0;
    bool Aperto = false;
    bool BuioGiocato = false;
    bool ControbuioAmmesso = false;
    bool CarteInGioco = false;
    bool CambioInCorso = false;
    EsitoMano Esito; // the hand last evaluated: its category names it

    // Window-wide flags the rules read and write.
    bool PartitaAvviata = false;
    bool AbbandonoRichiesto = false;

    // What the table shows that the rules decide on.
    std::array<QString, 5> Nome{};                                    // the seats' names
    std::array<bool, 5> NomeVisibile{{true, true, true, true, true}}; // still at the table
    bool ToolVisibile = false;                                        // the human's turn
    std::array<RigaComando, 3> Comando{};                             // its three lines
    int16_t FumettoPosto = 0; // computer seat 2..4 whose turn shows; 0 none
    int16_t CartaPresa = 0;   // card of the last press in the hand (or digit key)
};

// The next seat clockwise: 1 -> 2 -> 3 -> 4 -> 1.
void PostoSuccessivo(int16_t& posto);
int16_t ContaInGioco(const Tavolo& t);
// The first seat, in order 1..4, that is in the hand; 0 when none is.
int PrimoInGioco(const Tavolo& t);
void AggiornaPiatto(Tavolo& t, int32_t importo);
void AggiornaSoldi(Tavolo& t, int posto, int32_t importo);
void AggiornaUltima(Tavolo& t, int32_t importo);

// Tells the view what happened, and pauses for one of the match's beats.
void Annuncia(Tavolo& t, const EventoGioco& e);
void Pausa(Tavolo& t, Battito b);
// An event about one seat, and a slot of its hand.
inline EventoGioco Di(TipoEvento tipo, int posto, int posizione = 0) {
    return {.Tipo = tipo,
            .Posto = static_cast<int8_t>(posto),
            .Posizione = static_cast<int8_t>(posizione)};
}
