/*
 * Paints the full set of table pictures at one scale, and UnoPerScala keeps one set for each
 * scale. The command-bar background is taken from the painted table and the deck from the painted
 * back, so those two come after their sources.
 */
#include "table/Artwork.h"

#include "table/DisegniComuni.h"

namespace {

Artwork Dipingi(int scala) {
    Artwork a;
    a.Scala = scala;
    a.Tavolo = Disegno::DisegnaTavolo(scala);
    a.P = Disegno::DisegnaFacce(scala);
    a.picBack = Disegno::DisegnaDorso(scala);
    a.picMask = Disegno::DisegnaMaschera(scala);
    a.picSel = Disegno::DisegnaSelezione(scala);
    a.Mazzo = Disegno::DisegnaMazzo(a.picBack);
    for (int k = 1; k <= 3; ++k)
        a.ToolBotPic[k] = Disegno::DisegnaFumetto(k, scala);
    a.labUltimaMano = Disegno::DisegnaUltimaMano(scala);
    a.pictEsci = Disegno::DisegnaEvidenziaEsci(scala);
    a.pictAbout = Disegno::DisegnaEvidenziaAbout(scala);
    a.pictImpostazioni = Disegno::DisegnaEvidenziaImpostazioni(scala);
    a.SfondoTool = Disegno::DisegnaSfondoTool(a.Tavolo);
    a.SfondoMessaggio = Disegno::DisegnaSfondoMessaggio(scala);
    return a;
}

} // namespace

const Artwork& Disegni(int scala) {
    return UnoPerScala(scala, Dipingi);
}

const Artwork& Disegni() {
    // The scale is read once, at the first call. Later screen changes do not change which set this
    // overload returns.
    static const int scala = ScalaSchermo();
    return Disegni(scala);
}
