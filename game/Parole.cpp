/*
 * Turns game values into the texts of the table, each passed through QCoreApplication::translate
 * in the "Parole" context, except Testo, which uses "Regole". Lookup tables indexed by rank,
 * action code, marked count, card value and suit hold the source texts, marked with
 * QT_TRANSLATE_NOOP or QT_TRANSLATE_N_NOOP so the translation tools collect them. Each function
 * checks an index before reading a table and returns an empty string for a value it does not know.
 */
#include "game/Parole.h"

#include "core/Formato.h"

#include <QCoreApplication>
#include <array>

namespace {

// Every text below is looked up in "Parole", the context its QT_TRANSLATE_NOOP marker names; with
// any other context here, Qt would find no translation for it.
QString Tr(const char* testo) {
    return QCoreApplication::translate("Parole", testo);
}

// The rank words, by rank value 1 (seven) .. 8 (ace).
constexpr std::array<const char*, 9> NomiValori{
    "",
    QT_TRANSLATE_NOOP("Parole", "sette"),
    QT_TRANSLATE_NOOP("Parole", "otto"),
    QT_TRANSLATE_NOOP("Parole", "nove"),
    QT_TRANSLATE_NOOP("Parole", "dieci"),
    QT_TRANSLATE_NOOP("Parole", "fanti"),
    QT_TRANSLATE_NOOP("Parole", "donne"),
    QT_TRANSLATE_NOOP("Parole", "re"),
    QT_TRANSLATE_NOOP("Parole", "assi"),
};

// Indexed by the numeric value of CodiceAzione, with entry 0 empty. Several codes share one
// caption (three "Accetto", three "Rilancio", two "Passo"), so the caption alone does not tell
// which phase a command belongs to.
constexpr std::array<const char*, 19> NomiAzioni{
    "",
    QT_TRANSLATE_NOOP("Parole", "Vedo le carte"),
    QT_TRANSLATE_NOOP("Parole", "Buio"),
    QT_TRANSLATE_NOOP("Parole", "Controbuio"),
    QT_TRANSLATE_NOOP("Parole", "Apro"),
    QT_TRANSLATE_NOOP("Parole", "Passo"),
    QT_TRANSLATE_NOOP("Parole", "Confermo"),
    QT_TRANSLATE_NOOP("Parole", "Rilancio"),
    QT_TRANSLATE_NOOP("Parole", "Accetto"),
    QT_TRANSLATE_NOOP("Parole", "Accetto"),
    QT_TRANSLATE_NOOP("Parole", "Rilancio"),
    QT_TRANSLATE_NOOP("Parole", "Rinuncio"),
    QT_TRANSLATE_NOOP("Parole", "Selezionare carte..."),
    QT_TRANSLATE_NOOP("Parole", "Servito"),
    QT_TRANSLATE_NOOP("Parole", "Scommetto"),
    QT_TRANSLATE_NOOP("Parole", "Parola"),
    QT_TRANSLATE_NOOP("Parole", "Accetto"),
    QT_TRANSLATE_NOOP("Parole", "Rilancio"),
    QT_TRANSLATE_NOOP("Parole", "Passo"),
};

// The draw's first line by the number of marked cards 0..5.
constexpr std::array<const char*, 6> RigheDelCambio{
    QT_TRANSLATE_NOOP("Parole", "Selezionare carte..."),
    QT_TRANSLATE_N_NOOP("Parole", "Cambio una carta"),
    QT_TRANSLATE_N_NOOP("Parole", "Cambio due carte"),
    QT_TRANSLATE_N_NOOP("Parole", "Cambio tre carte"),
    QT_TRANSLATE_N_NOOP("Parole", "Cambio quattro carte"),
    QT_TRANSLATE_NOOP("Parole", "Selezione non valida"),
};

// A line with a count of cards: Italian says the number in words, one text for each; a
// translation may say it with %n in its plural forms.
QString Carte(const char* testo, int quante) {
    // The count passed as n lets Qt pick a plural form and fill %n in a translation; the Italian
    // sources already spell the number out.
    return QCoreApplication::translate("Parole", testo, nullptr, quante);
}

// A single card's rank, by its value 1 (ace) .. 13 (king); the ranks below seven are not in
// the deck.
constexpr std::array<const char*, 14> NomiCarte{
    "",
    QT_TRANSLATE_NOOP("Parole", "asso"),
    "",
    "",
    "",
    "",
    "",
    QT_TRANSLATE_NOOP("Parole", "sette"),
    QT_TRANSLATE_NOOP("Parole", "otto"),
    QT_TRANSLATE_NOOP("Parole", "nove"),
    QT_TRANSLATE_NOOP("Parole", "dieci"),
    QT_TRANSLATE_NOOP("Parole", "fante"),
    QT_TRANSLATE_NOOP("Parole", "donna"),
    QT_TRANSLATE_NOOP("Parole", "re"),
};

// The suits by their number: hearts, diamonds, clubs, spades.
constexpr std::array<const char*, 5> NomiSemi{
    "",
    QT_TRANSLATE_NOOP("Parole", "cuori"),
    QT_TRANSLATE_NOOP("Parole", "quadri"),
    QT_TRANSLATE_NOOP("Parole", "fiori"),
    QT_TRANSLATE_NOOP("Parole", "picche"),
};

QString Euro(int64_t importo) {
    return FormatoImporto(importo);
}

} // namespace

