#pragma once
// Every limit of the server, with its default, in one place. Each one is also an option on
// the command line (Opzioni.cpp writes these defaults in --help).

#include <QStringList>

namespace Limiti {

// Connections.
inline constexpr int Connessioni = 1000;           // open at once, kept below LimitNOFILE
inline constexpr int ConnessioniPerIndirizzo = 32; // from one client address; 0: no cap
inline constexpr int TestaMs = 10'000;             // first byte to the end of a request
inline constexpr int InattivitaMs = 30'000;        // a kept-alive connection left idle
inline constexpr qint64 Richiesta = 16 * 1024;     // bytes of one request, head and body
inline constexpr int DescrittoriDiRiserva = 32;    // kept free for the database and the log
inline constexpr int DescrittoriLiberi = 8;        // below this many free, accepting pauses

// Submissions from one client address.
inline constexpr int InviiAlMinuto = 10;     // zero turns the rate limit off
inline constexpr int RaffichaInvii = 5;      // sent at once before the rate applies
inline constexpr int NomiNuoviAlGiorno = 20; // distinct names a day; zero means no cap
// Addresses remembered for the two limits above; the oldest are forgotten beyond it.
inline constexpr int IndirizziRicordati = 100'000;

// The database.
inline constexpr int AttesaDatabaseMs = 2000; // statement, lock and busy time-outs
inline constexpr int RiconnessioneMinimaMs = 500;
inline constexpr int RiconnessioneMassimaMs = 30'000;
inline constexpr int InviiInCoda = 2000;     // waiting for the database; 503 beyond
inline constexpr int RinfrescoListeMs = 250; // lists read again for other processes' changes

inline QStringList GiochiAccettati() {
    return {QStringLiteral("Quadrivo")};
}

} // namespace Limiti

struct LimitiServer {
    int Connessioni = Limiti::Connessioni;
    int ConnessioniPerIndirizzo = Limiti::ConnessioniPerIndirizzo;
    int TestaMs = Limiti::TestaMs;
    int InattivitaMs = Limiti::InattivitaMs;
    qint64 Richiesta = Limiti::Richiesta;
    int InviiAlMinuto = Limiti::InviiAlMinuto;
    int RaffichaInvii = Limiti::RaffichaInvii;
    int NomiNuoviAlGiorno = Limiti::NomiNuoviAlGiorno;
    int AttesaDatabaseMs = Limiti::AttesaDatabaseMs;
    QStringList Giochi = Limiti::GiochiAccettati();
};
