/*
 * Composes each seat's hand off screen and copies it to the window in one transfer. Construction
 * resets every seat's animation state and then lets CambiaDisegni build the work surfaces at the
 * artwork's scale, cutting each seat's felt from the table picture. CambiaDisegni must run again
 * whenever the artwork changes, since Feltro and CardSpace are cut from it. DisegnaMano restores
 * the felt, then for each of the five positions cuts the card's outline with the mask and ors in
 * the card composed in C, following the Scarto and StatoForzato an animation has set. CancellaMano
 * puts back bare felt only.
 */
#include "table/PittoreCarte.h"

namespace {

QImage Superficie78x122(int scala) {
    return NuovaImmagine(QSize(LarghezzaCarta, AltezzaCarta), scala);
}

bool PostoValido(int posto) {
    return posto >= 1 && posto <= 4;
}

// A record with a state that shows nothing, or a face that names no card of the deck, is
// left out of the hand rather than leaving a black hole where its mask cut the felt.
bool HaFigura(const Carta& c) {
    if (c.Stato == StatoDorso || c.Stato == StatoDorsoSelezionato)
        return true;
    if (c.Stato != StatoFaccia && c.Stato != StatoFacciaSelezionata)
        return false;
    return (c.Valore == 1 || (c.Valore >= 7 && c.Valore <= 13)) && c.Seme >= 1 && c.Seme <= 4;
}

} // namespace

PittoreCarte::PittoreCarte(const Artwork& disegni, Superficie& finestra)
    : Disegni(&disegni), Finestra(finestra) {
    // Seats 1 to 4 index the arrays directly, so row 0 is never used. Without this loop
    // StatoForzato would stay 0, which DisegnaMano takes as a forced state and then skips every
    // card.
    for (int s = 1; s <= 4; ++s)
        Riposa(s);
    CambiaDisegni(disegni);
}

void PittoreCarte::CambiaDisegni(const Artwork& disegni) {
    Disegni = &disegni;
    C = Superficie78x122(disegni.Scala);
    D = Superficie78x122(disegni.Scala);
    OldC = {Superficie78x122(disegni.Scala), Superficie78x122(disegni.Scala)};
    for (int s = 1; s <= 4; ++s) {
        // The felt is cut once per artwork, so redrawing a hand never reads the window. CardSpace
        // starts as a separate copy because DisegnaMano draws into it.
        const QRect sotto(PosizioneCarte[s].X, PosizioneCarte[s].Y, LarghezzaMano, AltezzaCarta);
        Feltro[s - 1] = Ritaglio(disegni.Tavolo, sotto).convertToFormat(QImage::Format_RGB32);
        CardSpace[s - 1] = Feltro[s - 1].copy();
    }
}

void PittoreCarte::DisegnaCarta(const Carta& c, QImage& superficie) const {
    const QRect cella(0, 0, LarghezzaCarta, AltezzaCarta);
    if (c.Stato == StatoFaccia || c.Stato == StatoFacciaSelezionata) {
        if (!HaFigura(c))
            return;
        // The ace takes column 0 and 7 to 13 take columns 1 to 7. For example, Valore 10 of Seme 3
        // is read from x = 4 * LarghezzaCarta, y = 2 * AltezzaCarta.
        const int colonna = c.Valore == 1 ? 0 : c.Valore - 6;
        const int riga = c.Seme - 1;
        Trasferisci(superficie, QPoint(0, 0), Disegni->P,
                    cella.translated(colonna * LarghezzaCarta, riga * AltezzaCarta), Raster::Copia);
    } else if (c.Stato == StatoDorso || c.Stato == StatoDorsoSelezionato) {
        Trasferisci(superficie, QPoint(0, 0), Disegni->picBack, cella, Raster::Copia);
    } else {
        return;
    }
    // Selected cards, face or back, get picSel anded over what was just drawn.
    if (c.Stato == StatoDorsoSelezionato || c.Stato == StatoFacciaSelezionata)
        Trasferisci(superficie, QPoint(0, 0), Disegni->picSel, cella, Raster::And);
}

void PittoreCarte::DisegnaMano(const Tavolo& t, int posto) {
    if (!PostoValido(posto))
        return;
    QImage& spazio = CardSpace[posto - 1];
    const int x0 = PosizioneCarte[posto].X;
    Trasferisci(spazio, QPoint(0, 0), Feltro[posto - 1], Raster::Copia);
    for (int p = 1; p <= 5; ++p) {
        // The hand holds indices into t.Carte; a negative index or one past the end leaves that
        // position empty.
        const int n = t.Mani[posto][p];
        if (n < 0 || n >= static_cast<int>(t.Carte.size()))
            continue;
        // A copy, so a forced state never changes the table's own card.
        Carta c = t.Carte[n];
        if (StatoForzato[posto][p] >= 0)
            c.Stato = StatoForzato[posto][p];
        if (c.Stato <= 0 || !HaFigura(c))
            continue;
        // Cards may lie past the surface's right edge during the sweep of the new hand:
        // what falls outside the hand's place is not drawn.
        const QPoint dove(XCarta(posto, p) - x0, 0);
        // The mask first blackens the card's outline in the felt, and then the card is ored into
        // it. Without the And, the felt's colours would mix into the card.
        Trasferisci(spazio, dove, Disegni->picMask, Raster::And);
        DisegnaCarta(c, C);
        Trasferisci(spazio, dove, C, Raster::Or);
    }
    Finestra.Trasferisci(QPoint(x0, PosizioneCarte[posto].Y), spazio, Raster::Copia);
}

void PittoreCarte::CancellaMano(int posto) {
    if (!PostoValido(posto))
        return;
    QImage& spazio = CardSpace[posto - 1];
    Trasferisci(spazio, QPoint(0, 0), Feltro[posto - 1], Raster::Copia);
    Finestra.Trasferisci(QPoint(PosizioneCarte[posto].X, PosizioneCarte[posto].Y), spazio,
                         Raster::Copia);
}

int PittoreCarte::XCarta(int posto, int posizione) const {
    // The layout's place plus the animation's shift, which is 0 after Riposa.
    return ::XCarta(posto, posizione) + Scarto[posto][posizione];
}

void PittoreCarte::Riposa(int posto) {
    // Changes no pixels; the hand looks different only at the next DisegnaMano.
    Scarto[posto].fill(0);
    StatoForzato[posto].fill(-1);
}
