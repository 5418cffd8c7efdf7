/*
 * Plays many whole matches with no screen, a random human at seat 1 against computer seats, and
 * checks the table's rules after each event, action and message. SimulaPartite derives a seed for
 * each match index and builds one PartitaSimulata per match. Its constructor binds the view's
 * hooks (events, beats, the human's turn, panel answers) to its own methods. Gioca then runs
 * Prepara, the game's own GiocaPartita and Concludi in that order. Any broken rule throws Guasto
 * out of the match; SimulaPartite records it and stops the run, while the counts of every match go
 * into one shared EsitoSimulazione.
 */
#include "SimulatorePartite.h"

#include "bank/Conto.h"
#include "core/Cartella.h"
#include "core/Formato.h"
#include "core/Sorte.h"
#include "game/Abbandono.h"
#include "game/Azioni.h"
#include "game/Parole.h"
#include "game/Partita.h"
#include "game/Selezione.h"
#include "game/VistaSenzaSchermo.h"
#include "players/SediaComputer.h"
#include "table/Battiti.h"

#include <QElapsedTimer>
#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <deque>
#include <random>

namespace {

// A broken rule: thrown from the view's hooks, it unwinds the match under way.
struct Guasto {
    // Built only by Rompi: the hand count, phase, turn, the rule broken, pot, current bet, the
    // amount lost and each seat's money, bet and status.
    QString Testo;
};

// Far more than any match needs; a match that goes beyond is taken to be endless.
constexpr int64_t AzioniMassime = 200000;
// NuovaMano checks ManiMassime and ComandiAggiornati checks AzioniMassime; going past either is
// reported as a match that never ends.
constexpr int64_t ManiMassime = 20000;

// The bank's withdrawals and, for each, the largest maximum bet it allows.
constexpr std::array<int32_t, 5> Prelievi{500, 1500, 2500, 3500, 5000};
// Prepara draws the withdrawal's index first, then a maximum bet whose index is no higher; for
// example index 2 (2500) allows a maximum of 100, 250 or 500.
constexpr std::array<int32_t, 5> Massimi{100, 250, 500, 750, 1000};

// Mixed case, a space and a non-ASCII letter; Prepara picks one per match for seat 1, read through
// fromUtf8.
const std::array<const char*, 5> NomiUmani{"anna", "Marco", "GIULIA", "pier luigi", "èlena"};

// The run's seed goes into the upper 32 bits with the match index added below it before mixing,
// and the low 32 bits of the result seed both generators of that match.
uint32_t SemeDellaPartita(uint32_t seme, int64_t partita) {
    // SplitMix64: neighbouring matches get unrelated seeds.
    uint64_t z = (uint64_t{seme} << 32) + static_cast<uint64_t>(partita) + 0x9E3779B97F4A7C15u;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return static_cast<uint32_t>(z ^ (z >> 31));
}

// The part of the table a refused command must leave as it was.
struct Istantanea {
    // Indexed by seat, 1 to 4; index 0 stays zero on both sides of a comparison.
    std::array<int32_t, 5> Soldi{}, Puntata{};
    std::array<bool, 5> InGioco{};
    int32_t Piatto = 0, PuntataCorrente = 0;
    int16_t Apertore = 0, UltimoBuio = 0, Turno = 0, Fase = 0;
    bool Aperto = false, BuioGiocato = false, ControbuioAmmesso = false;

    // Only money, bets, seats in play, pot, turn, phase and the round's flags are copied; hands
    // and cards are left out of the comparison.
    static Istantanea Di(const Tavolo& t) {
        Istantanea i;
        for (int s = 1; s <= 4; ++s) {
            i.Soldi[s] = t.Posti[s].Soldi;
            i.Puntata[s] = t.Posti[s].Puntata;
            i.InGioco[s] = t.Posti[s].InGioco;
        }
        i.Piatto = t.Piatto;
        i.PuntataCorrente = t.PuntataCorrente;
        i.Apertore = t.Apertore;
        i.UltimoBuio = t.UltimoBuio;
        i.Turno = t.Turno;
        i.Fase = t.Fase;
        i.Aperto = t.Aperto;
        i.BuioGiocato = t.BuioGiocato;
        i.ControbuioAmmesso = t.ControbuioAmmesso;
        return i;
    }
    // The defaulted comparison covers every field, so any change to one of them makes Prova report
    // the refused command.
    bool operator==(const Istantanea&) const = default;
};

// Which amount a prompt asks for.
enum class Richiesta { Nessuna, Invito, Apertura, Rilancio, Scommessa };

// One match: it owns its generators, view and table, and keeps references to the run's outcome and
// options, which must outlive it.
class PartitaSimulata {
  public:
    // Caso and sorte take the same seed but are separate generators, so the human's draws never
    // shift the game's. The table is declared after the view and sorte it takes by reference, so
    // it is built after them.
    PartitaSimulata(uint32_t seme, EsitoSimulazione& esito, const OpzioniSimulazione& opzioni)
        : Caso(seme), Esito(esito), Opzioni(opzioni), sorte(seme) {
        vista.T = &t;
        sedie.Siedi(t);
        // The simulator's checks run before the caller's AlEvento, so when a check throws, the
        // caller's hook never sees that event.
        vista.AlEvento = [this](const EventoGioco& e) {
            Evento(e);
            if (Opzioni.AlEvento)
                Opzioni.AlEvento(t, e);
        };
        // A beat passes as the table plays it, step by step; the human may ask to leave at
        // any step, as at the real table.
        vista.AllaPausa = [this](Battito b) {
            // For example a beat of 3 steps of 40 ms moves the match clock on 120 ms and gives the
            // human three chances to ask to leave.
            const DurataBattito d = Durata(b);
            for (int i = 0; i < d.Passi; ++i) {
                TempoTotale += d.PassoMs;
                ForseAbbandona(false);
            }
        };
        vista.TurnoUmano = [this](Tavolo&) { TurnoUmano(); };
        // The returned string is what the panel receives as the player's entry.
        vista.Rispondi = [this](const QString& testo, int modo, const QString& proposta) {
            return Rispondi(testo, modo, proposta);
        };
    }

