/*
 * Returns the rules page as HTML, passed through Qt's translation under the context "ComeSiGioca",
 * so a loaded translation replaces the whole page at once.
 */
#include "leaderboard/ComeSiGioca.h"
#include <QCoreApplication>

QString TestoComeSiGioca() {
    // The adjacent literals join into a single source string at compile time, so translators get
    // the page as one message with its markup, and every paragraph after the title keeps the same
    // 6-pixel top margin.
    return QCoreApplication::translate(
        "ComeSiGioca",
        "<p style='margin:0; font-size:large'><b>Come si gioca</b></p>"
        "<p style='margin-top:6px'>Si gioca con 32 carte, dal sette all'asso, contro tre "
        "avversari. Le combinazioni, dalla più bassa: carta più alta, coppia, doppia coppia, "
        "tris, scala, full, <b>colore</b>, poker, scala reale. Il colore batte il full; "
        "asso-sette-otto-nove-dieci è la scala più bassa; a parità decide il seme: cuori, "
        "quadri, fiori, picche.</p>"
        "<p style='margin-top:6px'><b>Apertura</b>: serve almeno una coppia di fanti. Dopo "
        "una mano che nessuno apre servono le donne, poi i re, poi gli assi.</p>"
        "<p style='margin-top:6px'><b>Comandi</b>: clic su una riga della barra dei comandi, "
        "o frecce su e giù e Invio, per giocarla. Nel cambio, clic destro o doppio clic su una "
        "carta, o i tasti da 1 a 5, per segnarla da cambiare. Trascina una carta per "
        "riordinare la mano, il tavolo per spostare la finestra. Esc chiede di terminare la "
        "partita. Lettore di schermo: Tab e Spazio; M mano, S soldi, U ultima azione, A "
        "apertura minima.</p>");
}
