#pragma once
// Shuffling, dealing and exchanging cards.

#include "game/Tavolo.h"

// Shuffles the 32 cards into Carte(1..32) and sets ProssimaCarta to 1.
void Mescola(Tavolo& t);
// The next card that may go to the seat in Turno (never one it discarded this hand).
int16_t PescaCarta(Tavolo& t);
// Shuffles and deals five cards to every seat in the hand, one at a time from PrimoDiMano.
void DistribuisciCarte(Tavolo& t);
// Replaces, at most three per call, the cards the seat in Turno gives up.
void CambiaCarte(Tavolo& t);
// The human's new hand turned face up with the sweep of the fifth card.
void ScopriMano(Tavolo& t);
