#pragma once
// A small deterministic generator for the textures of the painted pictures: they look the
// same on every start, and the game's own random numbers are left alone.

#include <cstdint>

class Rumore {
  public:
    explicit Rumore(uint32_t seme) : Stato(seme ? seme : 1u) {}
    // Uniform in [-1, 1).
    float Prossimo() {
        Stato ^= Stato << 13;
        Stato ^= Stato >> 17;
        Stato ^= Stato << 5;
        return static_cast<float>(Stato >> 8) / 8388608.0f - 1.0f;
    }

  private:
    uint32_t Stato;
};
