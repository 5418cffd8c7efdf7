#pragma once
// The keys of the table window: Escape asks to leave; on the human's turn Enter and the
// arrows work the command bar and the digits 1 to 5 mark cards during the draw. While the
// message panel is open the table ignores every key.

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

  private:
    Tavolo& t;
    BarraComandi& barra;
    PannelloMessaggi& pannello;
};
