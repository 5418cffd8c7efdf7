#include "game/Punteggio.h"

#include <cstring>

namespace {

// Five consecutive rank letters in ascending order appear here as a run; the leading "H"
// lets the ace play low in ace, seven, eight, nine, ten and nowhere else.
constexpr char SchemaScala[] = "HABCDEFGH";

bool InSchemaScala(const char* lettere) {
    for (int k = 0; k + 5 <= 9; ++k)
        if (std::memcmp(SchemaScala + k, lettere, 5) == 0)
            return true;
    return false;
}

bool TuttiUguali(const char* cifre) {
    return cifre[1] == cifre[0] && cifre[2] == cifre[0] && cifre[3] == cifre[0] &&
           cifre[4] == cifre[0];
}

} // namespace

EsitoMano PunteggioCinque(const int16_t valori[5], const int16_t semi[5]) {
    EsitoMano e;

    // Rank value v (seven 1 .. ace 8) and suit value w (hearts 4 .. spades 1).
    int v[5];
    int w[5];
    for (int i = 0; i < 5; ++i) {
        v[i] = valori[i] == 1 ? 8 : valori[i] - 6;
        w[i] = 5 - semi[i];
        e.Ordine[i] = static_cast<uint8_t>(i);
    }

    // Stable bubble sort by rank: equal ranks keep their order, so ties between hands of the
    // same rank come out the same way every time.
    for (int i = 1; i < 5; ++i) {
        for (int j = 4; j >= i; --j) {
            if (v[j] < v[j - 1]) {
                int a = v[j];
                v[j] = v[j - 1];
                v[j - 1] = a;
                a = w[j];
                w[j] = w[j - 1];
                w[j - 1] = a;
                const uint8_t o = e.Ordine[j];
                e.Ordine[j] = e.Ordine[j - 1];
                e.Ordine[j - 1] = o;
            }
        }
    }

    // The letter text L and the suit text S. L is sorted, so copies of a letter lie
    // together: n copies together in L is a count of n or more.
    char L[6];
    char S[6];
    int copie[9]{};
    for (int i = 0; i < 5; ++i) {
        L[i] = static_cast<char>('@' + v[i]);
        S[i] = static_cast<char>('0' + w[i]);
        ++copie[v[i]];
    }
    L[5] = S[5] = '\0';

    auto valoreCarta = [&](int i) { return (v[i] - 1) * 4 + w[i]; };
    auto segnaRango = [&](int rango) {
        for (int i = 0; i < 5; ++i)
            if (v[i] == rango)
                e.Combinazione |= static_cast<uint8_t>(1u << i);
    };

    e.Punteggio = valoreCarta(4);

    bool scala = InSchemaScala(L);
    if (!scala) {
        // The one rotation: the ace in front, for ace to ten.
        const char ruotaL[6] = {L[4], L[0], L[1], L[2], L[3], '\0'};
        if (InSchemaScala(ruotaL)) {
            scala = true;
            std::memcpy(L, ruotaL, 6);
            const char ruotaS[6] = {S[4], S[0], S[1], S[2], S[3], '\0'};
            std::memcpy(S, ruotaS, 6);
        }
    }
    if (scala) {
        e.Combinazione = 0x1F;
        if (TuttiUguali(S)) {
            e.Categoria = CategoriaScalaReale;
            e.Punteggio = 400000;
            return e;
        }
        e.Categoria = CategoriaScala;
        e.Scala = L[4] == 'H' ? ScalaMassima : L[0] == 'H' ? ScalaMinima : ScalaMedia;
        e.Punteggio = (L[4] - 65) * 4 + 3643 + (S[4] - '0');
        return e;
    }

    for (int x = 1; x <= 8; ++x) {
        if (copie[x] >= 4) {
            e.Categoria = CategoriaPoker;
            e.Rango = static_cast<int8_t>(x);
            e.Punteggio = 300000 + (x - 1);
            segnaRango(x);
            return e;
        }
    }

    if (TuttiUguali(S)) {
        e.Categoria = CategoriaColore;
        int punteggio = w[0];
        int potenza = 8;
        for (int i = 0; i < 5; ++i, potenza *= 8)
            punteggio += potenza * v[i];
        e.Punteggio = punteggio;
        e.Combinazione = 0x1F;
        return e;
    }

    int tris = 0;
    for (int x = 1; x <= 8; ++x) {
        if (copie[x] >= 3) {
            tris = x;
            e.Categoria = CategoriaTris;
            e.Rango = static_cast<int8_t>(x);
            e.Punteggio = 25 * x + 3455;
            segnaRango(x);
            break;
        }
    }

    int coppia = 0;
    for (int x = 1; x <= 8; ++x) {
        if (copie[x] < 2)
            continue;
        if (tris == 0) {
            coppia = x;
            e.Categoria = CategoriaCoppia;
            e.Rango = static_cast<int8_t>(x);
            int i = 4;
            while (v[i] == x)
                --i;
            e.Punteggio = 40 * x + valoreCarta(i);
            segnaRango(x);
            break;
        }
        if (x != tris) {
            e.Categoria = CategoriaFull;
            e.Punteggio = 3675 + tris;
            e.Combinazione = 0x1F;
            return e;
        }
    }

    if (coppia != 0) {
        for (int h = 1; h <= 8; ++h) {
            if (h == coppia || copie[h] < 2)
                continue;
            int quinta = 0;
            while (v[quinta] == coppia || v[quinta] == h)
                ++quinta;
            e.Categoria = CategoriaDoppiaCoppia;
            e.Rango = static_cast<int8_t>(h);
            e.Punteggio = 400 * h + valoreCarta(quinta) + 40 * coppia - 104;
            segnaRango(h);
            break;
        }
    }

    if (e.Categoria == CategoriaNessunaCoppia)
        e.Combinazione = 1u << 4;
    return e;
}