    // Prepara must come first: it sets the clock and the account that GiocaPartita uses and that
    // Concludi checks.
    void Gioca() {
        Prepara();
        GiocaPartita(t);
        Concludi();
    }

  private:
    std::mt19937 Caso; // the human's choices; the game draws from its own generator
    EsitoSimulazione& Esito;
    const OpzioniSimulazione& Opzioni;
    Sorte sorte;
    VistaSenzaSchermo vista;
    Tavolo t{vista, sorte};
    SedieDellaPartita sedie;

    // What the table's labels show, from the events.
    std::array<int64_t, 5> SoldiMostrati{};
    // The pot as its label last showed it; NuovaMano compares it with the real pot.
    int64_t PiattoMostrato = 0;
    int Classifiche = 0;
    // Score carried by the last leaderboard request; Concludi compares it with the final balance.
    int64_t PunteggioInviato = 0;
    int64_t TempoTotale = 0; // the beats so far, in ms
    // Answers for upcoming panels: Messaggio fills it and Rispondi takes from the front.
    std::deque<QString> Risposte;
    QString Proposta; // the amount the open panel proposes

    // The balance before the match; Concludi expects it moved only by the match's result.
    int64_t SaldoIniziale = 0;
    QDateTime Inizio;
    // Each seat's real money at its last money event; PostoAggiornato compares it with what the
    // seat holds when it leaves.
    std::array<int32_t, 5> UltimiSoldi{};
    // Set when a seat is first hidden; a seat seen again after that breaks a rule.
    std::array<bool, 5> Uscito{};
    int64_t Perso = 0; // forfeited antes and dropped remainders
    int64_t Mani = 0;
    int64_t Azioni = 0;
    // The last command tried; Limiti reads it to tell an opening-round raise (code 7) from a later
    // one.
    int32_t CodiceScelto = 0;
    // The kind of amount last asked for, cleared at each new hand, action and command so that only
    // a repeated prompt counts as a refusal.
    Richiesta UltimaRichiesta = Richiesta::Nessuna;
    int Tentativi = 0; // answers given to the same request so far
    QString RispostaClassifica;
    int16_t FaseVista = FaseBuio; // the phase the last turn of this hand was given in

    // A number in [0, 1) from the human's generator.
    double Uniforme() { return std::uniform_real_distribution<double>(0.0, 1.0)(Caso); }
    // Both ends included: Tra(0, 4) gives one of five values.
    int64_t Tra(int64_t a, int64_t b) { return std::uniform_int_distribution<int64_t>(a, b)(Caso); }

    // Never returns: it appends each seat's money, bet, whether it is in play and whether it has
    // left, then throws.
    [[noreturn]] void Rompi(const QString& cosa) const {
        QString stato;
        for (int s = 1; s <= 4; ++s)
            stato += QStringLiteral(" [%1: soldi %2 puntata %3%4%5]")
                         .arg(s)
                         .arg(t.Posti[s].Soldi)
                         .arg(t.Posti[s].Puntata)
                         .arg(t.Posti[s].InGioco ? QStringLiteral(" in gioco") : QString())
                         .arg(t.NomeVisibile[s] ? QString() : QStringLiteral(" uscito"));
        throw Guasto{QStringLiteral("mano %1, fase %2, turno %3: %4; piatto %5, puntata "
                                    "corrente %6, perso %7;%8")
                         .arg(Mani)
                         .arg(t.Fase)
                         .arg(t.Turno)
                         .arg(cosa)
                         .arg(t.Piatto)
                         .arg(t.PuntataCorrente)
                         .arg(Perso)
                         .arg(stato)};
    }

