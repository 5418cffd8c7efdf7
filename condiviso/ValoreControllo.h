#pragma once
// The check value of a leaderboard submission. The game computes it and the score server
// recomputes it, so both include this one header: a change here changes both sides.

#include <cstdint>

namespace ValoreControllo {

inline constexpr int32_t PesoGioco = 7919;
inline constexpr int32_t PesoUtente = 104729;
inline constexpr int32_t PesoPacchetto = 1301;
inline constexpr int32_t PesoInizialePacchetto = 613;
inline constexpr int32_t PesoPunteggio = 37;
inline constexpr int32_t PesoMissione = 2749;
inline constexpr int32_t PesoRound = 331;
inline constexpr int32_t Addendo = 1'234'577;

// Lengths count characters as the user sees them (UTF-16 code units, as QString::size()).
// A large score overflows 32 bits: the sum wraps round as two's complement would, the same
// on both sides, instead of being undefined behaviour.
constexpr int32_t Calcola(int32_t lunghezzaGioco, int32_t lunghezzaUtente,
                          int32_t lunghezzaPacchetto, int32_t primoCarattere, int32_t punteggio,
                          int32_t missione, int32_t round) {
    uint32_t somma = static_cast<uint32_t>(Addendo);
    somma += static_cast<uint32_t>(lunghezzaGioco) * static_cast<uint32_t>(PesoGioco);
    somma += static_cast<uint32_t>(lunghezzaUtente) * static_cast<uint32_t>(PesoUtente);
    somma += static_cast<uint32_t>(lunghezzaPacchetto) * static_cast<uint32_t>(PesoPacchetto);
    somma += static_cast<uint32_t>(primoCarattere) * static_cast<uint32_t>(PesoInizialePacchetto);
    somma += static_cast<uint32_t>(punteggio) * static_cast<uint32_t>(PesoPunteggio);
    somma += static_cast<uint32_t>(missione) * static_cast<uint32_t>(PesoMissione);
    somma += static_cast<uint32_t>(round) * static_cast<uint32_t>(PesoRound);
    return static_cast<int32_t>(somma);
}

} // namespace ValoreControllo
