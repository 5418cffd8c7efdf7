#pragma once
// Who takes the pot: one seat, several seats sharing it, or the showdown that decides.

#include "game/Tavolo.h"

#include <cstdint>

// The whole pot to one seat, its name blinking under the notice. With the description the
// notice names the winning hand (a showdown with one winner).
void AssegnaPiatto(Tavolo& t, int posto, bool conDescrizione);
// The pot shared equally by the seats still in the hand; the remainder of the division is
// dropped.
void DividiPiatto(Tavolo& t, int quote);

// How a seat's hand scores at the showdown; a match uses ValutaMano.
using PunteggioPosto = int32_t (*)(Tavolo& t, int posto);
// The showdown: Apertore shows first, the other seats in the hand follow clockwise, and the
// best hand takes the pot, or the equal best hands share it.
void ConfrontaMani(Tavolo& t, PunteggioPosto punteggio);