    // Every choice is drawn from Caso in a fixed order, so changing that order changes the matches
    // played for a given seed.
    void Prepara() {
        AssettoPartita& a = t.Assetto;
        const int livello = static_cast<int>(Tra(0, 4));
        a.Prelievo = Prelievi[livello];
        a.PuntataMassima = Massimi[Tra(0, livello)];
        a.Giocatori[1] = {};
        a.Giocatori[1].NomeGiocatore = QString::fromUtf8(NomiUmani[Tra(0, 4)]);
        // Three consecutive players of the roster, taken cyclically.
        const auto& roster = Avversari();
        // Seats 2 to 4 take roster entries primo, primo+1 and primo+2 wrapped around; with 6
        // players and primo 5 they are 5, 0 and 1.
        const int primo = static_cast<int>(Tra(0, static_cast<int64_t>(roster.size()) - 1));
        for (int s = 2; s <= 4; ++s)
            a.Giocatori[s] = roster[(static_cast<size_t>(primo + s - 2)) % roster.size()];

        DatiConto& c = t.Conto;
        c.NomeFile = Opzioni.NomeConto;
        c.Cognome = QStringLiteral("Rossi");
        // One holder for the whole run: a history recorded from it is one account's.
        c.Nome = QStringLiteral("Mario");
        // At least the withdrawal, up to 20000 more, so the opening withdrawal is always covered.
        c.Saldo = static_cast<int32_t>(a.Prelievo + Tra(0, 20000));
        SaldoIniziale = c.Saldo;
        c.DataCreazione = QStringLiteral("01/02/2020");
        c.DataUltimaPartita = QStringLiteral("01/02/2020");
        c.CodiceSegreto = QStringLiteral("12345");
        c.NonChiedereCodice = 0;
        // Earlier playing time is split into hours and minutes: 125 becomes 2 h 5 min.
        t.MinutiGiocati = static_cast<int32_t>(Tra(0, 30000));
        c.OreGioco = static_cast<int16_t>(t.MinutiGiocati / 60);
        c.MinutiGioco = static_cast<int16_t>(t.MinutiGiocati % 60);
        t.SalvaConto = [](const DatiConto& conto) { return SalvaConto(conto); };

        // The clock runs with the view's waits, from any time of day, so some matches
        // go past midnight.
        Inizio = QDateTime(QDate(2024, 3, 1), QTime(0, 0)).addSecs(Tra(0, 86399));
        sorte.ImpostaOrologio([this] { return Inizio.addMSecs(TempoTotale); });
    }

    // Tracks what the labels show and passes each change of turn or bar to ComandiAggiornati.
    void Evento(const EventoGioco& e) {
        switch (e.Tipo) {
        case TipoEvento::SoldiCambiati:
            // The label's amount and the seat's real money are kept apart so that NuovaMano can
            // compare them.
            SoldiMostrati[e.Posto] = e.Importo;
            UltimiSoldi[e.Posto] = t.Posti[e.Posto].Soldi;
            break;
        case TipoEvento::PiattoCambiato:
            PiattoMostrato = e.Importo;
            break;
        case TipoEvento::PostoSeduto:
        case TipoEvento::PostoLasciato:
            PostoAggiornato(e.Posto);
            break;
        // A dealer event on seat 0 is ignored by NuovaMano.
        case TipoEvento::Mazziere:
            NuovaMano(e.Posto);
            break;
        case TipoEvento::Turno:
        case TipoEvento::ComandiUmano:
        case TipoEvento::FineTurno:
        case TipoEvento::Parla:
            ComandiAggiornati();
            break;
        case TipoEvento::ClassificaRichiesta:
            ++Classifiche;
            PunteggioInviato = e.Importo;
            break;
        default:
            break;
        }
    }

    // Messaggio runs first so that it can queue the answer taken here; notices get "1", and an
    // amount or question with nothing queued gets "0".
    QString Rispondi(const QString& testo, int modo, const QString& proposta) {
        Proposta = proposta;
        Messaggio(testo, modo);
        if (modo != MessaggioImporto && modo != MessaggioDomanda)
            return QStringLiteral("1");
        if (Risposte.empty())
            return QStringLiteral("0");
        const QString r = Risposte.front();
        Risposte.pop_front();
        return r;
    }

