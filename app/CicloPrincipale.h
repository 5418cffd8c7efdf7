#pragma once
// The program's main loop: the bank window, then the table window for the match it starts,
// then the bank again, each loaded afresh, until the player leaves the bank.

#include <functional>

class frmBank;
class frmMain;

struct AgganciCiclo {
    // Called with each window once it is loaded, before it is shown.
    std::function<void(frmBank&)> Banca;
    std::function<void(frmMain&)> Tavolo;
};

// Returns when the bank window is left without starting a match.
void CicloPrincipale(const AgganciCiclo& agganci = {});
