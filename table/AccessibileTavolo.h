#pragma once
// The table window as a screen reader sees it: besides its real controls (the message
// panel, the log, the corner buttons) the painted things of ModelloAccessibile (seats,
// the human's hand and cards, the pot, the bet to match, the minimum opening, the command
// lines) and the live status object of Annunci, each an accessible object of its own.

class ModelloAccessibile;

// Installs the interfaces for the table window and its painted things; the window calls it
// before anyone can ask for them.
void InstallaAccessibilitaTavolo();

// Tells the reader when a painted thing's words or state change.
void SegnalaCambiamenti(ModelloAccessibile& modello);