    // Money is conserved: pot, lost amounts and the four seats always add up to four withdrawals,
    // for example 2000 with a withdrawal of 500. The highest bet must equal the current bet, and
    // no seat in play may have left.
    void Verifica(const char* dove) {
        int64_t totale = int64_t{t.Piatto} + Perso;
        for (int s = 1; s <= 4; ++s)
            totale += t.Posti[s].Soldi;
        if (totale != 4 * int64_t{t.Assetto.Prelievo})
            Rompi(QStringLiteral("%1: al tavolo ci sono %2 € invece di %3")
                      .arg(QLatin1String(dove))
                      .arg(totale)
                      .arg(4 * int64_t{t.Assetto.Prelievo}));
        if (t.Piatto < 0)
            Rompi(QStringLiteral("%1: piatto negativo").arg(QLatin1String(dove)));

        int32_t massima = 0;
        for (int s = 1; s <= 4; ++s) {
            massima = std::max(massima, t.Posti[s].Puntata);
            if (t.Posti[s].InGioco && !t.NomeVisibile[s])
                Rompi(QStringLiteral("%1: il posto %2 è in gioco ma ha lasciato il tavolo")
                          .arg(QLatin1String(dove))
                          .arg(s));
        }
        if (massima != t.PuntataCorrente)
            Rompi(QStringLiteral("%1: la puntata più alta è %2, la puntata corrente %3")
                      .arg(QLatin1String(dove))
                      .arg(massima)
                      .arg(t.PuntataCorrente));
        VerificaCarte(dove);
    }

    // A 32-bit mask records each card found in a hand: each number must lie in 1 to 32, appear
    // once and be owned by that seat.
    void VerificaCarte(const char* dove) {
        uint32_t inMano = 0;
        for (int s = 1; s <= 4; ++s) {
            for (int p = 1; p <= 5; ++p) {
                const int n = t.Mani[s][p];
                if (n == 0)
                    continue;
                if (n < 1 || n > 32)
                    Rompi(QStringLiteral("%1: carta %2 fuori dal mazzo")
                              .arg(QLatin1String(dove))
                              .arg(n));
                // Card n takes bit n-1, so card 32 takes bit 31.
                const uint32_t bit = 1u << (n - 1);
                if (inMano & bit)
                    Rompi(QStringLiteral("%1: la carta %2 è in due mani")
                              .arg(QLatin1String(dove))
                              .arg(n));
                inMano |= bit;
                if (t.Carte[n].Possessore != s)
                    Rompi(QStringLiteral("%1: la carta %2 è nella mano %3 ma appartiene a %4")
                              .arg(QLatin1String(dove))
                              .arg(n)
                              .arg(s)
                              .arg(t.Carte[n].Possessore));
            }
        }
        uint32_t facce = 0;
        // A zero value on card 1 is taken as a deck not yet shuffled, and the face checks are
        // skipped.
        const bool mescolato = t.Carte[1].Valore != 0;
        for (int n = 1; n <= 32; ++n) {
            const Carta& c = t.Carte[n];
            if (c.Possessore < -1 || c.Possessore > 4)
                Rompi(QStringLiteral("%1: la carta %2 ha possessore %3")
                          .arg(QLatin1String(dove))
                          .arg(n)
                          .arg(c.Possessore));
            // The reverse of the hand check: a card owned by a seat must have been found in that
            // seat's hand.
            if (c.Possessore >= 1 && !(inMano & (1u << (n - 1))))
                Rompi(QStringLiteral("%1: la carta %2 del posto %3 non è nella sua mano")
                          .arg(QLatin1String(dove))
                          .arg(n)
                          .arg(c.Possessore));
            if (!mescolato)
                continue;
            // Values 1 and 7 to 13 make eight ranks; with four suits that gives the 32 cards.
            const bool valoreValido = c.Valore == 1 || (c.Valore >= 7 && c.Valore <= 13);
            if (!valoreValido || c.Seme < 1 || c.Seme > 4)
                Rompi(QStringLiteral("%1: la carta %2 vale %3 di %4")
                          .arg(QLatin1String(dove))
                          .arg(n)
                          .arg(c.Valore)
                          .arg(c.Seme));
            // Rank 0 to 6 for values 7 to 13 and 7 for value 1; the bit is rank*4+suit-1, so 13 of
            // suit 4 takes bit 27 and 1 of suit 4 takes bit 31, one bit for each face.
            const int rango = c.Valore == 1 ? 7 : c.Valore - 7;
            const uint32_t bit = 1u << (rango * 4 + c.Seme - 1);
            if (facce & bit)
                Rompi(QStringLiteral("%1: due carte valgono %2 di %3")
                          .arg(QLatin1String(dove))
                          .arg(c.Valore)
                          .arg(c.Seme));
            facce |= bit;
        }
    }

    // A seat hidden for the first time takes away what its label last showed beyond what
    // it still holds: the ante it could not pay.
    void PostoAggiornato(int s) {
        // A visible seat is fine unless it had already left.
        if (t.NomeVisibile[s]) {
            if (Uscito[s])
                Rompi(QStringLiteral("il posto %1 torna al tavolo").arg(s));
            return;
        }
        if (Uscito[s])
            return;
        Uscito[s] = true;
        // For example a label last showing 30 on a seat that now holds 0 adds 30 to the amount
        // lost.
        const int64_t lasciati = int64_t{UltimiSoldi[s]} - t.Posti[s].Soldi;
        if (lasciati < 0)
            Rompi(QStringLiteral("il posto %1 esce con più soldi di quanti ne mostrava").arg(s));
        // Only a seat leaving with money unpaid counts as excluded.
        if (lasciati > 0)
            ++Esito.PostiEsclusi;
        Perso += lasciati;
    }

