// The program's entry: Qt's own texts in Italian, the warnings seam, the information window,
// then the main loop between bank and table.

#include "app/CicloPrincipale.h"
#include "app/FinestreWeb.h"
#include "app/Icona.h"
#include "app/TraduzioniQt.h"
#include "bank/frmBank.h"
#include "core/Globale.h"
#include "core/SegnalazioniQt.h"
#include "leaderboard/Aperture.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quadrivo"));
    QApplication::setDesktopFileName(QStringLiteral("it.quadrivo.Quadrivo"));
    QTranslator qtItaliano;
    InstallaTraduzioniQt(qtItaliano);
    QIcon icona;
    for (int lato : {16, 32, 48, 64, 128})
        icona.addPixmap(QPixmap::fromImage(DisegnaIcona(lato)));
    QApplication::setWindowIcon(icona);
    SegnalazioniQt segnalazioni;
    ImpostaSegnalazioni(&segnalazioni);

    AvviaFinestreWeb();

    AgganciCiclo agganci;
    agganci.Banca = [](frmBank& banca) {
        QObject::connect(&banca, &frmBank::ClassificaRichiesta, &banca, [&banca] {
            PunteggioDaInviare = 0; // from the bank the list is only looked at
            ApriClassifica(&banca);
        });
        QObject::connect(&banca, &frmBank::InformazioniRichieste, &banca,
                         [&banca] { ApriInformazioni(false, &banca); });
    };
    CicloPrincipale(agganci);

    ImpostaSegnalazioni(nullptr);
    return 0;
}
