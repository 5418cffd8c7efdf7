#include "game/Assetto.h"

// Built once on the first call and shared afterwards. Each set of numbers follows Indole's field
// order: blind, strong, raise, bluff, check.
const std::vector<ProfiloGiocatore>& Avversari() {
    // Blind, strong, raise, bluff, check.
    static const std::vector<ProfiloGiocatore> roster{
        {QStringLiteral("Ruggero"), {0.2f, 0.7f, 0.6f, 0.1f, 0.5f}},
        {QStringLiteral("Ornella"), {0.08f, 0.3f, 0.4f, 0.02f, 0.6f}},
        {QStringLiteral("Fulvio"), {0.4f, 0.95f, 0.8f, 0.5f, 0.1f}},
        {QStringLiteral("Tarcisio"), {0.01f, 0.6f, 0.7f, 0.1f, 0.4f}},
        {QStringLiteral("Nives"), {0.05f, 0.2f, 0.3f, 0.01f, 0.7f}},
    };
    return roster;
}
