#include "table/SintesiSuoni.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

constexpr double Pi = 3.14159265358979323846;

// sin(2 pi giri), by reduction to a quarter turn and a Taylor series: exact to about 1e-7,
// and made of additions and products only, so every machine computes the same samples.
double Seno(double giri) {
    giri -= std::floor(giri);
    double x = (giri < 0.5 ? giri : giri - 1.0) * 2 * Pi;
    if (x > Pi / 2)
        x = Pi - x;
    else if (x < -Pi / 2)
        x = -Pi - x;
    const double x2 = x * x;
    return x * (1 - x2 / 6 * (1 - x2 / 20 * (1 - x2 / 42 * (1 - x2 / 72 * (1 - x2 / 110)))));
}

// e^x for x <= 0, as a power of two (exact) times a series over what is left.
double Esponenziale(double x) {
    if (x < -700)
        return 0;
    const double Ln2 = 0.69314718055994530942;
    const double n = std::floor(x / Ln2);
    const double r = x - n * Ln2; // 0 <= r < ln 2
    double termine = 1, somma = 1;
    for (int k = 1; k <= 16; ++k) {
        termine *= r / k;
        somma += termine;
    }
    return std::ldexp(somma, static_cast<int>(n));
}

// A fixed-seed generator for the noise: the same hiss every time.
class Rumore {
  public:
    explicit Rumore(uint32_t seme) : stato(seme ? seme : 1) {}
    double Prossimo() { // -1 .. 1
        stato ^= stato << 13;
        stato ^= stato >> 17;
        stato ^= stato << 5;
        return static_cast<double>(stato) / 2147483648.0 - 1.0;
    }

  private:
    uint32_t stato;
};

using Campioni = std::vector<double>;

int Campione(double secondi) {
    return static_cast<int>(secondi * FrequenzaCampioni);
}

// A sound rises in `attacco` seconds and then dies away with time constant `tau`.
double Inviluppo(double t, double attacco, double tau) {
    if (t < 0)
        return 0;
    if (t < attacco)
        return t / attacco;
    return Esponenziale(-(t - attacco) / tau);
}

// A struck tone with a few partials (frequency ratio, level), added from `inizio` seconds.
void Tocco(Campioni& c, double inizio, double frequenza, double livello, double tau,
           std::initializer_list<std::pair<double, double>> parziali) {
    const int da = Campione(inizio);
    const int lunghezza = std::min<int>(Campione(tau * 7), static_cast<int>(c.size()) - da);
    for (int i = 0; i < lunghezza; ++i) {
        const double t = static_cast<double>(i) / FrequenzaCampioni;
        double v = 0;
        for (const auto& [rapporto, peso] : parziali)
            v += peso * Seno(frequenza * rapporto * t);
        c[static_cast<size_t>(da + i)] += livello * Inviluppo(t, 0.003, tau) * v;
    }
}

// Noise through a one-pole low-pass whose corner moves from `da` to `a` (0..1 of the
// band), under the envelope.
void Fruscio(Campioni& c, double inizio, double durata, double livello, double attacco, double tau,
             double taglioDa, double taglioA, uint32_t seme) {
    Rumore r(seme);
    const int primo = Campione(inizio);
    const int lunghezza = std::min<int>(Campione(durata), static_cast<int>(c.size()) - primo);
    double basso = 0, lento = 0;
    for (int i = 0; i < lunghezza; ++i) {
        const double t = static_cast<double>(i) / FrequenzaCampioni;
        const double taglio = taglioDa + (taglioA - taglioDa) * i / lunghezza;
        basso += taglio * (r.Prossimo() - basso);
        lento += 0.02 * (basso - lento); // what is left above the rumble
        c[static_cast<size_t>(primo + i)] += livello * Inviluppo(t, attacco, tau) * (basso - lento);
    }
}

// A chip put down: a short bright ring of inharmonic partials over a tick.
void Fiche(Campioni& c, double inizio, double livello, uint32_t seme) {
    Tocco(c, inizio, 2650, livello, 0.018, {{1.0, 0.6}, {1.53, 0.3}, {2.21, 0.15}});
    Fruscio(c, inizio, 0.012, livello * 0.8, 0.0005, 0.002, 0.9, 0.9, seme);
}

// A knuckle on the felt: a soft low thump.
void Colpo(Campioni& c, double inizio, double livello, uint32_t seme) {
    Tocco(c, inizio, 150, livello, 0.028, {{1.0, 0.8}, {1.62, 0.25}});
    Fruscio(c, inizio, 0.03, livello * 0.6, 0.001, 0.008, 0.08, 0.04, seme);
}

// A card slid and set down.
void CartaPosata(Campioni& c, double inizio, double livello, uint32_t seme) {
    Fruscio(c, inizio, 0.07, livello, 0.004, 0.016, 0.5, 0.25, seme);
    Fruscio(c, inizio + 0.045, 0.02, livello * 0.7, 0.0005, 0.003, 0.7, 0.7, seme + 1);
}

// A bell-like note for the cue and the match's end.
void Nota(Campioni& c, double inizio, double frequenza, double livello, double tau) {
    Tocco(c, inizio, frequenza, livello, tau, {{1.0, 0.8}, {2.0, 0.15}, {3.0, 0.05}});
}