    // Runs on each dealer event: it checks the labels against the table, counts pots carried over,
    // and resets the phase so the first turn of the new hand triggers NuovaFase.
    void NuovaMano(int mazziere) {
        if (mazziere == 0)
            return;
        // A prompt from the last hand must not count as asked again.
        UltimaRichiesta = Richiesta::Nessuna;
        if (++Mani > ManiMassime)
            Rompi(QStringLiteral("la partita non finisce"));
        if (!t.Posti[mazziere].InGioco)
            Rompi(QStringLiteral("il mazziere %1 non è in gioco").arg(mazziere));
        // The labels show the state.
        if (PiattoMostrato != t.Piatto)
            Rompi(QStringLiteral("il piatto mostra %1").arg(Parole::Piatto(PiattoMostrato)));
        bool riportato = false;
        for (int s = 1; s <= 4; ++s) {
            if (t.NomeVisibile[s] && SoldiMostrati[s] != t.Posti[s].Soldi)
                Rompi(QStringLiteral("il posto %1 mostra %2")
                          .arg(s)
                          .arg(Parole::Soldi(SoldiMostrati[s])));
            // A visible seat out of play at the start of a hand marks the hand as carrying its pot
            // over.
            riportato = riportato || (t.NomeVisibile[s] && !t.Posti[s].InGioco);
        }
        Esito.PiattiRiportati += riportato ? 1 : 0;
        FaseVista = FaseBuio;
        Verifica("inizio mano");
    }

    // Checked once a hand, when its draw or its final betting gives the first turn.
    void NuovaFase() {
        if (t.Fase == FaseCambio) {
            // The answers go round until every bet is matched.
            for (int s = 1; s <= 4; ++s) {
                // At the draw every seat still in play must have matched the current bet.
                if (t.Posti[s].InGioco && t.Posti[s].Puntata != t.PuntataCorrente)
                    Rompi(QStringLiteral("il posto %1 arriva al cambio con %2 € invece di %3")
                              .arg(s)
                              .arg(t.Posti[s].Puntata)
                              .arg(t.PuntataCorrente));
            }
        } else if (t.Fase == FaseScommesse) {
            // Every change is complete: five cards, the human's face up, none marked.
            const int32_t attesoUmano = StatoFaccia;
            for (int s = 1; s <= 4; ++s) {
                if (!t.Posti[s].InGioco)
                    continue;
                for (int p = 1; p <= 5; ++p) {
                    const int n = t.Mani[s][p];
                    // A missing card, or a card in any state other than face up for the human and
                    // face down for the others, breaks the rule.
                    if (n == 0 || t.Carte[n].Stato != (s == 1 ? attesoUmano : StatoDorso))
                        Rompi(QStringLiteral("dopo il cambio il posto %1 ha la carta %2 in "
                                             "posizione %3 nello stato %4")
                                  .arg(s)
                                  .arg(n)
                                  .arg(p)
                                  .arg(n == 0 ? -1 : t.Carte[n].Stato));
                }
            }
        }
    }

    // A shown bar or bubble means a turn is open and only a new phase is checked; both hidden
    // means an action has just taken effect, so the whole table is checked.
    void ComandiAggiornati() {
        // Seat 1 never shows a bubble, and any other value outside 0 to 4 breaks the rule.
        if (t.FumettoPosto == 1 || t.FumettoPosto < 0 || t.FumettoPosto > 4)
            Rompi(QStringLiteral("fumetto al posto %1").arg(t.FumettoPosto));
        if (t.ToolVisibile || t.FumettoPosto != 0) {
            // CarteInGioco: a turn after the deal, not the dealer asking the ante.
            if (t.CarteInGioco && t.Fase != FaseVista) {
                FaseVista = t.Fase;
                NuovaFase();
            }
            return;
        }
        // The bar and the bubble hidden: an action has just taken effect.
        UltimaRichiesta = Richiesta::Nessuna;
        // Each hidden bar counts as one action against AzioniMassime.
        if (++Azioni > AzioniMassime)
            Rompi(QStringLiteral("la partita non finisce"));
        Verifica("fine azione");
        if (Opzioni.DopoOgniAzione)
            Opzioni.DopoOgniAzione(t);
    }

