/*
 * Keeps an accessibility model of the table: a fixed set of objects (five cards, three command
 * lines, pot, bet to match, minimum opening, four seats and the hand) plus cached state for each,
 * fed by game events. Evento updates the cached seats and amounts directly, and for hand and
 * command events LeggiMano and LeggiComandi re-read the Tavolo, notifying only the cards and lines
 * whose state actually differs. Avvisa emits Cambiato for one object, and the ring and reader
 * react to it. Nome, Descrizione and the Testo methods build the reader's translated text from the
 * cache alone, not from the Tavolo.
 */
#include "table/ModelloAccessibile.h"

#include "core/Formato.h"
#include "game/Parole.h"
#include "game/Tavolo.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Uses the same "Accessibile" context as every QT_TRANSLATE_NOOP mark, so the extracted strings
// find their translations.
QString Tr(const char* testo) {
    return QCoreApplication::translate("Accessibile", testo);
}

// The amount is formatted by FormatoImporto and placed into the translated "%1 €" pattern.
QString Euro(int64_t importo) {
    return Tr(QT_TRANSLATE_NOOP("Accessibile", "%1 €")).arg(FormatoImporto(importo));
}

} // namespace

// Parented to the model, so Qt deletes them with it.
OggettoTavolo::OggettoTavolo(Tipo tipo, int indice, QObject* modello)
    : QObject(modello), Genere(tipo), Indice(indice) {}

ModelloAccessibile::ModelloAccessibile(const Tavolo& tavolo, QObject* genitore)
    : QObject(genitore), t(tavolo) {
    // This push order is the Tab order FuocoTavolo walks: cards, command lines, pot, bet, opening,
    // seats; the hand comes last and is never a stop.
    for (int k = 1; k <= 5; ++k)
        oggetti.push_back(new OggettoTavolo(OggettoTavolo::Carta, k, this));
    for (int i = 0; i < 3; ++i)
        oggetti.push_back(new OggettoTavolo(OggettoTavolo::Comando, i, this));
    oggetti.push_back(new OggettoTavolo(OggettoTavolo::Piatto, 0, this));
    oggetti.push_back(new OggettoTavolo(OggettoTavolo::Ultima, 0, this));
    oggetti.push_back(new OggettoTavolo(OggettoTavolo::Apertura, 0, this));
    for (int s = 1; s <= 4; ++s)
        oggetti.push_back(new OggettoTavolo(OggettoTavolo::Posto, s, this));
    oggetti.push_back(new OggettoTavolo(OggettoTavolo::Mano, 0, this));
}

// Linear search; an unknown pair, such as a seat with index 0, gives null.
OggettoTavolo* ModelloAccessibile::Oggetto(OggettoTavolo::Tipo tipo, int indice) const {
    for (OggettoTavolo* o : oggetti) {
        if (o->Genere == tipo && o->Indice == indice)
            return o;
    }
    return nullptr;
}

// A null lookup emits nothing, so notifying seat 0 (no previous dealer, for example) is harmless.
void ModelloAccessibile::Avvisa(OggettoTavolo::Tipo tipo, int indice) {
    if (OggettoTavolo* o = Oggetto(tipo, indice))
        emit Cambiato(o);
}

