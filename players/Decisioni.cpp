#include "players/Decisioni.h"

#include "core/Sorte.h"
#include "game/Azioni.h"
#include "game/ValutaMano.h"
#include "players/Cambio.h"

#include <algorithm>

// Every chance is a fresh draw compared with the player's parameter. A rule that is tried
// draws each chance of its conditions whatever its other conditions say, so the numbers a
// decision uses depend only on which rules were tried, not on the money figures; a chance
// that picks the amount is drawn once its rule has decided.

namespace {

// What the deciding seat knows; money comparisons are made in 64 bits, and halves of M are
// compared exactly by doubling the other side.
struct Quadro {
    Tavolo& t;
    int s;
    Posto& posto;
    int64_t V;
    int N;
    int64_t M;
    int64_t W;
    int64_t Soldi;
    int64_t Corrente;

    bool Caso(float Indole::*probabilita) const {
        return t.Caso->Casuale() < t.Assetto.Giocatori[s].Carattere.*probabilita;
    }
    bool Progetto() const { return ValutaProgetto(t, s); }
    bool SenzaCoppia() const { return t.Esito.Categoria == CategoriaNessunaCoppia; }
    int64_t MetaIntera() const { return M / 2; }
};

struct Scelta {
    int32_t Codice;
    int64_t Importo = 0;
};

constexpr int64_t Tris = 3480;
constexpr int64_t TrisDiFanti = 3580;
constexpr int64_t Scala = 3656;
constexpr int64_t DoppiaCoppiaAlta = 1900;
constexpr int64_t CoppiaDiFanti = 200;
constexpr int64_t Coppia = 32;

bool Poker(int64_t v) {
    return v >= 300000 && v <= 300007;
}

Scelta Buio(const Quadro& q) {
    const bool primo = q.s == q.t.PrimoDiMano;
    const int64_t base = primo ? q.t.Piatto : q.Corrente;
    const bool caso = q.Caso(&Indole::Buio);
    if (q.Soldi > 6 * base && 2 * q.Soldi > q.W && caso)
        return {primo ? 2 : 3};
    return {1};
}

Scelta Apertura(Quadro& q) {
    if (q.V > q.t.AperturaMinima && q.Soldi > 0) {
        int64_t desiderio;
        if (q.Caso(&Indole::Forte) && q.V >= Scala)
            desiderio = q.M / 2;
        else if (q.Caso(&Indole::Forte) && q.V >= Tris)
            desiderio = q.M / 4;
        else
            desiderio = 2 * (q.M / 10);
        const int64_t calibrata = CalibraPuntata(q.t, static_cast<int32_t>(desiderio));
        return {4, std::min<int64_t>(calibrata, q.t.Piatto)};
    }
    // Passing up the chance to open takes away the right to bluff later in the hand.
    q.posto.NonHaPassato = false;
    return {5};
}

Scelta DopoIlBuio(const Quadro& q) {
    if (q.s == q.t.UltimoBuio) {
        const bool caso = q.Caso(&Indole::Rilancio);
        if (q.Soldi > q.M && q.V > DoppiaCoppiaAlta && q.N >= 2 && caso &&
            q.MetaIntera() > q.Corrente)
            return {7, q.MetaIntera()};
        return {6};
    }
    if (!q.SenzaCoppia() && q.Soldi > 2 * q.Corrente)
        return {8};
    const bool d = q.Progetto();
    if (q.Soldi > 2 * q.Corrente && d)
        return {8};
    return {q.V < TrisDiFanti ? 5 : 8};
}

Scelta DopoLApertura(Quadro& q) {
    {
        const bool caso = q.Caso(&Indole::Rilancio);
        if (caso && q.Corrente < q.M && q.Soldi > 2 * q.M && q.N >= 2 && q.V >= TrisDiFanti)
            return {7, q.M};
    }
    {
        // Summed in double: in float 0.6 + 0.2 rounds down onto 0.8 itself.
        const bool caso = q.t.Caso->Casuale() <
                          static_cast<double>(q.t.Assetto.Giocatori[q.s].Carattere.Rilancio) + 0.2;
        if (q.Soldi > q.M && q.V > DoppiaCoppiaAlta && caso && q.MetaIntera() > q.Corrente &&
            q.N >= 2)
            return {7, q.MetaIntera()};
    }
    {
        const bool caso = q.Caso(&Indole::Bluff);
        const bool d = q.Progetto();
        if (q.SenzaCoppia() && q.Soldi > 2 * q.M && q.Corrente < q.M && q.posto.NonHaPassato &&
            caso && !d && q.N >= 2) {
            q.posto.Bluff = true;
            return {7, q.M};
        }
    }
    const bool d = q.Progetto();
    if ((q.Soldi <= 2 * q.Corrente && q.V < TrisDiFanti) ||
        (!d && q.V <= CoppiaDiFanti && q.M <= 2 * q.Corrente))
        return {5};
    return {8};
}

Scelta Accettazione(Quadro& q) {
    if (q.posto.Puntata == 0) {
        if (q.Soldi > 2 * q.M && q.V > DoppiaCoppiaAlta && q.Corrente < q.M && q.N >= 2) {
            if (q.Caso(&Indole::Rilancio) && q.V >= Scala)
                return {10, q.M};
            int64_t importo = q.MetaIntera();
            while (importo <= q.Corrente)
                importo += 10;
            return {10, importo};
        }
        {
            const bool caso = q.Caso(&Indole::Bluff);
            const bool d = q.Progetto();
            if (q.Soldi > 2 * q.M && q.Corrente < q.M && q.N >= 2 &&
                (q.posto.Bluff || (q.SenzaCoppia() && q.posto.NonHaPassato && caso && !d))) {
                q.posto.Bluff = true;
                return {10, q.M};
            }
        }
        const bool d = q.Progetto();
        if ((q.Soldi < 2 * q.Corrente && q.V < TrisDiFanti) ||
            (!d && q.V <= CoppiaDiFanti && q.M <= 2 * q.Corrente))
            return {11};
        return {9};
    }
    // Being raised: a bluffer calls unless it cannot cover the call.
    const bool d = q.Progetto();
    if ((!d && q.V <= DoppiaCoppiaAlta && (q.M <= 2 * q.Corrente || q.V <= Coppia) &&
         !q.posto.Bluff) ||
        (q.Soldi <= q.Corrente - q.posto.Puntata && q.V < TrisDiFanti))
        return {11};
    return {9};
}

Scelta Cambio(const Quadro& q) {
    if (q.posto.Bluff)
        return {13};
    if (q.V >= Scala && !Poker(q.V))
        return {13};
    return {12};
}

Scelta Scommessa(Quadro& q) {
    if (q.Corrente == 0) {
        const bool caso = q.Caso(&Indole::Parola);
        if (q.Soldi <= 0 || (!q.posto.Bluff && (q.V < CoppiaDiFanti || (q.V < Tris && caso))))
            return {15};
        const bool forte = q.Caso(&Indole::Forte);
        int64_t desiderio;
        if ((q.V >= Scala && forte) || q.posto.Bluff)
            desiderio = q.M;
        else if (q.V >= TrisDiFanti)
            desiderio = q.M / 2;
        else
            desiderio = q.M / 5;
        return {14, CalibraPuntata(q.t, static_cast<int32_t>(desiderio))};
    }
    if (q.posto.Bluff && q.Corrente < q.M && q.Soldi >= q.M && q.N >= 2)
        return {17, q.M};
    if (q.V >= Scala && q.Corrente < q.M && q.Soldi >= q.M && q.N >= 2)
        return {17, q.M};
    {
        const bool caso = q.Caso(&Indole::Rilancio);
        if (q.V >= TrisDiFanti && q.N >= 2 && q.MetaIntera() <= q.Soldi && caso &&
            q.MetaIntera() > q.Corrente)
            return {17, q.MetaIntera()};
    }
    if (!(q.t.Piatto >= 5 * q.M || q.M >= 2 * q.Corrente || q.V >= Tris))
        return {18};
    if (q.V < CoppiaDiFanti)
        return {18};
    if (q.Soldi >= q.Corrente)
        return {16};
    return {q.V >= TrisDiFanti ? 16 : 18};
}

} // namespace

