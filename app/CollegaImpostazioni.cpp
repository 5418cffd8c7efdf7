/*
 * Keeps the player's settings and the open windows in step. The constructor applies the sound
 * values to its own SuoniTavolo at once and again on every Cambiate signal. Tavolo gives a match's
 * table its speed, its pause and the sound listener, and connects settings changes and full-screen
 * requests both ways. Banca and Tavolo route their requests for the settings window to Apri, which
 * shows one modal window at a time. PrecaricaDopoLaPrimaPittura installs an application-wide event
 * filter that, on the first paint event of any object, removes itself and queues the sound
 * preload.
 */
#include "app/CollegaImpostazioni.h"

#include "bank/frmBank.h"
#include "settings/ImpostazioniGioco.h"
#include "settings/frmImpostazioni.h"
#include "table/UscitaSuoniQt.h"
#include "table/frmMain.h"

#include <QApplication>
#include <QEvent>

CollegaImpostazioni::CollegaImpostazioni(ImpostazioniGioco& impostazioni, UscitaSuoni& uscita)
    : Suoni(uscita), imp(impostazioni) {
    Applica(imp, Suoni);
    QObject::connect(&imp, &ImpostazioniGioco::Cambiate, &imp, [this] { Applica(imp, Suoni); });
}

void CollegaImpostazioni::Applica(const ImpostazioniGioco& impostazioni, VistaFinestra& vista) {
    vista.Tempo.FattoreAttese = FattoreVelocita(impostazioni.VelocitaGioco());
    vista.PausaDopoMano = impostazioni.PausaDopoMano();
}

void CollegaImpostazioni::Applica(const ImpostazioniGioco& impostazioni, SuoniTavolo& suoni) {
    suoni.Attivi = impostazioni.SuoniAttivi();
    suoni.Volume = impostazioni.Volume();
}

void CollegaImpostazioni::Banca(frmBank& banca) {
    QObject::connect(&banca, &frmBank::ImpostazioniRichieste, &banca,
                     [this, &banca] { Apri(&banca); });
}

void CollegaImpostazioni::Tavolo(frmMain& tavolo) {
    // Applied once before connecting, so the table starts with the current values. The connections
    // below use tavolo as their context, so Qt drops them when this match's table is destroyed,
    // and the next match's table gets its own.
    Applica(imp, tavolo.Vista);
    tavolo.Vista.Aggiungi(&Suoni);
    // A change made during the match holds from the next beat on.
    QObject::connect(&imp, &ImpostazioniGioco::Cambiate, &tavolo,
                     [this, &tavolo] { Applica(imp, tavolo.Vista); });
    QObject::connect(&tavolo, &frmMain::ImpostazioniRichieste, &tavolo,
                     [this, &tavolo] { Apri(&tavolo); });
    // Full screen is one choice, from F11 or from the settings window, kept for the next
    // match.
    tavolo.ImpostaSchermoIntero(imp.SchermoIntero());
    QObject::connect(&imp, &ImpostazioniGioco::Cambiate, &tavolo,
                     [this, &tavolo] { tavolo.ImpostaSchermoIntero(imp.SchermoIntero()); });
    // F11 on the table is written into the settings, so the next match's table reads the same
    // choice when Tavolo runs again.
    QObject::connect(&tavolo, &frmMain::SchermoInteroRichiesto, &imp,
                     &ImpostazioniGioco::ImpostaSchermoIntero);
}

void CollegaImpostazioni::Apri(QWidget* sopra) {
    // One window at a time, should a second request arrive while it is open.
    if (aperta)
        return;
    // Set before exec and cleared after it: exec runs a nested event loop in which a second
    // request can arrive and is ignored.
    aperta = true;
    frmImpostazioni finestra(imp, sopra);
    // Centred over the window that asked; with no such window the dialog keeps its default place.
    if (sopra)
        finestra.move(sopra->geometry().center() - finestra.rect().center());
    finestra.exec();
    aperta = false;
}

namespace {
class PrimaPittura : public QObject {
  public:
    explicit PrimaPittura(UscitaSuoniQt& uscita) : uscita(uscita) {}

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            // Removed at the first paint, so the preload runs once and later events no longer pass
            // through this filter.
            qApp->removeEventFilter(this);
            // Queued: after this paint has reached the screen.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    uscita.Precarica();
                    // Frees the filter created with new in PrecaricaDopoLaPrimaPittura, once the
                    // preload has run.
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        // Gives the base result, so the paint event itself goes on as usual.
        return QObject::eventFilter(o, e);
    }

  private:
    UscitaSuoniQt& uscita;
};
} // namespace

void PrecaricaDopoLaPrimaPittura(UscitaSuoniQt& uscita) {
    // The filter has no parent; it deletes itself after the first paint.
    qApp->installEventFilter(new PrimaPittura(uscita));
}
