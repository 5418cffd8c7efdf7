#pragma once
// What the rules tell the view: game events with their data, and the pauses of the match
// named as beats. Where a card lies, how long a beat lasts and in which words an action is
// said are the view's business.

#include <cstdint>

// The action codes of the command lines and of the computer players, 1..18.
enum class CodiceAzione : int8_t {
    Nessuna = 0,
    VedoLeCarte = 1,
    Buio = 2,
    Controbuio = 3,
    Apro = 4,
    Passo = 5,
    Confermo = 6,
    RilancioInApertura = 7,
    AccettoInApertura = 8,
    Accetto = 9,
    Rilancio = 10,
    Rinuncio = 11,
    Cambio = 12,
    Servito = 13,
    Scommetto = 14,
    Parola = 15,
    AccettoLaScommessa = 16,
    RilancioLaScommessa = 17,
    PassoDopoLaScommessa = 18,
};

// The pauses of the match, from the deal of one card to a hand judged at the showdown.
enum class Battito : int8_t {
    CartaDistribuita,   // after each card dealt
    CartaGirata,        // one card of the human's hand turned down for the draw
    PrimaDelCambio,     // the human's hand turned down, before its new cards
    CartaCambiata,      // a computer seat's card replaced
    PrimaDellaScoperta, // the human's new hand hidden, before it turns face up
    Scoperta,           // the back of the fifth card sweeping over the new hand
    DopoLaScoperta,     // the human's new hand face up
    Annuncio,           // a computer's ante, blind, opening, raise, bet or stand pat
    Replica,            // a computer's pass, call, fold or check
    SceltaDelCambio,    // before a computer seat picks its cards to change
    AnnuncioDelCambio,  // after it says how many it changes
    Raccolta,           // a folded hand gathered onto its middle card
    CartaMostrata,      // a card turned face up at the showdown
    ManoGiudicata,      // a hand shown or thrown away at the showdown
};
inline constexpr int NumeroBattiti = static_cast<int>(Battito::ManoGiudicata) + 1;

// What a computer seat says aloud; the view words it.
enum class Detto : int8_t {
    Invito,     // "La mia puntata d'invito è …"
    Buio,       // amount
    Controbuio, // amount
    Apro,       // amount
    Passo,
    Rilancio,            // the raise in the opening and answering rounds, amount
    RilancioLaScommessa, // after the draw, amount
    Accetto,
    Rinuncio,
    Servito,
    Scommetto, // amount
    Parola,
    Cambio, // Quante cards, 1..4
};

enum class TipoEvento : int8_t {
    PartitaIniziata, // the seats are named and the money handed out
    ManoIniziata,    // Numero: the hand's number from 1
    PostoSeduto,     // Posto: its name shows
    PostoLasciato,   // Posto: it left the table
    SoldiCambiati,   // Posto, Importo: the seat's money now
    PiattoCambiato,  // Importo: the pot now
    UltimaPuntata,   // Importo: the bet to match, shown as the last bet
    AperturaMinima,  // Importo: the minimum opening score of this hand
    Mazziere,        // Posto: the deck beside the dealer; 0 none
    DistribuzioneIniziata,
    CartaDistribuita, // Posto, Posizione
    DistribuzioneFinita,
    CartaGirata,      // Posto, Posizione: turned down for the draw
    CarteCambiate,    // Posto, Quante: cards replaced; the human's lie back up
    CartaCambiata,    // Posto, Posizione: a computer seat's card replaced
    CarteDaCambiare,  // Posto, Quante: a computer seat's selected backs
    ScopertaIniziata, // the human's new hand about to turn face up
    ManoAggiornata,   // Posto: the hand's cards changed look or order
    CartaMostrata,    // Posto, Posizione: turned face up at the showdown
    ManoMostrata,     // Posto, Importo (the score): the hand stays shown
    ManoScartata,     // Posto: beaten at the showdown, not shown
    ManoRaccolta,     // Posto: the seat folds and its cards are gathered
    ManoTolta,        // Posto: its cards leave the table
    Turno,            // Posto: the seat is to act
    ComandiUmano,     // the human's command lines changed
    FineTurno,        // the bar or the bubble goes
    Parla,            // Posto, Detto, Importo or Quante
    Azione,           // Posto, Azione, Importo: an action that took effect
    PiattoVinto,      // Posto, Importo: the award is announced
    PiattoIncassato,  // Posto: the award was read
    PiattoDiviso,     // Importo, Quante: shares
    PiattoRiportato,  // Importo: carried to the next hand
    UltimaManoAnnunciata,
    PartitaFinita,       // Importo: the human's result
    ClassificaRichiesta, // Importo: the score to send
};

struct EventoGioco {
    TipoEvento Tipo;
    int8_t Posto = 0;
    int8_t Posizione = 0; // slot 1..5
    int8_t Quante = 0;    // cards, shares
    CodiceAzione Azione = CodiceAzione::Nessuna;
    Detto Parola = Detto::Passo;
    int64_t Importo = 0;
    int32_t Numero = 0;
};

// Anything that turns events into something of its own (pictures, sound, a log line, an
// announcement) listens through this.
class AscoltatoreEventi {
  public:
    virtual ~AscoltatoreEventi() = default;
    virtual void Evento(const EventoGioco& e) = 0;
};
