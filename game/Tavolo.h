#pragma once
// The state of one match at the table, owned by the table window and handed to the rules.

#include "game/Carta.h"

#include <QString>
#include <array>
#include <cstdint>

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

// One line of the human's command bar: the action code in its tag (positive allowed,
// negative shown as not allowed, 0 empty), its caption, and whether it is the highlighted
// line (the green background is the highlight).
struct RigaComando {
    int32_t Codice = 0;
    QString Didascalia;
    bool Evidenziata = false;
};

struct Punto {
    int16_t X;
    int16_t Y;
};

// Captions of the command lines by action code 0..18.
extern const std::array<const char*, 19> NomeAzione;
// Where each seat's hand lies (seat 1..4; element 0 unused).
constexpr std::array<Punto, 5> PosizioneCarte{
    {{0, 0}, {423, 535}, {55, 290}, {423, 55}, {792, 290}}};

struct Tavolo {
    explicit Tavolo(VistaTavolo& vista) : Vista(&vista) {}

    VistaTavolo* Vista;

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
    bool Aperto = false;
    bool BuioGiocato = false;
    bool ControbuioAmmesso = false;
    bool CarteInGioco = false;
    bool CambioInCorso = false;
    QString DescrizioneMano;

    // Window-wide flags the rules read and write.
    bool PartitaAvviata = false;
    bool AbbandonoRichiesto = false;

    // What the table shows that the rules decide on.
    std::array<QString, 5> Nome{};                                    // NomeFront / NomeShad text
    std::array<bool, 5> NomeVisibile{{true, true, true, true, true}}; // name, shadow, frame, money
    bool ToolVisibile = false;                                        // the command bar
    std::array<RigaComando, 3> Comando{};                             // its three lines
    int16_t FumettoPosto = 0; // seat 2..4 whose speech bubble shows; 0 none
    QString ToolBotText;      // the bubble's text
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

// Label texts: "€ 1.250" for a seat, " € 1.250 " for the pot and the last bet.
QString TestoSoldi(int64_t importo);
QString TestoPiatto(int64_t importo);
