#include "game/Punteggio.h"

#include <algorithm>
#include <bit>

// The category comes from which neighbours of the sorted hand share a rank: four bits, one
// per pair of neighbours, tell a pair from two pairs, three of a kind, a full house and four
// of a kind without counting ranks. No branch depends on the sort, so the evaluation runs
// at an even pace whatever the cards.

namespace {

// Puts a and b in ascending order without a jump.
inline void Ordina(uint32_t& a, uint32_t& b) {
    const uint32_t basso = std::min(a, b);
    b = std::max(a, b);
    a = basso;
}

} // namespace

EsitoMano PunteggioCinque(const int16_t valori[5], const int16_t semi[5]) {
    EsitoMano e;

    // Each card as one key: the rank value v (seven 1 .. ace 8) above the card's input
    // index. The keys are all different, so any sort puts them in the order of a stable sort
    // by rank: equal ranks keep their input order, and ties between hands of the same rank
    // come out the same way every time.
    uint32_t k[5];
    for (int i = 0; i < 5; ++i) {
        const int v = valori[i] == 1 ? 8 : valori[i] - 6;
        k[i] = (static_cast<uint32_t>(v) << 3) | static_cast<uint32_t>(i);
    }
    // The shortest sorting network for five.
    Ordina(k[0], k[1]);
    Ordina(k[3], k[4]);
    Ordina(k[2], k[4]);
    Ordina(k[2], k[3]);
    Ordina(k[0], k[3]);
    Ordina(k[0], k[2]);
    Ordina(k[1], k[4]);
    Ordina(k[1], k[3]);
    Ordina(k[1], k[2]);

    // Sorted rank values v and suit values w (hearts 4 .. spades 1).
    int v[5];
    int w[5];
    for (int i = 0; i < 5; ++i) {
        const uint32_t origine = k[i] & 7u;
        e.Ordine[i] = static_cast<uint8_t>(origine);
        v[i] = static_cast<int>(k[i] >> 3);
        w[i] = 5 - semi[origine];
    }
    auto valoreCarta = [&](int i) { return (v[i] - 1) * 4 + w[i]; };

    // Bit j: sorted cards j and j + 1 share their rank.
    const unsigned uguali =
        static_cast<unsigned>(v[0] == v[1]) | static_cast<unsigned>(v[1] == v[2]) << 1 |
        static_cast<unsigned>(v[2] == v[3]) << 2 | static_cast<unsigned>(v[3] == v[4]) << 3;
    const bool colore =
        semi[1] == semi[0] && semi[2] == semi[0] && semi[3] == semi[0] && semi[4] == semi[0];

    if (uguali == 0) {
        // Five ranks in a run, or ace, seven, eight, nine, ten: the ace plays low there only.
        const bool minima = v[3] == 4 && v[4] == 8;
        if (v[4] - v[0] == 4 || minima) {
            e.Combinazione = 0x1F;
            if (colore) {
                e.Categoria = CategoriaScalaReale;
                e.Punteggio = 400000;
                return e;
            }
            // The top card: the ten of ace to ten.
            const int cima = minima ? 3 : 4;
            e.Categoria = CategoriaScala;
            e.Scala = minima ? ScalaMinima : v[4] == 8 ? ScalaMassima : ScalaMedia;
            e.Punteggio = 3643 + valoreCarta(cima);
            return e;
        }
    }

    // A run of three equal neighbours is four cards of one rank; card 1 is one of them.
    if ((uguali & 0x7) == 0x7 || (uguali & 0xE) == 0xE) {
        const int poker = v[1];
        e.Categoria = CategoriaPoker;
        e.Rango = static_cast<int8_t>(poker);
        e.Punteggio = 300000 + (poker - 1);
        for (int i = 0; i < 5; ++i)
            if (v[i] == poker)
                e.Combinazione |= static_cast<uint8_t>(1u << i);
        return e;
    }

    if (colore) {
        e.Categoria = CategoriaColore;
        e.Punteggio = w[0] + 8 * (v[0] + 8 * (v[1] + 8 * (v[2] + 8 * (v[3] + 8 * v[4]))));
        e.Combinazione = 0x1F;
        return e;
    }

    if (uguali == 0) {
        e.Punteggio = valoreCarta(4);
        e.Combinazione = 1u << 4;
        return e;
    }

    // The cards of the combination: both cards of every equal pair of neighbours.
    e.Combinazione = static_cast<uint8_t>(uguali | uguali << 1);
    const int uniti = std::popcount(uguali);
    if (uguali & (uguali >> 1)) {
        // Two equal pairs of neighbours side by side: three of a kind, and card 2 is one of
        // them wherever they lie. A third equal pair beside them is the pair of a full house.
        const int tris = v[2];
        e.Rango = static_cast<int8_t>(tris);
        if (uniti == 3) {
            e.Categoria = CategoriaFull;
            e.Punteggio = 3675 + tris;
            e.Combinazione = 0x1F;
        } else {
            e.Categoria = CategoriaTris;
            e.Punteggio = 25 * tris + 3455;
        }
        return e;
    }

    const int primo = std::countr_zero(uguali);
    const int coppia = v[primo];
    if (uniti == 1) {
        e.Categoria = CategoriaCoppia;
        e.Rango = static_cast<int8_t>(coppia);
        // The highest card outside the pair.
        e.Punteggio = 40 * coppia + valoreCarta(primo == 3 ? 2 : 4);
        return e;
    }

    // Two pairs: the higher one names the hand, the fifth card is the one left unmarked.
    const int alta = v[std::countr_zero(uguali & (uguali - 1)) + 1];
    const int quinta = std::countr_zero(~static_cast<unsigned>(e.Combinazione));
    e.Categoria = CategoriaDoppiaCoppia;
    e.Rango = static_cast<int8_t>(alta);
    e.Punteggio = 400 * alta + valoreCarta(quinta) + 40 * coppia - 104;
    return e;
}
