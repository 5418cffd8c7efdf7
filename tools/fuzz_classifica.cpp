// libFuzzer entry for the leaderboard reader: every input, read as UTF-8, is the score
// server's answer. The reading is compared with a second reader written the other way round,
// one character at a time, and the rows must keep the shape the format gives them.

#include "leaderboard/LetturaClassifica.h"

#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

struct Attesa {
    Classifica c;
    int complete = 0;
};

// Rank until '|', name until '|', score until ';'. A row the answer cuts short keeps only its
// fields that were ended (the rank, or rank and name); text with no '|' after the last row
// is no row.
Attesa LetturaPerCaratteri(const QString& testo) {
    Attesa a;
    RigaClassifica r;
    int campo = 0;
    for (const QChar c : testo) {
        if (a.complete == RigheClassifica)
            break;
        if (campo == 0) {
            if (c == QLatin1Char('|'))
                campo = 1;
            else
                r.Progr += c;
        } else if (campo == 1) {
            if (c == QLatin1Char('|'))
                campo = 2;
            else
                r.Nickname += c;
        } else if (c == QLatin1Char(';')) {
            a.c.Righe << r;
            ++a.complete;
            r = {};
            campo = 0;
        } else {
            r.Punteggio += c;
        }
    }
    if (campo == 1)
        r.Nickname.clear();
    if (campo > 0 && a.complete < RigheClassifica) {
        r.Punteggio.clear();
        a.c.Righe << r;
    }
    a.c.Caricata = a.complete > 0;
    return a;
}

[[noreturn]] void Errore(const char* cosa, const QString& testo) {
    std::fprintf(stderr, "LeggiClassifica: %s per \"%s\"\n", cosa, qPrintable(testo));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const QString testo =
        QString::fromUtf8(reinterpret_cast<const char*>(dati), static_cast<qsizetype>(dimensione));
    const Classifica letta = LeggiClassifica(testo);
    const Attesa attesa = LetturaPerCaratteri(testo);

    if (letta.Righe.size() > RigheClassifica)
        Errore("più di dieci righe", testo);
    if (letta.Caricata != attesa.c.Caricata)
        Errore("Caricata sbagliato", testo);
    if (letta.Righe.size() != attesa.c.Righe.size())
        Errore("numero di righe diverso", testo);
    QString riscritta;
    for (qsizetype i = 0; i < letta.Righe.size(); ++i) {
        const RigaClassifica& r = letta.Righe[i];
        const RigaClassifica& a = attesa.c.Righe[i];
        if (r.Progr != a.Progr || r.Nickname != a.Nickname || r.Punteggio != a.Punteggio)
            Errore("riga diversa", testo);
        if (r.Progr.contains(QLatin1Char('|')) || r.Nickname.contains(QLatin1Char('|')) ||
            r.Punteggio.contains(QLatin1Char(';')))
            Errore("separatore dentro un campo", testo);
        if (i < attesa.complete)
            riscritta += r.Progr + QLatin1Char('|') + r.Nickname + QLatin1Char('|') + r.Punteggio +
                         QLatin1Char(';');
    }
    // The complete rows, written again, are the answer's beginning.
    if (!testo.startsWith(riscritta))
        Errore("le righe riscritte non sono l'inizio della risposta", testo);
    return 0;
}