int32_t ScegliAzione(Tavolo& t) {
    const int s = t.Turno;
    Posto& posto = t.Posti[s];
    // Before the deal there is no hand to score (and the blind rules need none).
    const int64_t v = t.Fase == FaseBuio ? 0 : ValutaMano(t, s);
    Quadro q{t,
             s,
             posto,
             v,
             ContaInGioco(t),
             t.Assetto.PuntataMassima,
             t.Assetto.Prelievo,
             posto.Soldi,
             t.PuntataCorrente};
    t.PuntataScelta = 0;

    Scelta scelta{0};
    switch (t.Fase) {
    case FaseBuio:
        scelta = Buio(q);
        break;
    case FaseApertura:
        if (!t.Aperto)
            scelta = Apertura(q);
        else if (t.BuioGiocato)
            scelta = DopoIlBuio(q);
        else
            scelta = DopoLApertura(q);
        break;
    case FaseAccettazione:
        scelta = Accettazione(q);
        break;
    case FaseCambio:
        scelta = Cambio(q);
        break;
    case FaseScommesse:
        scelta = Scommessa(q);
        break;
    default:
        break;
    }
    t.PuntataScelta =
        static_cast<int32_t>(std::min<int64_t>(scelta.Importo, t.Assetto.PuntataMassima));
    return scelta.Codice;
}

void DecidiAzione(Tavolo& t) {
    EseguiAzione(t, ScegliAzione(t));
}

int32_t CalibraPuntata(Tavolo& t, int32_t desiderio) {
    const int64_t soldi = t.Posti[t.Turno].Soldi;
    int64_t c = std::min<int64_t>(desiderio, t.Assetto.PuntataMassima);
    // Soldi / 1.5 <= c, kept exact as 2 * Soldi <= 3 * c. The loop also stops at 0, where a
    // seat without money would otherwise halve nothing forever.
    while (2 * soldi <= 3 * c && c > 0)
        c = c * 2 / 3;
    return static_cast<int32_t>(c >= 5 ? c : soldi);
}
