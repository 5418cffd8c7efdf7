#include "table/Artwork.h"

#include "table/DisegniComuni.h"

namespace {

Artwork Dipingi() {
    Artwork a;
    a.Tavolo = Disegno::DisegnaTavolo();
    a.P = Disegno::DisegnaFacce();
    a.picBack = Disegno::DisegnaDorso();
    a.picMask = Disegno::DisegnaMaschera();
    a.picSel = Disegno::DisegnaSelezione();
    a.Mazzo = Disegno::DisegnaMazzo(a.picBack);
    for (int k = 1; k <= 3; ++k)
        a.ToolBotPic[k] = Disegno::DisegnaFumetto(k);
    a.labUltimaMano = Disegno::DisegnaUltimaMano();
    a.pictEsci = Disegno::DisegnaEvidenziaEsci();
    a.pictAbout = Disegno::DisegnaEvidenziaAbout();
    a.SfondoTool = Disegno::DisegnaSfondoTool(a.Tavolo);
    a.SfondoMessaggio = Disegno::DisegnaSfondoMessaggio();
    return a;
}

} // namespace

const Artwork& Disegni() {
    static const Artwork disegni = Dipingi();
    return disegni;
}