void ModelloAccessibile::Evento(const EventoGioco& e) {
    const int s = e.Posto;
    const bool seduto = s >= 1 && s <= 4;
    // Events without a valid seat map to slot 0 so the reference is always valid; each seat branch
    // checks seduto before writing.
    auto& posto = posti[static_cast<size_t>(seduto ? s : 0)];
    switch (e.Tipo) {
    case TipoEvento::PostoSeduto:
    case TipoEvento::PostoLasciato:
        if (seduto) {
            posto.Nome = Parole::NomeMostrato(t.Nome[static_cast<size_t>(s)]);
            // A seat counts as seated only on a sitting event while its name is visible on the
            // table; leaving keeps the name for the "has left" text.
            posto.Seduto =
                e.Tipo == TipoEvento::PostoSeduto && t.NomeVisibile[static_cast<size_t>(s)];
            Avvisa(OggettoTavolo::Posto, s);
        }
        break;
    case TipoEvento::SoldiCambiati:
        if (seduto) {
            posto.Soldi = e.Importo;
            Avvisa(OggettoTavolo::Posto, s);
        }
        break;
    case TipoEvento::PiattoCambiato:
        piatto = e.Importo;
        Avvisa(OggettoTavolo::Piatto);
        break;
    case TipoEvento::UltimaPuntata:
        ultima = e.Importo;
        Avvisa(OggettoTavolo::Ultima);
        break;
    case TipoEvento::AperturaMinima:
        apertura = e.Importo;
        Avvisa(OggettoTavolo::Apertura);
        break;
    case TipoEvento::Mazziere: {
        const int prima = mazziere;
        mazziere = s;
        // Both the old and the new dealer are notified, since "mazziere" leaves one seat's text
        // and joins the other's.
        Avvisa(OggettoTavolo::Posto, prima);
        Avvisa(OggettoTavolo::Posto, s);
        break;
    }
    case TipoEvento::ManoIniziata:
        // A new hand clears every seat's cards and fold before dealing.
        for (int p = 1; p <= 4; ++p) {
            posti[static_cast<size_t>(p)].Carte = false;
            posti[static_cast<size_t>(p)].Rinuncia = false;
            Avvisa(OggettoTavolo::Posto, p);
        }
        break;
    case TipoEvento::CartaDistribuita:
        // Only the first card dealt to a seat changes its text, so later cards send no seat
        // notice.
        if (seduto && !posto.Carte) {
            posto.Carte = true;
            Avvisa(OggettoTavolo::Posto, s);
        }
        // Seat 1 is the human, whose cards the model reads.
        if (s == 1)
            LeggiMano();
        break;
    case TipoEvento::ManoRaccolta:
        if (seduto) {
            posto.Rinuncia = true;
            Avvisa(OggettoTavolo::Posto, s);
        }
        break;
    case TipoEvento::ManoTolta:
        if (seduto) {
            posto.Carte = false;
            Avvisa(OggettoTavolo::Posto, s);
        }
        if (s == 1)
            LeggiMano();
        break;
    case TipoEvento::CartaGirata:
    case TipoEvento::CarteCambiate:
    case TipoEvento::ManoAggiornata:
    case TipoEvento::CartaMostrata:
    case TipoEvento::ScopertaIniziata:
        if (s == 1)
            LeggiMano();
        break;
    case TipoEvento::Turno:
    case TipoEvento::ComandiUmano:
    case TipoEvento::FineTurno:
        LeggiComandi();
        break;
    default:
        break;
    }
}

void ModelloAccessibile::LeggiMano() {
    const bool eraCambio = cambio;
    // If exchange mode flipped, every card is notified, since each card's description depends on
    // Cambio().
    cambio = t.CambioInCorso;
    for (int k = 1; k <= 5; ++k) {
        const ::Carta& c = t.Carte[static_cast<size_t>(t.Mani[1][k])];
        StatoCarta nuova;
        // An empty slot (0) or an undrawn card leaves nuova at its default, which Presente treats
        // by its Stato.
        if (t.Mani[1][k] != 0 && c.Stato != StatoNonDisegnata)
            nuova = {c.Valore, c.Seme, c.Stato};
        StatoCarta& vecchia = carte[static_cast<size_t>(k)];
        if (nuova.Valore != vecchia.Valore || nuova.Seme != vecchia.Seme ||
            nuova.Stato != vecchia.Stato || eraCambio != cambio) {
            vecchia = nuova;
            Avvisa(OggettoTavolo::Carta, k);
        }
    }
    // The hand is notified on every read, since its description lists all the cards.
    Avvisa(OggettoTavolo::Mano);
}

void ModelloAccessibile::LeggiComandi() {
    const bool prima = barra;
    // Command lines exist only while the bar shows on the human's turn (seat 1).
    barra = t.ToolVisibile && t.Turno == 1;
    cambio = t.CambioInCorso;
    int marcate = 0;
    for (int p = 1; p <= 5; ++p)
        marcate += t.Carte[static_cast<size_t>(t.Mani[1][p])].Stato >= StatoDorsoSelezionato;
    for (int i = 0; i < 3; ++i) {
        const RigaComando& r = t.Comando[static_cast<size_t>(i)];
        // Code 0 means no line; a positive code is allowed, a negative one shown but not allowed.
        StatoRiga nuova{barra ? r.Codice : 0, {}};
        if (nuova.Codice != 0)
            nuova.Testo = Parole::Comando(r.Azione(), marcate);
        StatoRiga& vecchia = righe[static_cast<size_t>(i)];
        // When the bar appears or goes, all three lines are notified even if their codes match.
        if (nuova.Codice != vecchia.Codice || nuova.Testo != vecchia.Testo || prima != barra) {
            vecchia = nuova;
            Avvisa(OggettoTavolo::Comando, i);
        }
    }
}

