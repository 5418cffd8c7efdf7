#pragma once
// Where chance and the time of day come from: one object the program creates and hands to
// the bank and the table, and that tests replace with forced numbers or a fixed clock.

#include <QDateTime>
#include <cstdint>
#include <functional>
#include <random>

class Sorte {
  public:
    explicit Sorte(uint32_t seme = 5489u) : generatore(seme) {}

    // A uniform number in [0, 1).
    float Casuale();
    // A whole number drawn uniformly from a..b inclusive.
    int16_t CasualeTra(int16_t a, int16_t b);
    // The same as `quanti` calls of CasualeTra(a, b) in a row, written to `uscita`: the
    // shuffle draws thousands of numbers a hand and the one-at-a-time path would dominate.
    void CasualiTra(int16_t a, int16_t b, int16_t* uscita, int quanti);
    void Semina(uint32_t seme) { generatore.seed(seme); }
    // Replaces where the numbers come from (tests force chosen draws); empty restores the
    // seeded generator.
    void ImpostaSorgente(std::function<float()> s) { sorgente = std::move(s); }

    // Now, by the system clock unless a test set another.
    QDateTime Adesso() const { return orologio ? orologio() : QDateTime::currentDateTime(); }
    void ImpostaOrologio(std::function<QDateTime()> o) { orologio = std::move(o); }

  private:
    std::mt19937 generatore;
    std::function<float()> sorgente;
    std::function<QDateTime()> orologio;
};
