#pragma once
// Forces the numbers a source of chance gives, in order. Drawing one more than the test
// provided stops the test at once: a rule drew a chance the test did not expect.

#include "core/Sorte.h"

#include <QtGlobal>
#include <deque>
#include <initializer_list>
#include <memory>

class CasualeForzato {
  public:
    explicit CasualeForzato(Sorte& sorte, std::initializer_list<float> numeri = {})
        : Sorgente(sorte), Coda(std::make_shared<std::deque<float>>(numeri)) {
        sorte.ImpostaSorgente([coda = Coda] {
            if (coda->empty())
                qFatal("CasualeForzato: the rules drew a random number the test did not force");
            const float r = coda->front();
            coda->pop_front();
            return r;
        });
    }
    ~CasualeForzato() { Sorgente.ImpostaSorgente({}); }
    CasualeForzato(const CasualeForzato&) = delete;
    CasualeForzato& operator=(const CasualeForzato&) = delete;

    void Aggiungi(float r) { Coda->push_back(r); }
    // Numbers forced but not drawn yet.
    int Restanti() const { return static_cast<int>(Coda->size()); }

  private:
    Sorte& Sorgente;
    std::shared_ptr<std::deque<float>> Coda;
};