    void Messaggio(const QString& testo, int modo) {
        // Answered yes 85% of the time, at the queue's front so it is taken before any amounts
        // already queued.
        if (testo.startsWith(QLatin1String("Vuoi veramente terminare la partita?"))) {
            const bool si = Uniforme() < 0.85;
            Risposte.push_front(si ? QStringLiteral("1") : QStringLiteral("0"));
            if (si) {
                ++Esito.Abbandoni;
                Esito.AbbandoniSenzaSoldi += t.Posti[1].Soldi < 1 ? 1 : 0;
            }
            return; // it may come in the middle of an action: nothing is checked here
        }
        Verifica("messaggio");
        // The announcement must name as many shares as there are seats in play; what the division
        // cannot share is lost, for example 1 € when a pot of 100 is split in 3.
        if (testo.startsWith(QLatin1String("Il piatto di "))) {
            const int quote = ContaInGioco(t);
            if (!testo.endsWith(QStringLiteral(" viene diviso in %1.").arg(quote)))
                Rompi(QStringLiteral("divisione tra %1 posti annunciata come: %2")
                          .arg(quote)
                          .arg(testo));
            Perso += t.Piatto % quote;
            ++Esito.Divisioni;
        } else if (testo.contains(QLatin1String(" ha vinto un piatto di ")) &&
                   testo.contains(QStringLiteral(" €, con "))) {
            ++Esito.Confronti;
        } else if (testo.startsWith(QLatin1String("Con questa partita hai vinto "))) {
            RispostaClassifica = Uniforme() < 0.5 ? QStringLiteral("1") : QStringLiteral("0");
            Risposte.push_back(RispostaClassifica);
        }
        // An amount prompt gets an entry drawn by Importo, queued behind any answer already
        // waiting.
        if (modo == MessaggioImporto)
            Risposte.push_back(Importo(testo));
    }

    // The limits of a valid amount for this request: [minimo, massimo].
    std::pair<int64_t, int64_t> Limiti(Richiesta r) const {
        const Posto& u = t.Posti[1];
        const int64_t m = t.Assetto.PuntataMassima;
        switch (r) {
        case Richiesta::Invito:
            return {1, std::min<int64_t>(m, u.Soldi)};
        case Richiesta::Apertura:
            return {1, std::min<int64_t>({m, t.Piatto, u.Soldi})};
        // For example with a current bet of 40, a maximum of 100, and the human holding a bet of
        // 20 and 50 €, code 7 gives [41, 70], while any other code gives [40, 70].
        case Richiesta::Rilancio: {
            // In the opening round a raise must go above the bet; later an equal entry
            // accepts.
            const int64_t minimo =
                CodiceScelto == 7 ? int64_t{t.PuntataCorrente} + 1 : int64_t{t.PuntataCorrente};
            return {minimo, std::max(minimo, std::min<int64_t>(m, int64_t{u.Puntata} + u.Soldi))};
        }
        case Richiesta::Scommessa:
            return {1, std::min<int64_t>(m, u.Soldi)};
        case Richiesta::Nessuna:
            break;
        }
        // With no request, the range is 1 to 1.
        return {1, 1};
    }

    // Tells the request from the prompt's wording, counts a repeated prompt as a refused entry,
    // and then draws an entry that may be valid, out of range, malformed or the proposed amount.
    QString Importo(const QString& domanda) {
        Richiesta r = Richiesta::Nessuna;
        if (domanda.endsWith(QLatin1String(", inserisci la puntata d'invito.")))
            r = Richiesta::Invito;
        else if (domanda.endsWith(QLatin1String(", inserisci la tua puntata di apertura.")) ||
                 domanda.startsWith(QStringLiteral("L'apertura non può")) ||
                 domanda.startsWith(QLatin1String("Non hai abbastanza soldi. Inserisci")))
            r = Richiesta::Apertura;
        else if (domanda.endsWith(QLatin1String(", inserisci il tuo rilancio.")))
            r = Richiesta::Rilancio;
        else if (domanda.endsWith(QLatin1String(", inserisci la tua scommessa.")))
            r = Richiesta::Scommessa;
        else
            Rompi(QStringLiteral("richiesta di importo sconosciuta: %1").arg(domanda));

        // A request asked again counts as a refused entry.
        if (r == UltimaRichiesta && Tentativi > 0)
            ++Esito.ImportiRifiutati;
        else
            Tentativi = 0;
        UltimaRichiesta = r;
        ++Tentativi;

        const auto [minimo, massimo] = Limiti(r);
        // After six tries the largest valid amount is given.
        if (Tentativi > 6)
            return QString::number(massimo);
        // Out of every 100 entries about 8 are malformed, 17 are a random number from 0 to twice
        // the larger limit, 10 keep the proposed amount, and 65 lie within the limits.
        const double x = Uniforme();
        if (x < 0.08) {
            static const std::array<const char*, 8> Sbagliati{"",  "abc",   "0", "-50",
                                                              "€", "dieci", " ", "-"};
            return QString::fromUtf8(Sbagliati[Tra(0, Sbagliati.size() - 1)]);
        }
        if (x < 0.25)
            return QString::number(
                Tra(0, 2 * std::max<int64_t>(massimo, t.Assetto.PuntataMassima)));
        if (x < 0.35)
            return Proposta; // "Ok" on the proposed amount
        // Cases 0 and 1 add " €" or a leading space with a ".4" tail; cases 2 and 3 give the plain
        // number.
        const int64_t v = Tra(minimo, std::max(minimo, massimo));
        switch (Tra(0, 3)) {
        case 0:
            return QString::number(v) + QStringLiteral(" €");
        case 1:
            return QStringLiteral(" ") + QString::number(v) + QStringLiteral(".4");
        default:
            return QString::number(v);
        }
    }

