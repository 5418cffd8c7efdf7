#pragma once
// A card of the human's hand dragged over the table. The card is a sprite on the window's
// image: each move restores only the strips of table it uncovers and draws it once at its
// new place, so it never flickers and leaves no trail. Two saved backgrounds take turns:
// one holds the table under the card, the other is filled by the next move.
//
// The table state is never changed while the card is held: the hand is only drawn without
// it. The game goes on meanwhile (computer turns, the draw, the showdown) and always finds
// the human's hand as it is.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <functional>

class PittoreCarte;
struct Tavolo;

class Trascinamento {
  public:
    Trascinamento(Tavolo& t, PittoreCarte& pittore);

    // The band the dragged card's top-left corner stays in.
    static const QRect Fascia;

    // Picks up card n, at position p of the human's hand, with the pointer at (x, y) and
    // the card's top-left corner at (cx, cy); the pointer is held in its band from now on.
    void IniziaTrascinamento(int x, int y, int cx, int cy, int16_t n, int p);
    // The card follows the pointer at (x, y), within its band.
    void MuoviCarta(int x, int y);
    // Drops the card with the pointer at (x, y): it goes after the card its left edge lies
    // on, and the pointer is free again.
    void RilasciaCarta(int x, int y);
    // Frees the pointer; the card still follows it within its band.
    void RilasciaPuntatore();

    // The game redraws or clears the human's hand while a card is held. The held card stays
    // on top as long as it is still in the hand and the human may still handle it;
    // otherwise the drag ends and the hand shows as the game left it.
    void DisegnaMano();
    void CancellaMano();

    // A card is being dragged.
    bool InCorso() const { return inCorso; }
    PittoreCarte& Pittore() { return pittore; }
    // The pointer is held in the band.
    bool PuntatoreTrattenuto() const { return inCorso && trattenuto; }

    // Puts the pointer at a point of the window, where the platform lets a program do so;
    // empty where it does not (the card is then only kept in its band).
    std::function<void(QPoint)> TieniPuntatore;

    int ScartoX = 0; // pointer minus the card's left edge
    int ScartoY = 0; // pointer minus the card's top edge
    int UltimaX = 0; // where the card is drawn now
    int UltimaY = 0;
    int SfondoAttivo = 0; // the OldC holding the table under the card
    int SfondoNuovo = 1;  // the OldC the next move fills
    int PosizioneRilascio = 0;

  private:
    QImage& Sfondo(int i);
    void DisegnaManoSenzaCarta();
    void Componi(QPoint dove, const QImage& sfondo);
    void TogliCarta();
    void Termina();

    Tavolo& t;
    PittoreCarte& pittore;
    bool inCorso = false;
    bool trattenuto = false;
    int16_t carta = 0;
    int posizione = 0;
};
