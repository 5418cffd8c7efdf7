#include "table/Trascinamento.h"

#include "game/Selezione.h"
#include "game/Tavolo.h"
#include "table/Disposizione.h"
#include "table/PittoreCarte.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

constexpr int X0 = PosizioneCarte[1].X;
constexpr int Y0 = PosizioneCarte[1].Y;
constexpr int W = LarghezzaCarta;
constexpr int H = AltezzaCarta;

// A zero-wide source rectangle would mean "to the image's edge" to QPainter: strips that
// vanish (a purely horizontal or vertical move) are skipped instead.
void Blocco(QImage& dst, QPoint dove, const QImage& src, QRect da) {
    if (!da.isEmpty())
        Trasferisci(dst, dove, src, da, Raster::Copia);
}

void Blocco(Superficie& finestra, QPoint dove, const QImage& src, QRect da) {
    if (!da.isEmpty())
        finestra.Trasferisci(dove, src, da, Raster::Copia);
}

} // namespace

const QRect Trascinamento::Fascia(QPoint(X0 - 18, Y0 - 45), QPoint(X0 + 136, Y0 + 45));

Trascinamento::Trascinamento(Tavolo& t, PittoreCarte& pittore) : t(t), pittore(pittore) {}

QImage& Trascinamento::Sfondo(int i) {
    return pittore.OldC[static_cast<size_t>(i)];
}

void Trascinamento::DisegnaManoSenzaCarta() {
    Carta& c = t.Carte[carta];
    const int32_t stato = c.Stato;
    c.Stato = StatoNonDisegnata;
    pittore.DisegnaMano(t, 1);
    c.Stato = stato;
}

// The card over the table saved in sfondo, composed off-screen so that the window gets it
// in one transfer: through the mask the card, in its rounded corners the table.
void Trascinamento::Componi(QPoint dove, const QImage& sfondo) {
    QImage& spazio = pittore.CardSpace[0];
    const QRect carta(0, 0, W, H);
    Trasferisci(spazio, QPoint(0, 0), sfondo, carta, Raster::Copia);
    Trasferisci(spazio, QPoint(0, 0), pittore.Disegni->picMask, carta, Raster::And);
    Trasferisci(spazio, QPoint(0, 0), pittore.D, carta, Raster::Or);
    pittore.Finestra.Trasferisci(dove, spazio, carta, Raster::Copia);
}

void Trascinamento::IniziaTrascinamento(int x, int y, int cx, int cy, int16_t n, int p) {
    ScartoX = x - cx;
    ScartoY = y - cy;
    carta = n;
    posizione = p;
    trattenuto = true;

    DisegnaManoSenzaCarta();
    SfondoAttivo = 0;
    SfondoNuovo = 1;
    UltimaX = cx;
    UltimaY = cy;
    Blocco(Sfondo(SfondoAttivo), QPoint(0, 0), pittore.Finestra.Immagine, QRect(cx, cy, W, H));
    pittore.DisegnaCarta(t.Carte[n], pittore.D);
    Componi(QPoint(cx, cy), Sfondo(SfondoAttivo));
    inCorso = true;
}

