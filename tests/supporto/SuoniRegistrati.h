#pragma once
// A sound output that writes down what it was asked to play instead of playing it.

#include "table/SuoniTavolo.h"

#include <QStringList>

class SuoniRegistrati : public UscitaSuoni {
  public:
    void Suona(Suono s, Lato l, double volume) override {
        static const char* const Suoni[] = {"Carta",  "Cambio", "Fiche",    "Bussata",  "Rinuncia",
                                            "Piatto", "Turno",  "Vittoria", "Sconfitta"};
        static const char* const Lati[] = {"Centro", "Sinistra", "Alto", "Destra"};
        Registro << QStringLiteral("%1 %2").arg(QLatin1String(Suoni[static_cast<int>(s)]),
                                                QLatin1String(Lati[static_cast<int>(l)]));
        Volumi << volume;
    }

    QStringList Registro;
    QList<double> Volumi;
};
