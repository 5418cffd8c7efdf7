/*
 * Turns leaderboard rows into the text body of a list.
 */
#include "GestorePunteggi.h"

QByteArray FormaClassifica(const QList<RigaClassifica>& righe) {
    QByteArray corpo;
    int posizione = 0;
    for (const RigaClassifica& riga : righe) {
        // The pre-increment makes ranks start at 1: rows scoring 700 and 500 give
        // "1|A|700;2|B|500;".
        corpo += QByteArray::number(++posizione);
        corpo += '|';
        corpo += riga.Nome.toUtf8();
        corpo += '|';
        corpo += QByteArray::number(riga.Punteggio);
        corpo += ';';
    }
    return corpo;
}