// Exchange mode counts only while the command bar shows.
bool ModelloAccessibile::Cambio() const {
    return cambio && barra;
}

// Hand, pot, bet and opening are always present.
bool ModelloAccessibile::Presente(const OggettoTavolo* o) const {
    switch (o->Genere) {
    case OggettoTavolo::Posto:
        return posti[static_cast<size_t>(o->Indice)].Seduto;
    case OggettoTavolo::Carta:
        return carte[static_cast<size_t>(o->Indice)].Stato != StatoNonDisegnata;
    case OggettoTavolo::Comando:
        return righe[static_cast<size_t>(o->Indice)].Codice != 0;
    default:
        return true;
    }
}

// A command line with a negative code is present but not allowed; all other objects are always
// allowed.
bool ModelloAccessibile::Ammesso(const OggettoTavolo* o) const {
    return o->Genere != OggettoTavolo::Comando || righe[static_cast<size_t>(o->Indice)].Codice > 0;
}

bool ModelloAccessibile::Segnata(const OggettoTavolo* o) const {
    return o->Genere == OggettoTavolo::Carta &&
           carte[static_cast<size_t>(o->Indice)].Stato >= StatoDorsoSelezionato;
}

QString ModelloAccessibile::Nome(const OggettoTavolo* o) const {
    switch (o->Genere) {
    case OggettoTavolo::Posto: {
        const StatoPosto& p = posti[static_cast<size_t>(o->Indice)];
        // A seat that never had a name reads as empty; one that left reads as having left.
        if (!p.Seduto)
            return p.Nome.isEmpty()
                       ? QString()
                       : Tr(QT_TRANSLATE_NOOP("Accessibile", "%1, ha lasciato il tavolo"))
                             .arg(p.Nome);
        // Name and money, then fold, in play or out of the hand, then "all in" and "dealer" when
        // they hold.
        QStringList parti{p.Nome, Euro(p.Soldi)};
        if (p.Rinuncia)
            parti << Tr(QT_TRANSLATE_NOOP("Accessibile", "ha rinunciato"));
        else if (p.Carte)
            parti << Tr(QT_TRANSLATE_NOOP("Accessibile", "in gioco"));
        else
            parti << Tr(QT_TRANSLATE_NOOP("Accessibile", "fuori dalla mano"));
        // All in: still holding cards, not folded, and no money left.
        if (p.Carte && !p.Rinuncia && p.Soldi == 0)
            parti << Tr(QT_TRANSLATE_NOOP("Accessibile", "tutto in gioco"));
        if (mazziere == o->Indice)
            parti << Tr(QT_TRANSLATE_NOOP("Accessibile", "mazziere"));
        return parti.join(QStringLiteral(", "));
    }
    case OggettoTavolo::Mano:
        return Tr(QT_TRANSLATE_NOOP("Accessibile", "La tua mano"));
    case OggettoTavolo::Carta: {
        const StatoCarta& c = carte[static_cast<size_t>(o->Indice)];
        if (c.Stato == StatoNonDisegnata)
            return {};
        // Both back states read as a covered card, so a face-down card's value is never spoken.
        const bool faccia = c.Stato == StatoFaccia || c.Stato == StatoFacciaSelezionata;
        const QString carta = faccia ? Parole::NomeCarta(c.Valore, c.Seme)
                                     : Tr(QT_TRANSLATE_NOOP("Accessibile", "carta coperta"));
        return Segnata(o) ? Tr(QT_TRANSLATE_NOOP("Accessibile", "%1, da cambiare")).arg(carta)
                          : carta;
    }
    case OggettoTavolo::Piatto:
        return Tr(QT_TRANSLATE_NOOP("Accessibile", "Piatto: %1")).arg(Euro(piatto));
    case OggettoTavolo::Ultima:
        return Tr(QT_TRANSLATE_NOOP("Accessibile", "Puntata da pareggiare: %1")).arg(Euro(ultima));
    case OggettoTavolo::Apertura:
        return TestoApertura();
    case OggettoTavolo::Comando:
        return righe[static_cast<size_t>(o->Indice)].Testo;
    }
    return {};
}

