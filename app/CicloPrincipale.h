#pragma once
// The program's main loop: the bank window, then the table window for the match it starts,
// then the bank again, each loaded afresh, until the player leaves the bank. The match's
// set-up and the account go from the bank to the table as values, and the account comes
// back updated.

#include <functional>

class Sorte;
class frmBank;
class frmMain;

struct AgganciCiclo {
    // Called with each window once it is loaded, before it is shown.
    std::function<void(frmBank&)> Banca;
    std::function<void(frmMain&)> Tavolo;
};

// Returns when the bank window is left without starting a match.
void CicloPrincipale(Sorte& sorte, const AgganciCiclo& agganci = {});
