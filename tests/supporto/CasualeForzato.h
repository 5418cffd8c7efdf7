#pragma once
// Forces the numbers the game's generator gives, in order. Drawing one more than the test
// provided stops the test at once: a rule drew a chance the test did not expect.

#include "core/Globale.h"

#include <QtGlobal>
#include <deque>
#include <initializer_list>
#include <memory>

class CasualeForzato {
  public:
    explicit CasualeForzato(std::initializer_list<float> numeri = {})
        : Coda(std::make_shared<std::deque<float>>(numeri)) {
        ImpostaSorgenteCasuale([coda = Coda] {
            if (coda->empty())
                qFatal("CasualeForzato: the rules drew a random number the test did not force");
            const float r = coda->front();
            coda->pop_front();
            return r;
        });
    }
    ~CasualeForzato() { ImpostaSorgenteCasuale({}); }
    CasualeForzato(const CasualeForzato&) = delete;
    CasualeForzato& operator=(const CasualeForzato&) = delete;

    void Aggiungi(float r) { Coda->push_back(r); }
    // Numbers forced but not drawn yet.
    int Restanti() const { return static_cast<int>(Coda->size()); }

  private:
    std::shared_ptr<std::deque<float>> Coda;
};
