#include "players/Cambio.h"

#include "core/Sorte.h"
#include "game/VistaTavolo.h"

namespace {

// Ranks in ascending order with the ace also below the seven: a run of letters found in
// here is a run of consecutive ranks.
const QString Sequenza = QStringLiteral("HABCDEFGH");

QChar Lettera(const Carta& c) {
    const int v = c.Valore == 1 ? 8 : c.Valore - 6;
    return QChar(64 + v);
}

Carta& CartaIn(Tavolo& t, int posto, int p) {
    return t.Carte[t.Mani[posto][p]];
}

} // namespace

bool ValutaProgetto(Tavolo& t, int posto) {
    QString lettere;
    for (int p = 1; p <= 5; ++p) {
        CartaIn(t, posto, p).DaTenere = true;
        lettere += Lettera(CartaIn(t, posto, p));
    }

    // Four in a row at the bottom, at the top, or ace-seven-eight-nine with the ace last.
    if (Sequenza.contains(lettere.left(4))) {
        CartaIn(t, posto, 5).DaTenere = false;
        return true;
    }
    if (Sequenza.contains(lettere.mid(1, 4))) {
        CartaIn(t, posto, 1).DaTenere = false;
        return true;
    }
    if (Sequenza.contains(lettere.right(1) + lettere.left(3))) {
        CartaIn(t, posto, 4).DaTenere = false;
        return true;
    }

    for (int16_t seme = 1; seme <= 4; ++seme) {
        int stessoSeme = 0;
        for (int p = 1; p <= 5; ++p)
            stessoSeme += CartaIn(t, posto, p).Seme == seme ? 1 : 0;
        if (stessoSeme != 4)
            continue;
        for (int p = 1; p <= 5; ++p) {
            if (CartaIn(t, posto, p).Seme != seme) {
                CartaIn(t, posto, p).DaTenere = false;
                break;
            }
        }
        return true;
    }

    // No draw: only the highest card is kept.
    for (int p = 1; p <= 4; ++p)
        CartaIn(t, posto, p).DaTenere = false;
    return false;
}

void ScegliCambio(Tavolo& t) {
    const int s = t.Turno;
    // With a combination, the marks of this turn's evaluation already keep it.
    if (t.Esito.Categoria == CategoriaNessunaCoppia)
        ValutaProgetto(t, s);

    int n = 0;
    for (int p = 1; p <= 5; ++p)
        n += CartaIn(t, s, p).DaTenere ? 0 : 1;

    // Keeping the highest other card beside a pair hides how many cards it needs.
    const bool kicker = t.Caso->Casuale() < t.Assetto.Giocatori[s].Carattere.Bluff;
    if (kicker && n == 3) {
        for (int p = 5; p >= 1; --p) {
            if (!CartaIn(t, s, p).DaTenere) {
                CartaIn(t, s, p).DaTenere = true;
                break;
            }
        }
        n = 2;
    }

    if (n >= 1 && n <= 4) {
        EventoGioco detto = Di(TipoEvento::Parla, s);
        detto.Parola = Detto::Cambio;
        detto.Quante = static_cast<int8_t>(n);
        Annuncia(t, detto);
    }
    Pausa(t, Battito::AnnuncioDelCambio);

    // The backs shown selected say how many cards go, not which.
    for (int p = 1; p <= n; ++p)
        CartaIn(t, s, p).Stato = StatoDorsoSelezionato;
    EventoGioco segnate = Di(TipoEvento::CarteDaCambiare, s);
    segnate.Quante = static_cast<int8_t>(n);
    Annuncia(t, segnate);
}