    // Once a leave has been asked for, nothing more is drawn.
    void ForseAbbandona(bool turnoUmano) {
        if (t.AbbandonoRichiesto)
            return;
        // Out of money the human watches the computers: leaving soon ends the match.
        const double p = t.Posti[1].Soldi < 1 ? 0.0005 : (turnoUmano ? 0.002 : 0.00002);
        // With Fretta 1, the human's turn gives a 0.2% chance and each beat step a 0.002% chance;
        // with no money left, 0.05% either way.
        if (Uniforme() < p * Opzioni.Fretta)
            RichiestaAbbandono(t);
    }

    // Counts the human's cards whose state is above face up, that is, the ones marked.
    int MarcateUmane() const {
        int n = 0;
        for (int p = 1; p <= 5; ++p)
            n += t.Carte[t.Mani[1][p]].Stato > StatoFaccia ? 1 : 0;
        return n;
    }

    // SelezionaCarta toggles the mark on the card set in CartaPresa.
    void Segna(int posizione) {
        t.CartaPresa = t.Mani[1][posizione];
        SelezionaCarta(t);
    }

    // Marks exactly the chosen positions, toggling the others back.
    void SegnaSolo(const std::array<bool, 6>& scelte) {
        // Only the positions whose mark differs from the choice are toggled, so calling it twice
        // with the same choice changes nothing.
        for (int p = 1; p <= 5; ++p) {
            if ((t.Carte[t.Mani[1][p]].Stato > StatoFaccia) != scelte[p])
                Segna(p);
        }
    }

    // A command that leaves the bar shown was refused, and a refused command must leave the
    // snapshot fields unchanged.
    void Prova(int32_t codice) {
        const Istantanea prima = Istantanea::Di(t);
        CodiceScelto = codice;
        // Cleared so a prompt from this command is not counted as a repeat of an earlier one.
        UltimaRichiesta = Richiesta::Nessuna;
        EseguiAzione(t, codice);
        if (!t.ToolVisibile)
            return;
        ++Esito.RifiutiUmani;
        if (!(Istantanea::Di(t) == prima))
            Rompi(QStringLiteral("il comando %1 rifiutato ha cambiato il tavolo").arg(codice));
    }

    // About 8% of the time, with none or all five cards marked, it tries command 12, and about 8%
    // more, with some marked, command 13; each must be refused. Otherwise it marks all five, none,
    // or 1 to 4 random positions.
    void PreparaCambio() {
        const double x = Uniforme();
        const int marcate = MarcateUmane();
        if (x < 0.08 && (marcate == 0 || marcate == 5)) {
            Prova(12);
            if (!t.ToolVisibile)
                Rompi(QStringLiteral("cambio accettato con %1 carte segnate").arg(marcate));
            return;
        }
        if (x < 0.16 && marcate > 0) {
            Prova(13);
            if (!t.ToolVisibile)
                Rompi(QStringLiteral("servito accettato con %1 carte segnate").arg(marcate));
            return;
        }
        std::array<bool, 6> scelte{};
        if (x < 0.25) {
            scelte.fill(true); // all five: no command is allowed until one is taken back
        } else if (x < 0.55) {
            // stand pat
        } else {
            const int quante = static_cast<int>(Tra(1, 4));
            // Draws again until the count of distinct positions is reached.
            for (int k = 0; k < quante;) {
                const int p = static_cast<int>(Tra(1, 5));
                if (!scelte[p]) {
                    scelte[p] = true;
                    ++k;
                }
            }
        }
        SegnaSolo(scelte);
    }

    // Checks the turn and the table, may ask to leave, prepares the draw, then tries one allowed
    // command picked at random.
    void TurnoUmano() {
        if (t.Turno != 1 || !t.Posti[1].InGioco)
            Rompi(QStringLiteral("turno all'umano fuori dalla mano"));
        Verifica("turno dell'umano");
        ForseAbbandona(true);
        if (t.Fase == FaseCambio) {
            PreparaCambio();
            // The bar hidden after the preparation means the turn is over.
            if (!t.ToolVisibile)
                return;
        }
        std::array<int32_t, 3> ammessi{};
        int n = 0;
        for (const RigaComando& riga : t.Comando) {
            if (riga.Codice > 0)
                ammessi[n++] = riga.Codice;
        }
        if (n == 0)
            return; // five cards marked: the next call takes some back
        const int32_t codice = ammessi[Tra(0, n - 1)];
        // Counted before the command, since an accepted change alters the marks.
        const int marcate = MarcateUmane();
        Prova(codice);
        // Only an accepted change with at least one card marked counts as the human's draw.
        if (codice == 12 && !t.ToolVisibile && marcate >= 1)
            ++Esito.CambiUmani;
    }

