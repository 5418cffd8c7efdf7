// The program's entry: the settings and the language they choose (the game's texts and Qt's
// own), the warnings seam, the sound, the information window, then the main loop between bank
// and table.

#include "app/CicloPrincipale.h"
#include "app/CollegaImpostazioni.h"
#include "app/DimensioneAvvio.h"
#include "app/FinestreWeb.h"
#include "app/Icona.h"
#include "app/Memoria.h"
#include "app/TraduzioniQt.h"
#include "bank/frmBank.h"
#include "core/SegnalazioniQt.h"
#include "core/Sorte.h"
#include "leaderboard/Aperture.h"
#include "settings/ImpostazioniGioco.h"
#include "table/UscitaSuoniQt.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

int main(int argc, char* argv[]) {
    RestituisciImmaginiGrandi();
    // The name first: it says where the settings file lies, read before the application
    // starts for the size of the windows.
    QApplication::setApplicationName(QStringLiteral("Quadrivo"));
    const double dimensione = ApplicaDimensioneFinestre();
    QApplication app(argc, argv);
    QApplication::setDesktopFileName(QStringLiteral("it.quadrivo.quadrivo"));
    // The player's settings for the whole run; the language first, before any window.
    ImpostazioniGioco impostazioni;
    RicordaSchermo(impostazioni, dimensione);
    TraduzioniQt traduzioni;
    SegueLeImpostazioni(traduzioni, impostazioni);
    QIcon icona;
    for (int lato : {16, 32, 48, 64, 128})
        icona.addPixmap(QPixmap::fromImage(DisegnaIcona(lato)));
    QApplication::setWindowIcon(icona);
    SegnalazioniQt segnalazioni;
    ImpostaSegnalazioni(&segnalazioni);

    // The sound, for the whole run.
    UscitaSuoniQt uscita;
    PrecaricaDopoLaPrimaPittura(uscita);
    CollegaImpostazioni collega(impostazioni, uscita);

    // Chance and the time of day for the whole run; the bank seeds it when it loads.
    Sorte sorte;
    AvviaFinestreWeb(sorte);

    AgganciCiclo agganci;
    agganci.Tavolo = [&collega](frmMain& tavolo) { collega.Tavolo(tavolo); };
    agganci.Banca = [&sorte, &collega](frmBank& banca) {
        collega.Banca(banca);
        // From the bank the list is only looked at.
        QObject::connect(&banca, &frmBank::ClassificaRichiesta, &banca,
                         [&banca] { ApriClassifica(&banca); });
        QObject::connect(&banca, &frmBank::InformazioniRichieste, &banca,
                         [&banca, &sorte] { ApriInformazioni(false, sorte, &banca); });
    };
    CicloPrincipale(sorte, agganci);

    ImpostaSegnalazioni(nullptr);
    return 0;
}
