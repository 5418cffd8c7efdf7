/*
 * Turns the stored size choice and the last seen screen into the game's scale factor and folds it
 * into QT_SCALE_FACTOR before Qt reads it; after start-up, records the primary screen's free area
 * with the game's factor taken back out.
 */
#include "app/DimensioneAvvio.h"

#include "settings/DimensioneFinestre.h"
#include "settings/ImpostazioniGioco.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

double ApplicaDimensioneFinestre() {
    const ImpostazioniGioco scelte;
    const double fattore = FattoreFinestre(scelte.DimensioneFinestre(), scelte.SchermoVisto());
    // A factor of 1 leaves the environment as it is.
    if (std::abs(fattore - 1.0) < 1e-9)
        return 1.0;
    bool ok = false;
    const double ambiente = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    // An environment factor of 1.5 with a game factor of 1.25 gives 1.875; an unset or unreadable
    // value counts as 1.
    const double totale = (ok && ambiente > 0 ? ambiente : 1.0) * fattore;
    qputenv("QT_SCALE_FACTOR", QByteArray::number(totale));
    return fattore;
}

void RicordaSchermo(ImpostazioniGioco& impostazioni, double fattore) {
    const QScreen* schermo = QGuiApplication::primaryScreen();
    if (!schermo)
        return;
    const QSize area = schermo->availableGeometry().size();
    // A free width of 1536 at factor 1.25 is recorded as 1920.
    impostazioni.ImpostaSchermoVisto(QSize(static_cast<int>(std::lround(area.width() * fattore)),
                                           static_cast<int>(std::lround(area.height() * fattore))));
}