    void Concludi() {
        Esito.Mani += Mani;
        Esito.Azioni += Azioni;

        int conSoldi = 0;
        for (int s = 1; s <= 4; ++s)
            conSoldi += t.Posti[s].Soldi >= 1 ? 1 : 0;
        // Unless the human asked to leave, no more than one seat may end with money.
        if (!t.AbbandonoRichiesto && conSoldi >= 2)
            Rompi(QStringLiteral("la partita finisce con %1 posti che hanno soldi").arg(conSoldi));
        Esito.FiniteSenzaSoldi += t.AbbandonoRichiesto ? 0 : 1;
        // A match that ends with the human the one seat with money leaves it the pot; only a
        // human who walked away, or who has nothing left, leaves one behind.
        if (t.Piatto != 0 && !t.AbbandonoRichiesto && t.Posti[1].Soldi >= 1)
            Rompi(QStringLiteral("la partita finisce con %1 € nel piatto").arg(t.Piatto));

        // The match end: only the result moves the balance, the file holds what was saved.
        const DatiConto& c = t.Conto;
        // For example a withdrawal of 1000 and 1350 at the end give a result of +350, and the
        // balance must be the starting balance plus 350.
        const int64_t risultato = int64_t{t.Posti[1].Soldi} - t.Assetto.Prelievo;
        if (c.Saldo != SaldoIniziale + risultato)
            Rompi(QStringLiteral("saldo %1 dopo un risultato di %2 da %3")
                      .arg(c.Saldo)
                      .arg(risultato)
                      .arg(SaldoIniziale));
        const QDateTime fine = sorte.Adesso();
        // Seconds of the day, rounded; a negative difference means midnight was passed: start
        // 23:59:00, end 00:01:30 gives 90-86340+86400 = 150 s, which is 2 minutes.
        int64_t secondi = std::llround(fine.time().msecsSinceStartOfDay() / 1000.0) -
                          std::llround(Inizio.time().msecsSinceStartOfDay() / 1000.0);
        if (secondi < 0)
            secondi += 86400;
        const int64_t minuti = t.MinutiGiocati + secondi / 60;
        if (c.OreGioco * 60 + c.MinutiGioco != minuti || c.MinutiGioco >= 60)
            Rompi(QStringLiteral("tempo di gioco %1 h %2 min invece di %3 min")
                      .arg(c.OreGioco)
                      .arg(c.MinutiGioco)
                      .arg(minuti));
        if (c.DataUltimaPartita != fine.date().toString(QStringLiteral("dd/MM/yyyy")))
            Rompi(QStringLiteral("data dell'ultima partita %1").arg(c.DataUltimaPartita));

        // The saved file, read back, must give the same balance and playing time.
        DatiConto riletto;
        if (!LeggiConto(c.NomeFile, riletto) || riletto.Saldo != c.Saldo ||
            riletto.OreGioco != c.OreGioco || riletto.MinutiGioco != c.MinutiGioco)
            Rompi(QStringLiteral("il conto salvato non rilegge saldo e tempo"));

        // The leaderboard must open exactly once, with the final balance, when the result was
        // positive and the offer accepted, and never otherwise.
        const bool inviato = risultato > 0 && RispostaClassifica == QLatin1String("1");
        if (Classifiche != (inviato ? 1 : 0) || PunteggioInviato != (inviato ? c.Saldo : 0))
            Rompi(QStringLiteral("classifica aperta %1 volte con il punteggio %2")
                      .arg(Classifiche)
                      .arg(PunteggioInviato));
    }
};

} // namespace

// Matches run with indices PrimaPartita up to PrimaPartita+Partite-1, each with a fresh
// PartitaSimulata; esito.Partite counts only matches completed without a broken rule.
EsitoSimulazione SimulaPartite(const OpzioniSimulazione& opzioni) {
    EsitoSimulazione esito;
    // Accounts are saved in the run's folder; the path is cleared again at the end.
    ImpostaPercorsoProgramma(opzioni.CartellaConti);
    QElapsedTimer cronometro;
    cronometro.start();
    // Processor time of the process, reported beside the wall time.
    const std::clock_t cpu = std::clock();
    for (int64_t i = opzioni.PrimaPartita; i < opzioni.PrimaPartita + opzioni.Partite; ++i) {
        PartitaSimulata partita(SemeDellaPartita(opzioni.Seme, i), esito, opzioni);
        try {
            partita.Gioca();
        } catch (const Guasto& g) {
            esito.Riuscita = false;
            esito.Guasto =
                QStringLiteral("seme %1, partita %2: %3").arg(opzioni.Seme).arg(i).arg(g.Testo);
            // The first broken rule ends the run; later matches are not played.
            break;
        }
        ++esito.Partite;
    }
    esito.Secondi = static_cast<double>(cronometro.nsecsElapsed()) / 1e9;
    esito.SecondiCpu = static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC;
    ImpostaPercorsoProgramma(QString());
    return esito;
}
