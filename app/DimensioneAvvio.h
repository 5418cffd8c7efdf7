#pragma once
// The size the windows are shown at, chosen from the settings before the application
// starts (Qt reads its scale factor then), and the screen it started on, kept for the next
// start's automatic choice.

class ImpostazioniGioco;

// Sets Qt's scale factor from the player's choice, on top of any the environment gives;
// returns the game's own part of it.
double ApplicaDimensioneFinestre();
// Records the primary screen's free area at 100 % for the next start.
void RicordaSchermo(ImpostazioniGioco& impostazioni, double fattore);
