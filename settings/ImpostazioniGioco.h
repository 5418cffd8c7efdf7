#pragma once
// The player's choices, typed, over the settings file: sound, volume, the game's speed, the
// pause after each hand, the news check, the two server addresses and the language. The windows
// read and change them here, never in the file; every change is saved at once and told by Cambiate.
// A value missing from the file, or one the game cannot read, is the default.

#include "core/Lingua.h"

#include <QObject>
#include <QSize>
#include <QString>

enum class Velocita { Normale, Veloce, Rapida };

// How large the bank, the leaderboard, the information and the settings windows are:
// fitted to the screen, or a fixed share of their own size.
enum class Dimensione { Automatica, Cento, CentoVenticinque, CentoCinquanta, Duecento };

// How long every beat lasts at that speed, against the normal pace.
constexpr double FattoreVelocita(Velocita v) {
    switch (v) {
    case Velocita::Veloce:
        return 0.5;
    case Velocita::Rapida:
        return 0.25;
    case Velocita::Normale:
        break;
    }
    return 1.0;
}

class ImpostazioniGioco : public QObject {
    Q_OBJECT
  public:
    static constexpr int VolumePredefinito = 70;

    explicit ImpostazioniGioco(QObject* genitore = nullptr);

    // Reads the file again (another window, or another copy of the game, wrote it).
    void Leggi();

    bool SuoniAttivi() const { return suoni; }
    int Volume() const { return volume; } // 0..100
    Velocita VelocitaGioco() const { return velocita; }
    bool PausaDopoMano() const { return pausa; }
    bool NotizieAttive() const { return notizie; }
    QString ServerClassifica() const { return serverClassifica; }
    QString ServerNotifiche() const { return serverNotifiche; }
    // As chosen: Automatica follows the system (LinguaEffettiva).
    Lingua LinguaScelta() const { return lingua; }
    Dimensione DimensioneFinestre() const { return dimensione; }
    bool SchermoIntero() const { return schermoIntero; }
    // The free area of the screen the game last started on, in its own pixels at 100 %;
    // empty before the first start.
    QSize SchermoVisto() const { return schermoVisto; }

    void ImpostaSuoniAttivi(bool attivi);
    void ImpostaVolume(int v); // held within 0..100
    void ImpostaVelocita(Velocita v);
    void ImpostaPausaDopoMano(bool p);
    void ImpostaNotizieAttive(bool attive);
    void ImpostaLingua(Lingua l);
    void ImpostaDimensione(Dimensione d);
    void ImpostaSchermoIntero(bool intero);
    void ImpostaSchermoVisto(QSize area);
    // An address is taken only when the requests could use it (http or https with a host);
    // false, and nothing changes, otherwise.
    bool ImpostaServerClassifica(const QString& indirizzo);
    bool ImpostaServerNotifiche(const QString& indirizzo);

  signals:
    void Cambiate();

  private:
    bool ImpostaServer(const QString& chiave, QString& campo, const QString& indirizzo);

    bool suoni = true;
    int volume = VolumePredefinito;
    Velocita velocita = Velocita::Normale;
    bool pausa = false;
    bool notizie = true;
    QString serverClassifica;
    QString serverNotifiche;
    Lingua lingua = Lingua::Automatica;
    Dimensione dimensione = Dimensione::Automatica;
    bool schermoIntero = false;
    QSize schermoVisto;
};
