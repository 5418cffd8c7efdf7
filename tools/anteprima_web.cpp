// Opens one of the web windows on its own, for a look by eye against the server the
// settings name: anteprima_web classifica [NAME SCORE] | info | avvio
//   classifica             the list, as from the bank
//   classifica NAME SCORE  a submission of SCORE by NAME, then the list
//   info                   the information box, as from the table
//   avvio                  the start-up showing with its news check
// in the system's language, as the game speaks it (LC_ALL=en_US.UTF-8 for English).

#include "app/TraduzioniQt.h"
#include "core/SegnalazioniQt.h"
#include "core/Sorte.h"
#include "leaderboard/Aperture.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quadrivo"));
    TraduzioniQt traduzioni;
    traduzioni.Applica(Lingua::Automatica);
    SegnalazioniQt segnalazioni;
    ImpostaSegnalazioni(&segnalazioni);

    const QStringList argomenti = QApplication::arguments().mid(1);
    const QString finestra = argomenti.value(0);
    if (finestra == QLatin1String("classifica")) {
        ApriClassifica(nullptr, argomenti.value(2).toInt(), argomenti.value(1));
    } else if (finestra == QLatin1String("info") || finestra == QLatin1String("avvio")) {
        const Sorte sorte;
        ApriInformazioni(finestra == QLatin1String("avvio"), sorte);
    } else {
        std::fprintf(stderr, "usage: anteprima_web classifica [NAME SCORE] | info | avvio\n");
        return 2;
    }
    ImpostaSegnalazioni(nullptr);
    return 0;
}
