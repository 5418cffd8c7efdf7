#include "game/ValutaMano.h"

#include "game/Punteggio.h"

#include <utility>

namespace {

// The rank words of the descriptions, by rank value 1 (seven) .. 8 (ace).
constexpr const char* NomiValori[9] = {"",      "sette", "otto", "nove", "dieci",
                                       "fanti", "donne", "re",   "assi"};

// Every description the evaluation can give, composed once: handing one out shares the
// text instead of building it again, so an evaluation allocates nothing.
struct Descrizioni {
    QString PerRango[CategoriaScalaReale + 1][9];
    QString PerScala[ScalaMassima + 1];
    QString Colore = QStringLiteral("un colore");
    QString Reale = QStringLiteral("una scala") + QLatin1String(" reale");
    QString Nessuna = QStringLiteral("nessuna coppia");

    Descrizioni() {
        const std::pair<CategoriaMano, const char*> inizi[] = {
            {CategoriaCoppia, "una coppia di "},
            {CategoriaDoppiaCoppia, "una doppia coppia di "},
            {CategoriaTris, "un tris di "},
            {CategoriaFull, "un full di "},
            {CategoriaPoker, "un poker di "}};
        for (const auto& [categoria, inizio] : inizi) {
            for (int r = 1; r <= 8; ++r)
                PerRango[categoria][r] = QLatin1String(inizio) + QLatin1String(NomiValori[r]);
        }
        PerScala[ScalaMinima] = QStringLiteral("una scala") + QLatin1String(" minima");
        PerScala[ScalaMedia] = QStringLiteral("una scala") + QLatin1String(" media");
        PerScala[ScalaMassima] = QStringLiteral("una scala") + QLatin1String(" massima");
    }
};

const QString& Descrizione(const EsitoMano& e) {
    static const Descrizioni testi;
    switch (e.Categoria) {
    case CategoriaScalaReale:
        return testi.Reale;
    case CategoriaScala:
        return testi.PerScala[e.Scala];
    case CategoriaColore:
        return testi.Colore;
    case CategoriaNessunaCoppia:
        return testi.Nessuna;
    default:
        return testi.PerRango[e.Categoria][e.Rango];
    }
}

} // namespace

int32_t ValutaMano(Tavolo& t, int posto) {
    int16_t valori[5];
    int16_t semi[5];
    for (int p = 1; p <= 5; ++p) {
        Carta& c = t.Carte[t.Mani[posto][p]];
        valori[p - 1] = c.Valore;
        semi[p - 1] = c.Seme;
        c.DaTenere = false;
    }
    const EsitoMano e = PunteggioCinque(valori, semi);

    // A computer seat's hand is put in ascending order on the table: rank and suit move
    // between the records, which keep their place, position and state. The human keeps
    // the order it gave its cards.
    const bool computer = posto != 1;
    if (computer) {
        for (int i = 0; i < 5; ++i) {
            Carta& c = t.Carte[t.Mani[posto][i + 1]];
            c.Valore = valori[e.Ordine[i]];
            c.Seme = semi[e.Ordine[i]];
        }
    }

    if (e.Categoria == CategoriaNessunaCoppia) {
        // The card at position 5: a computer seat's highest card.
        t.Carte[t.Mani[posto][5]].DaTenere = true;
    } else {
        for (int i = 0; i < 5; ++i) {
            if (e.Combinazione & (1u << i)) {
                const int p = computer ? i + 1 : e.Ordine[i] + 1;
                t.Carte[t.Mani[posto][p]].DaTenere = true;
            }
        }
    }

    t.DescrizioneMano = Descrizione(e);
    return e.Punteggio;
}
