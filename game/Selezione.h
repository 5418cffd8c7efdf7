#pragma once
// The human marking cards for the draw and rearranging the hand (the logic; the window does
// the pointer and the drawing of the dragged card).

#include "game/Tavolo.h"

// Toggles the mark of CartaPresa and rewrites the first two command lines by the number
// of marked cards.
void SelezionaCarta(Tavolo& t);
// Moves card n from position da to the place after position a (0 = first).
// statoPreso is the card's display state when it was picked up.
void RiordinaMano(Tavolo& t, int da, int a, int16_t n, int32_t statoPreso);
