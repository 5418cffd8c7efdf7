/*
 * Keeps the player's settings in memory, loaded by Leggi and saved one key at a time. Leggi
 * replaces any unreadable or out-of-range stored value with a default and emits Cambiate once.
 * Each setter returns early when nothing changes. Otherwise it stores the new value, writes the
 * key with ScriviImpostazione and emits Cambiate. Enum settings are stored by the name found at
 * the enum's index in a name array.
 */
#include "settings/ImpostazioniGioco.h"

#include "core/Impostazioni.h"
#include "leaderboard/IndirizziServer.h"
#include "leaderboard/Notifiche.h"

#include <algorithm>

namespace {

// The player's own choices; the news check and the servers keep their sections.
const QString Sezione = QStringLiteral("PLAY");
const QString ChiaveSuoni = QStringLiteral("SOUND");
const QString ChiaveVolume = QStringLiteral("VOLUME");
const QString ChiaveVelocita = QStringLiteral("SPEED");
const QString ChiavePausa = QStringLiteral("PAUSE_AFTER_HAND");
const QString ChiaveLingua = QStringLiteral("LANGUAGE");
const QString ChiaveDimensione = QStringLiteral("SIZE");
const QString ChiaveSchermoIntero = QStringLiteral("FULL_SCREEN");
const QString ChiaveSchermoVisto = QStringLiteral("SCREEN_SEEN");
const QString SezioneServer = QStringLiteral("SERVER");

// Leggi casts the index to Dimensione and ImpostaDimensione indexes by the enum value, so this
// order must be the enum's order.
const QString NomiDimensione[] = {QStringLiteral("AUTO"), QStringLiteral("100"),
                                  QStringLiteral("125"), QStringLiteral("150"),
                                  QStringLiteral("200")};

// Indexed by the Velocita value in both directions, like NomiDimensione; an unknown stored name
// reads as Normale.
const QString NomiVelocita[] = {QStringLiteral("NORMALE"), QStringLiteral("VELOCE"),
                                QStringLiteral("RAPIDA")};
// By Lingua: Automatica, Italiano, Inglese.
const QString NomiLingue[] = {QStringLiteral("AUTO"), QStringLiteral("IT"), QStringLiteral("EN")};

QString Leggi(const QString& sezione, const QString& chiave) {
    // A missing key reads as an empty string, and surrounding spaces are dropped before any
    // comparison.
    return LeggiImpostazione(sezione, chiave, QString()).trimmed();
}

bool Scelta(const QString& chiave, bool predefinito) {
    const QString v = Leggi(Sezione, chiave);
    // Only exactly "1" or "0" is understood; text such as "true" yields the default.
    if (v == QLatin1String("1"))
        return true;
    if (v == QLatin1String("0"))
        return false;
    return predefinito;
}

QString Server(const QString& chiave) {
    const QString v = Leggi(SezioneServer, chiave);
    // Any stored text that BaseAccettata does not accept is replaced by ServerPredefinito in
    // memory; the stored key is left as it is.
    return BaseAccettata(v).isValid() ? v : QString::fromLatin1(ServerPredefinito);
}

QString Uno(bool b) {
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

ImpostazioniGioco::ImpostazioniGioco(QObject* genitore) : QObject(genitore) {
    // Cambiate emitted here cannot reach anyone, since nothing can be connected to an object still
    // being constructed.
    Leggi();
}

void ImpostazioniGioco::Leggi() {
    suoni = Scelta(ChiaveSuoni, true);
    bool numero = false;
    const int v = ::Leggi(Sezione, ChiaveVolume).toInt(&numero);
    // A non-number or a value such as 150 falls back to VolumePredefinito; 0 and 100 are kept.
    volume = numero && v >= 0 && v <= 100 ? v : VolumePredefinito;
    // toUpper makes the stored name case-insensitive, so "veloce" matches VELOCE.
    const QString nome = ::Leggi(Sezione, ChiaveVelocita).toUpper();
    velocita = Velocita::Normale;
    for (int i = 0; i < 3; ++i) {
        if (nome == NomiVelocita[i])
            velocita = static_cast<Velocita>(i);
    }
    pausa = Scelta(ChiavePausa, false);
    const QString nomeLingua = ::Leggi(Sezione, ChiaveLingua).toUpper();
    lingua = Lingua::Automatica;
    for (int i = 0; i < 3; ++i) {
        if (nomeLingua == NomiLingue[i])
            lingua = static_cast<Lingua>(i);
    }
    const QString nomeDimensione = ::Leggi(Sezione, ChiaveDimensione).toUpper();
    dimensione = Dimensione::Automatica;
    for (int i = 0; i < 5; ++i) {
        if (nomeDimensione == NomiDimensione[i])
            dimensione = static_cast<Dimensione>(i);
    }
    schermoIntero = Scelta(ChiaveSchermoIntero, false);
    // "1366x768"; anything else is no screen seen.
    const QStringList lati = ::Leggi(Sezione, ChiaveSchermoVisto).split(QLatin1Char('x'));
    schermoVisto = {};
    if (lati.size() == 2) {
        bool okL = false;
        bool okA = false;
        const int l = lati[0].toInt(&okL);
        const int a = lati[1].toInt(&okA);
        if (okL && okA && l > 0 && a > 0 && l <= 100000 && a <= 100000)
            schermoVisto = QSize(l, a);
    }
    // The news check runs only on exactly "1", as it always has; no key means on.
    notizie = LeggiImpostazione(SezioneNotifiche, ChiaveAttive, QStringLiteral("1")) ==
              QLatin1String("1");
    serverClassifica = Server(ChiaveServerClassifica);
    serverNotifiche = Server(ChiaveServerNotifiche);
    emit Cambiate();
}

void ImpostazioniGioco::ImpostaSuoniAttivi(bool attivi) {
    if (attivi == suoni)
        return;
    suoni = attivi;
    ScriviImpostazione(Sezione, ChiaveSuoni, Uno(attivi));
    emit Cambiate();
}

void ImpostazioniGioco::ImpostaVolume(int v) {
    // Clamped before the comparison, so 150 is stored as 100 and a second 150 does nothing.
    v = std::clamp(v, 0, 100);
    if (v == volume)
        return;
    volume = v;
    ScriviImpostazione(Sezione, ChiaveVolume, QString::number(v));
    emit Cambiate();
}

void ImpostazioniGioco::ImpostaVelocita(Velocita v) {
    if (v == velocita)
        return;
    velocita = v;
    ScriviImpostazione(Sezione, ChiaveVelocita, NomiVelocita[static_cast<int>(v)]);
    emit Cambiate();
}

void ImpostazioniGioco::ImpostaPausaDopoMano(bool p) {
    if (p == pausa)
        return;
    pausa = p;
    ScriviImpostazione(Sezione, ChiavePausa, Uno(p));
    emit Cambiate();
}

void ImpostazioniGioco::ImpostaNotizieAttive(bool attive) {
    if (attive == notizie)
        return;
    notizie = attive;
    ScriviImpostazione(SezioneNotifiche, ChiaveAttive, Uno(attive));
    emit Cambiate();
}

void ImpostazioniGioco::ImpostaLingua(Lingua l) {
    if (l == lingua)
        return;
    lingua = l;
    ScriviImpostazione(Sezione, ChiaveLingua, NomiLingue[static_cast<int>(l)]);
    emit Cambiate();
}

void ImpostazioniGioco::ImpostaDimensione(Dimensione d) {
    if (d == dimensione)
        return;
    dimensione = d;
    ScriviImpostazione(Sezione, ChiaveDimensione, NomiDimensione[static_cast<int>(d)]);
    emit Cambiate();
}

void ImpostazioniGioco::ImpostaSchermoIntero(bool intero) {
    if (intero == schermoIntero)
        return;
    schermoIntero = intero;
    ScriviImpostazione(Sezione, ChiaveSchermoIntero, Uno(intero));
    emit Cambiate();
}

void ImpostazioniGioco::ImpostaSchermoVisto(QSize area) {
    // An empty area is ignored. Cambiate is not emitted here, so a new screen size reaches storage
    // without notifying listeners.
    if (area == schermoVisto || area.isEmpty())
        return;
    schermoVisto = area;
    ScriviImpostazione(Sezione, ChiaveSchermoVisto,
                       QStringLiteral("%1x%2").arg(area.width()).arg(area.height()));
}

bool ImpostazioniGioco::ImpostaServerClassifica(const QString& indirizzo) {
    return ImpostaServer(ChiaveServerClassifica, serverClassifica, indirizzo);
}

bool ImpostazioniGioco::ImpostaServerNotifiche(const QString& indirizzo) {
    return ImpostaServer(ChiaveServerNotifiche, serverNotifiche, indirizzo);
}

bool ImpostazioniGioco::ImpostaServer(const QString& chiave, QString& campo,
                                      const QString& indirizzo) {
    // Trimmed text is what gets checked and stored. A refused address returns false and leaves
    // both the field and storage untouched. An unchanged accepted one returns true without
    // writing.
    const QString testo = indirizzo.trimmed();
    if (!BaseAccettata(testo).isValid())
        return false;
    if (testo != campo) {
        campo = testo;
        ScriviImpostazione(SezioneServer, chiave, testo);
        emit Cambiate();
    }
    return true;
}