Campioni Mono(Suono s) {
    auto vuoto = [](double secondi) { return Campioni(static_cast<size_t>(Campione(secondi))); };
    switch (s) {
    case Suono::Carta: {
        Campioni c = vuoto(0.09);
        CartaPosata(c, 0, 0.45, 11);
        return c;
    }
    case Suono::Cambio: {
        Campioni c = vuoto(0.3);
        Fruscio(c, 0, 0.14, 0.35, 0.04, 0.04, 0.3, 0.15, 21);
        CartaPosata(c, 0.15, 0.4, 23);
        CartaPosata(c, 0.2, 0.3, 25);
        return c;
    }
    case Suono::Fiche: {
        Campioni c = vuoto(0.2);
        Fiche(c, 0, 0.35, 31);
        Fiche(c, 0.045, 0.25, 33);
        Fiche(c, 0.08, 0.18, 35);
        return c;
    }
    case Suono::Bussata: {
        Campioni c = vuoto(0.28);
        Colpo(c, 0, 0.6, 41);
        Colpo(c, 0.11, 0.5, 43);
        return c;
    }
    case Suono::Rinuncia: {
        Campioni c = vuoto(0.26);
        Fruscio(c, 0, 0.26, 0.4, 0.02, 0.06, 0.35, 0.05, 51);
        return c;
    }
    case Suono::Piatto: {
        Campioni c = vuoto(0.48);
        Fruscio(c, 0, 0.4, 0.15, 0.05, 0.12, 0.2, 0.08, 61);
        constexpr double Quando[] = {0.02, 0.07, 0.1, 0.16, 0.2, 0.27, 0.33};
        uint32_t seme = 63;
        double livello = 0.3;
        for (double q : Quando) {
            Fiche(c, q, livello, seme += 2);
            livello *= 0.88;
        }
        return c;
    }
    case Suono::Turno: {
        Campioni c = vuoto(0.55);
        Nota(c, 0, 659.26, 0.16, 0.12);
        Nota(c, 0.11, 880.0, 0.14, 0.14);
        return c;
    }
    case Suono::Vittoria: {
        Campioni c = vuoto(1.1);
        constexpr double Note[] = {523.25, 659.26, 783.99, 1046.5};
        for (int i = 0; i < 4; ++i)
            Nota(c, 0.11 * i, Note[i], 0.18, i == 3 ? 0.22 : 0.12);
        return c;
    }
    case Suono::Sconfitta: {
        Campioni c = vuoto(1.1);
        constexpr double Note[] = {440.0, 349.23, 293.66};
        for (int i = 0; i < 3; ++i)
            Nota(c, 0.2 * i, Note[i], 0.16, i == 2 ? 0.25 : 0.15);
        return c;
    }
    }
    return {};
}

// The two channels' levels for a side: the sides lean about two to one, the top seat is
// in the middle but quieter, further away.
std::pair<double, double> Livelli(Lato l) {
    switch (l) {
    case Lato::Sinistra:
        return {0.85, 0.4};
    case Lato::Destra:
        return {0.4, 0.85};
    case Lato::Alto:
        return {0.55, 0.55};
    case Lato::Centro:
        break;
    }
    return {0.7, 0.7};
}

void Aggiungi16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v & 0xff));
    b.push_back(static_cast<uint8_t>(v >> 8));
}

void Aggiungi32(std::vector<uint8_t>& b, uint32_t v) {
    Aggiungi16(b, static_cast<uint16_t>(v & 0xffff));
    Aggiungi16(b, static_cast<uint16_t>(v >> 16));
}

void Aggiungi(std::vector<uint8_t>& b, const char* testo) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<uint8_t>(testo[i]));
}

int16_t Intero(double v) {
    v = std::clamp(v, -1.0, 1.0);
    return static_cast<int16_t>(std::lround(v * 32767));
}

} // namespace

std::string NomeFileSuono(Suono s, Lato l) {
    static constexpr const char* Nomi[NumeroSuoni] = {"carta",   "cambio",   "fiche",
                                                      "bussata", "rinuncia", "piatto",
                                                      "turno",   "vittoria", "sconfitta"};
    static constexpr const char* Lati[NumeroLati] = {"centro", "sinistra", "alto", "destra"};
    std::string nome = Nomi[static_cast<int>(s)];
    if (HaLati(s))
        nome += std::string("-") + Lati[static_cast<int>(l)];
    return nome + ".wav";
}

std::vector<uint8_t> SintetizzaSuono(Suono s, Lato l) {
    Campioni c = Mono(s);
    // The last 5 ms fade to silence, so that no sound ends on a click.
    const size_t coda = std::min(c.size(), static_cast<size_t>(Campione(0.005)));
    for (size_t i = 0; i < coda; ++i)
        c[c.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(coda);
    const auto [sinistro, destro] = Livelli(HaLati(s) ? l : Lato::Centro);

    const auto dati = static_cast<uint32_t>(c.size() * 4);
    std::vector<uint8_t> b;
    b.reserve(44 + dati);
    Aggiungi(b, "RIFF");
    Aggiungi32(b, 36 + dati);
    Aggiungi(b, "WAVE");
    Aggiungi(b, "fmt ");
    Aggiungi32(b, 16);
    Aggiungi16(b, 1); // PCM
    Aggiungi16(b, 2); // channels
    Aggiungi32(b, FrequenzaCampioni);
    Aggiungi32(b, FrequenzaCampioni * 4);
    Aggiungi16(b, 4);
    Aggiungi16(b, 16);
    Aggiungi(b, "data");
    Aggiungi32(b, dati);
    for (double v : c) {
        Aggiungi16(b, static_cast<uint16_t>(Intero(v * sinistro)));
        Aggiungi16(b, static_cast<uint16_t>(Intero(v * destro)));
    }
    return b;
}
