/*
 * Splits the score server's answer into at most RigheClassifica rows, scanning for "|", "|" and
 * ";" in turn from the end of the previous row. The first missing separator ends the reading and
 * keeps the partial row; any text after the tenth row is ignored.
 */
#include "leaderboard/LetturaClassifica.h"

Classifica LeggiClassifica(const QString& risposta) {
    Classifica c;
    // Only a blank answer sets Vuota. A non-blank answer with no "|" yields no rows, and neither
    // Caricata nor Vuota is set.
    if (risposta.trimmed().isEmpty()) {
        c.Vuota = true;
        return c;
    }
    qsizetype inizio = 0;
    for (int riga = 0; riga < RigheClassifica; ++riga) {
        const qsizetype barra1 = risposta.indexOf(QLatin1Char('|'), inizio);
        if (barra1 < 0)
            break;
        RigaClassifica r;
        r.Progr = risposta.mid(inizio, barra1 - inizio);
        const qsizetype barra2 = risposta.indexOf(QLatin1Char('|'), barra1 + 1);
        if (barra2 < 0) {
            c.Righe << r;
            break;
        }
        r.Nickname = risposta.mid(barra1 + 1, barra2 - barra1 - 1);
        const qsizetype fine = risposta.indexOf(QLatin1Char(';'), barra2 + 1);
        if (fine < 0) {
            c.Righe << r;
            break;
        }
        r.Punteggio = risposta.mid(barra2 + 1, fine - barra2 - 1);
        c.Righe << r;
        // Caricata is set only when a row reaches its ";". "1|x|500;2|y" gives one complete row,
        // then a row holding only the rank "2".
        c.Caricata = true;
        inizio = fine + 1;
    }
    return c;
}