QString ModelloAccessibile::Descrizione(const OggettoTavolo* o) const {
    switch (o->Genere) {
    case OggettoTavolo::Posto: {
        // Element 0 is never read, since seats are 1..4.
        static constexpr const char* Lati[5] = {
            "", QT_TRANSLATE_NOOP("Accessibile", "Il tuo posto, in basso"),
            QT_TRANSLATE_NOOP("Accessibile", "A sinistra"),
            QT_TRANSLATE_NOOP("Accessibile", "Di fronte"),
            QT_TRANSLATE_NOOP("Accessibile", "A destra")};
        return Tr(Lati[o->Indice]);
    }
    case OggettoTavolo::Carta:
        // During an exchange the description also tells which number key marks the card.
        return Cambio() ? Tr(QT_TRANSLATE_NOOP("Accessibile",
                                               "Carta %1 di 5: il tasto %1 la segna per il cambio"))
                              .arg(o->Indice)
                        : Tr(QT_TRANSLATE_NOOP("Accessibile", "Carta %1 di 5")).arg(o->Indice);
    case OggettoTavolo::Comando:
        return Ammesso(o)
                   ? Tr(QT_TRANSLATE_NOOP("Accessibile", "Comando %1 di 3")).arg(o->Indice + 1)
                   : Tr(QT_TRANSLATE_NOOP("Accessibile", "Comando %1 di 3, non ammesso ora"))
                         .arg(o->Indice + 1);
    case OggettoTavolo::Mano:
        return TestoMano();
    default:
        return {};
    }
}

QString ModelloAccessibile::TestoMano() const {
    QStringList nomi;
    for (int k = 1; k <= 5; ++k) {
        // Undrawn cards are skipped; with none left the hand reads as empty.
        if (OggettoTavolo* o = Oggetto(OggettoTavolo::Carta, k); Presente(o))
            nomi << Nome(o);
    }
    if (nomi.isEmpty())
        return Tr(QT_TRANSLATE_NOOP("Accessibile", "Non hai carte in mano."));
    return Tr(QT_TRANSLATE_NOOP("Accessibile", "La tua mano: %1."))
        .arg(nomi.join(QStringLiteral("; ")));
}

QString ModelloAccessibile::TestoSoldi() const {
    // The pot first, then each seated player's money, joined by "; " and closed with a period.
    QStringList parti{Tr(QT_TRANSLATE_NOOP("Accessibile", "Piatto: %1")).arg(Euro(piatto))};
    for (int s = 1; s <= 4; ++s) {
        const StatoPosto& p = posti[static_cast<size_t>(s)];
        if (p.Seduto)
            parti << Tr(QT_TRANSLATE_NOOP("Accessibile", "%1 %2")).arg(p.Nome, Euro(p.Soldi));
    }
    return parti.join(QStringLiteral("; ")) + QLatin1Char('.');
}

QString ModelloAccessibile::TestoApertura() const {
    return Tr(QT_TRANSLATE_NOOP("Accessibile", "Apertura minima: %1"))
        .arg(Parole::AperturaMinima(apertura));
}

QString ModelloAccessibile::TestoComandi() const {
    QStringList ammessi, negati;
    for (const StatoRiga& r : righe) {
        // Lines with code 0 go in neither list; allowed lines come first, refused ones in a second
        // sentence only when there are any.
        if (r.Codice > 0)
            ammessi << r.Testo;
        else if (r.Codice < 0)
            negati << r.Testo;
    }
    QString testo = Tr(QT_TRANSLATE_NOOP("Accessibile", "Tocca a te: %1."))
                        .arg(ammessi.join(QStringLiteral(", ")));
    if (!negati.isEmpty())
        testo += QLatin1Char(' ') + Tr(QT_TRANSLATE_NOOP("Accessibile", "Non ammesso: %1."))
                                        .arg(negati.join(QStringLiteral(", ")));
    return testo;
}