namespace Parole {

QString DescrizioneMano(const EsitoMano& e) {
    // A rank outside 1..8 falls back to entry 0, so the table is never read past its ends; for
    // example, Rango 9 gives index 0.
    const int rango = e.Rango >= 1 && e.Rango <= 8 ? e.Rango : 0;
    const QString valori = Tr(NomiValori[static_cast<size_t>(rango)]);
    // Only pair, two pair, three of a kind, full house and four of a kind fill %1 with the rank
    // word; no pair, flush and the straights ignore it.
    switch (e.Categoria) {
    case CategoriaNessunaCoppia:
        return Tr(QT_TRANSLATE_NOOP("Parole", "nessuna coppia"));
    case CategoriaCoppia:
        return Tr(QT_TRANSLATE_NOOP("Parole", "una coppia di %1")).arg(valori);
    case CategoriaDoppiaCoppia:
        return Tr(QT_TRANSLATE_NOOP("Parole", "una doppia coppia di %1")).arg(valori);
    case CategoriaTris:
        return Tr(QT_TRANSLATE_NOOP("Parole", "un tris di %1")).arg(valori);
    case CategoriaFull:
        return Tr(QT_TRANSLATE_NOOP("Parole", "un full di %1")).arg(valori);
    case CategoriaPoker:
        return Tr(QT_TRANSLATE_NOOP("Parole", "un poker di %1")).arg(valori);
    case CategoriaColore:
        return Tr(QT_TRANSLATE_NOOP("Parole", "un colore"));
    case CategoriaScalaReale:
        return Tr(QT_TRANSLATE_NOOP("Parole", "una scala reale"));
    case CategoriaScala:
        // Only ScalaMinima and ScalaMassima have their own words; any other Scala value reads as
        // "una scala media".
        switch (e.Scala) {
        case ScalaMinima:
            return Tr(QT_TRANSLATE_NOOP("Parole", "una scala minima"));
        case ScalaMassima:
            return Tr(QT_TRANSLATE_NOOP("Parole", "una scala massima"));
        default:
            return Tr(QT_TRANSLATE_NOOP("Parole", "una scala media"));
        }
    }
    return {};
}

QString Comando(CodiceAzione azione, int marcate) {
    const auto n = static_cast<size_t>(azione);
    // For the draw command the text follows the marked count: 1..4 go through the plural-aware
    // lookup (3 marked gives "Cambio tre carte" with n = 3).
    if (azione == CodiceAzione::Cambio && marcate >= 1 && marcate <= 4)
        return Carte(RigheDelCambio[static_cast<size_t>(marcate)], marcate);
    // Only 0 and 5 get here, because 1..4 returned above; a Cambio with a count outside 0..5 falls
    // through to its ordinary caption in NomiAzioni.
    if (azione == CodiceAzione::Cambio && marcate >= 0 && marcate <= 5)
        return Tr(RigheDelCambio[static_cast<size_t>(marcate)]);
    // A code at or past the table's 19 entries gives an empty caption instead of reading out of
    // bounds.
    return n < NomiAzioni.size() ? Tr(NomiAzioni[n]) : QString();
}

QString Detto(const EventoGioco& e) {
    switch (e.Parola) {
    case ::Detto::Invito:
        return Tr(QT_TRANSLATE_NOOP("Parole", "La mia puntata d'invito è %1 €"))
            .arg(Euro(e.Importo));
    case ::Detto::Buio:
        // Buio and Controbuio write the amount with NumeroSemplice; the other sentences with an
        // amount use the FormatoImporto form.
        return Tr(QT_TRANSLATE_NOOP("Parole", "Buio (%1 €)")).arg(NumeroSemplice(e.Importo));
    case ::Detto::Controbuio:
        return Tr(QT_TRANSLATE_NOOP("Parole", "Controbuio (%1 €)")).arg(NumeroSemplice(e.Importo));
    case ::Detto::Apro:
        return Tr(QT_TRANSLATE_NOOP("Parole", "Apro con una puntata di %1 €")).arg(Euro(e.Importo));
    case ::Detto::Passo:
        return Tr(QT_TRANSLATE_NOOP("Parole", "Passo"));
    case ::Detto::Rilancio:
        return Tr(QT_TRANSLATE_NOOP("Parole", "Rilancio la puntata a %1 €")).arg(Euro(e.Importo));
    case ::Detto::RilancioLaScommessa:
        return Tr(QT_TRANSLATE_NOOP("Parole", "Rilancio la scommessa a %1 €")).arg(Euro(e.Importo));
    case ::Detto::Accetto:
        return Tr(QT_TRANSLATE_NOOP("Parole", "Accetto"));
    case ::Detto::Rinuncio:
        return Tr(QT_TRANSLATE_NOOP("Parole", "Rinuncio"));
    case ::Detto::Servito:
        return Tr(QT_TRANSLATE_NOOP("Parole", "Servito"));
    case ::Detto::Scommetto:
        return Tr(QT_TRANSLATE_NOOP("Parole", "Scommetto %1 €")).arg(Euro(e.Importo));
    case ::Detto::Parola:
        return Tr(QT_TRANSLATE_NOOP("Parole", "Parola"));
    case ::Detto::Cambio:
        // A draw of 0 or 5 cards has no sentence, so the bubble text is empty.
        return e.Quante >= 1 && e.Quante <= 4
                   ? Carte(RigheDelCambio[static_cast<size_t>(e.Quante)], e.Quante)
                   : QString();
    }
    return {};
}

QString Soldi(int64_t importo) {
    return Tr(QT_TRANSLATE_NOOP("Parole", "€ %1")).arg(FormatoImporto(importo));
}

QString Piatto(int64_t importo) {
    return Tr(QT_TRANSLATE_NOOP("Parole", " € %1 ")).arg(FormatoImporto(importo));
}

QString NomeCarta(int valore, int seme) {
    // Values 2..6 have empty entries in NomiCarte and fail this test just as values outside 1..13
    // do, so only the deck's ranks get a name; value 11 with suit 4 gives "fante di picche".
    if (valore < 1 || valore > 13 || seme < 1 || seme > 4 ||
        !*NomiCarte[static_cast<size_t>(valore)])
        return {};
    return Tr(QT_TRANSLATE_NOOP("Parole", "%1 di %2"))
        .arg(Tr(NomiCarte[static_cast<size_t>(valore)]), Tr(NomiSemi[static_cast<size_t>(seme)]));
}

QString AperturaMinima(int64_t punteggio) {
    // Only 240, 280 and 320 are matched; 200 and any other score read as a pair of jacks.
    switch (punteggio) {
    case 240:
        return Tr(QT_TRANSLATE_NOOP("Parole", "coppia di donne"));
    case 280:
        return Tr(QT_TRANSLATE_NOOP("Parole", "coppia di re"));
    case 320:
        return Tr(QT_TRANSLATE_NOOP("Parole", "coppia d'assi"));
    default:
        return Tr(QT_TRANSLATE_NOOP("Parole", "coppia di fanti"));
    }
}

QString Testo(const char* testo) {
    // Only texts the rules marked with QT_TRANSLATE_NOOP("Regole", ...) find a translation here,
    // as InvitoUmano's do.
    return QCoreApplication::translate("Regole", testo);
}

QString NomeMostrato(const QString& nome) {
    // Upper-cases the first character and lower-cases the rest, so "ANNA" becomes "Anna" and "de
    // luca" becomes "De luca"; an empty name stays empty.
    return nome.left(1).toUpper() + nome.mid(1).toLower();
}

} // namespace Parole
