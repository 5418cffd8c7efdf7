// The program's entry: the warnings seam, then the main loop between bank and table.

#include "app/CicloPrincipale.h"
#include "core/SegnalazioniQt.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quadrivo"));
    SegnalazioniQt segnalazioni;
    ImpostaSegnalazioni(&segnalazioni);

    // The information window opens here, once, before the first bank window.

    CicloPrincipale();

    ImpostaSegnalazioni(nullptr);
    return 0;
}
