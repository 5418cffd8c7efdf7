#pragma once
// The keys of the table window: Escape asks to leave; on the human's turn Enter and the
// arrows work the command bar and the digits 1 to 5 mark cards during the draw. M, S, U and
// A ask for the hand, the money, the last action and the minimum opening to be said, L
// opens the log, whoever's turn it is. While the message panel is open the table ignores
// every key.

#include <functional>

class BarraComandi;
class PannelloMessaggi;
class QKeyEvent;
struct Tavolo;

class TastieraTavolo {
  public:
    TastieraTavolo(Tavolo& t, BarraComandi& barra, PannelloMessaggi& pannello);

    void Premuto(QKeyEvent* e);

    // Escape: the request to leave the match.
    std::function<void()> Abbandono;
    // L: the hand log opens or closes, whoever's turn it is.
    std::function<void()> Registro;
    // The questions a player who cannot see the table asks.
    enum class Domanda { Mano, Soldi, UltimaAzione, Apertura };
    std::function<void(Domanda)> Chiedi;
    // Space: the thing with the keyboard's focus does what a click on it would.
    std::function<void()> Attiva;
    // The command bar's highlight moved: the focus goes with it.
    std::function<void()> EvidenzaSpostata;

    // The card at position 1..5 marked or unmarked, during the draw on the human's turn.
    void SegnaCarta(int posizione);
    // Line 0..2 chosen, as a click on it, on the human's turn with no panel open.
    void ScegliRiga(int riga);

  private:
    Tavolo& t;
    BarraComandi& barra;
    PannelloMessaggi& pannello;
};
