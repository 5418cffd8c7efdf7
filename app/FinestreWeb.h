#pragma once
// The leaderboard and information windows joined to the rest of the program.

class Sorte;

// Lets the table open the leaderboard (after a won match) and the information box.
void CollegaFinestreWeb(const Sorte& sorte);

// CollegaFinestreWeb, then the start-up information window with the news check; returns
// when it has closed. Called once, before the first bank window.
void AvviaFinestreWeb(const Sorte& sorte);