void Trascinamento::MuoviCarta(int x, int y) {
    if (!inCorso)
        return;
    const int nx = std::clamp(x - ScartoX, Fascia.left(), Fascia.right());
    const int ny = std::clamp(y - ScartoY, Fascia.top(), Fascia.bottom());
    if (trattenuto && TieniPuntatore && (nx != x - ScartoX || ny != y - ScartoY))
        TieniPuntatore(QPoint(nx + ScartoX, ny + ScartoY));

    const int ox = UltimaX;
    const int oy = UltimaY;
    if (nx == ox && ny == oy)
        return;
    const int dx = std::abs(nx - ox);
    const int dy = std::abs(ny - oy);
    Superficie& finestra = pittore.Finestra;
    const QImage& bold = Sfondo(SfondoAttivo);
    QImage& bnew = Sfondo(SfondoNuovo);

    if (dx >= W || dy >= H) {
        // The two places do not overlap: the old one gets its table back whole and the new
        // one's table is taken whole from the window.
        Blocco(finestra, QPoint(ox, oy), bold, QRect(0, 0, W, H));
        Blocco(bnew, QPoint(0, 0), finestra.Immagine, QRect(nx, ny, W, H));
    } else {
        // Where the two places overlap the window shows the card, not the table: that part
        // of the new background comes from the old one.
        Blocco(bnew, QPoint(0, 0), finestra.Immagine, QRect(nx, ny, W, H));
        if (nx > ox && ny > oy) {
            Blocco(finestra, QPoint(ox, oy), bold, QRect(0, 0, dx, H));
            Blocco(bnew, QPoint(0, 0), bold, QRect(dx, dy, W - dx, H - dy));
            Blocco(finestra, QPoint(nx, oy), bold, QRect(dx, 0, W - dx, dy));
        } else if (nx > ox) {
            Blocco(finestra, QPoint(ox, oy), bold, QRect(0, 0, dx, H));
            Blocco(bnew, QPoint(0, dy), bold, QRect(dx, 0, W - dx, H - dy));
            Blocco(finestra, QPoint(nx, ny + H), bold, QRect(dx, H - dy, W - dx, dy));
        } else if (ny > oy) {
            Blocco(finestra, QPoint(nx + W, oy), bold, QRect(W - dx, 0, dx, H));
            Blocco(bnew, QPoint(dx, 0), bold, QRect(0, dy, W - dx, H - dy));
            Blocco(finestra, QPoint(ox, oy), bold, QRect(0, 0, W - dx, dy));
        } else {
            Blocco(finestra, QPoint(nx + W, oy), bold, QRect(W - dx, 0, dx, H));
            Blocco(bnew, QPoint(dx, dy), bold, QRect(0, 0, W - dx, H - dy));
            Blocco(finestra, QPoint(ox, ny + H), bold, QRect(0, H - dy, W - dx, dy));
        }
    }
    // Composed over the saved table, not over the window: under the new corners the window
    // may still show the card where it was.
    Componi(QPoint(nx, ny), bnew);
    UltimaX = nx;
    UltimaY = ny;
    std::swap(SfondoAttivo, SfondoNuovo);
}

void Trascinamento::TogliCarta() {
    Blocco(pittore.Finestra, QPoint(UltimaX, UltimaY), Sfondo(SfondoAttivo), QRect(0, 0, W, H));
}

void Trascinamento::Termina() {
    inCorso = false;
    trattenuto = false;
}

void Trascinamento::RilasciaCarta(int x, int /*y*/) {
    if (!inCorso)
        return;
    TogliCarta();
    PosizioneRilascio = PosizioneSotto(x - ScartoX);
    Termina();
    if (t.CarteInGioco && t.Mani[1][posizione] == carta)
        RiordinaMano(t, posizione, PosizioneRilascio, carta, t.Carte[carta].Stato);
    else
        DisegnaMano();
}

void Trascinamento::RilasciaPuntatore() {
    trattenuto = false;
}

void Trascinamento::DisegnaMano() {
    if (!inCorso) {
        pittore.DisegnaMano(t, 1);
        return;
    }
    TogliCarta();
    if (!t.CarteInGioco || t.Mani[1][posizione] != carta) {
        Termina();
        pittore.DisegnaMano(t, 1);
        return;
    }
    DisegnaManoSenzaCarta();
    Blocco(Sfondo(SfondoAttivo), QPoint(0, 0), pittore.Finestra.Immagine,
           QRect(UltimaX, UltimaY, W, H));
    // The held card shows as the game has it now (turned down for the draw, say).
    pittore.DisegnaCarta(t.Carte[carta], pittore.D);
    Componi(QPoint(UltimaX, UltimaY), Sfondo(SfondoAttivo));
}

void Trascinamento::CancellaMano() {
    if (inCorso) {
        TogliCarta();
        Termina();
    }
    pittore.CancellaMano(1);
}
