#include "table/Artwork.h"

#include "table/DisegniComuni.h"

#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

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
    a.SfondoTool = Disegno::DisegnaSfondoTool(a.Tavolo);
    a.SfondoMessaggio = Disegno::DisegnaSfondoMessaggio(scala);
    return a;
}

} // namespace

int ScalaSchermo() {
    const qreal rapporto = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // A ratio a hair above a whole number is that number, not the next one.
    return std::clamp(static_cast<int>(std::ceil(rapporto - 0.01)), 1, 4);
}

const Artwork& Disegni(int scala) {
    static std::map<int, std::unique_ptr<const Artwork>> dipinti;
    scala = std::clamp(scala, 1, 4);
    auto& disegni = dipinti[scala];
    if (!disegni)
        disegni = std::make_unique<const Artwork>(Dipingi(scala));
    return *disegni;
}

const Artwork& Disegni() {
    static const Artwork& disegni = Disegni(ScalaSchermo());
    return disegni;
}
