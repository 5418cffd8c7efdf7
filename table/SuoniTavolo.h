#pragma once
// Sound at the table: a listener on the match's events that picks the sound of each one and
// the side it comes from, and hands it to an output. The output is a seam: the game plays
// through Qt Multimedia, tests record what would have played.

#include "game/Eventi.h"
#include "table/Suoni.h"

class UscitaSuoni {
  public:
    virtual ~UscitaSuoni() = default;
    // Plays at once, over whatever is playing; a sound already playing starts again rather
    // than waiting its turn. volume: 0..1, of the full amplitude.
    virtual void Suona(Suono s, Lato l, double volume) = 0;
};

class SuoniTavolo : public AscoltatoreEventi {
  public:
    explicit SuoniTavolo(UscitaSuoni& uscita) : uscita(uscita) {}

    bool Attivi = true;
    int Volume = 70; // 0..100, as the settings window shows it

    void Evento(const EventoGioco& e) override;

    // The sound of an event and where it comes from; false when it has none.
    static bool SuonoDi(const EventoGioco& e, Suono& s, Lato& l);

  private:
    void Suona(Suono s, Lato l);

    UscitaSuoni& uscita;
    bool invitoDaSentire = false; // a hand began and its ante has not yet gone in
    int64_t piatto = 0;           // the pot as last told
};
