/*
 * Builds the roster once, as a function-local static, and returns it. Element 0 and parameter 0 of
 * each profile are unused, so seats and ParametroCarattere start at 1.
 */
#include "players/Avversari.h"

const std::array<ProfiloGiocatore, 6>& Avversari() {
    static const std::array<ProfiloGiocatore, 6> roster{{
        {},
        {QStringLiteral("Ruggero"), {0.0f, 0.2f, 0.7f, 0.6f, 0.1f, 0.5f}},
        {QStringLiteral("Ornella"), {0.0f, 0.08f, 0.3f, 0.4f, 0.02f, 0.6f}},
        {QStringLiteral("Fulvio"), {0.0f, 0.4f, 0.95f, 0.8f, 0.5f, 0.1f}},
        {QStringLiteral("Tarcisio"), {0.0f, 0.01f, 0.6f, 0.7f, 0.1f, 0.4f}},
        {QStringLiteral("Nives"), {0.0f, 0.05f, 0.2f, 0.3f, 0.01f, 0.7f}},
    }};
    return roster;
}
