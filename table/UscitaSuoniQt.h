#pragma once
// The sounds played through Qt Multimedia: one preloaded effect per sound and side, from the
// files the build synthesized. With no sound device, or a sound system that fails, nothing
// plays and nothing is said: the game goes on the same.

#include "table/SuoniTavolo.h"

#include <QAudioDevice>
#include <QObject>
#include <array>

class QSoundEffect;

class UscitaSuoniQt : public QObject, public UscitaSuoni {
  public:
    explicit UscitaSuoniQt(QObject* genitore = nullptr);
    ~UscitaSuoniQt() override;

    // Creates the effects and starts loading them in the background; until one has loaded
    // it stays silent. Called once the first window is on screen, so that the start is
    // not held up by the sound system.
    void Precarica();
    void Suona(Suono s, Lato l, double volume) override;

  private:
    void Crea(Suono s, Lato l);

    QAudioDevice uscita;
    std::array<QSoundEffect*, NumeroSuoni * NumeroLati> effetti{};
    bool caricati = false;
    bool riavvio = false; // a sound is being started again: its stop is not its end
};
