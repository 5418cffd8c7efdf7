#include "game/FinePartita.h"

#include "core/Formato.h"
#include "core/Sorte.h"
#include "game/Messaggi.h"
#include "game/Parole.h"
#include "game/Turno.h"
#include "game/VistaTavolo.h"

#include <algorithm>
#include <cmath>
#include <limits>

void FinePartita(Tavolo& t) {
    NascondiComandi(t);

    // Play time: whole minutes of this match on top of the account's total.
    const QDateTime adesso = t.Caso->Adesso();
    int64_t secondi = std::llround(adesso.time().msecsSinceStartOfDay() / 1000.0) - t.InizioPartita;
    if (secondi < 0)
        secondi += 86400; // the match ran past midnight
    const int64_t totale = secondi / 60 + t.MinutiGiocati;
    DatiConto& conto = t.Conto;
    conto.OreGioco = static_cast<int16_t>(totale / 60);
    conto.MinutiGioco = static_cast<int16_t>(totale % 60);
    conto.DataUltimaPartita = adesso.date().toString(QStringLiteral("dd/MM/yyyy"));

    // The balance was not touched when the money went to the table: only the result moves it.
    const int64_t risultato = int64_t{t.Posti[1].Soldi} - t.Assetto.Prelievo;
    conto.Saldo = static_cast<int32_t>(std::clamp<int64_t>(int64_t{conto.Saldo} + risultato,
                                                           std::numeric_limits<int32_t>::min(),
                                                           std::numeric_limits<int32_t>::max()));
    // A failure is reported by the save itself; the report goes on.
    if (t.SalvaConto)
        t.SalvaConto(conto);
    Annuncia(t, {.Tipo = TipoEvento::PartitaFinita, .Importo = risultato});

    if (risultato > 0) {
        const bool invia = ChiediConferma(
            t, Parole::Testo(QT_TRANSLATE_NOOP("Regole",
                                               "Con questa partita hai vinto %1 €.\n"
                                               "Vuoi inviare il tuo punteggio alla classifica "
                                               "su WEB?"))
                   .arg(FormatoImporto(risultato)));
        if (invia)
            Annuncia(t, {.Tipo = TipoEvento::ClassificaRichiesta, .Importo = conto.Saldo});
    } else if (risultato == 0) {
        MostraMessaggio(t,
                        Parole::Testo(QT_TRANSLATE_NOOP(
                            "Regole", "Con questa partita non hai vinto e non hai perso nulla!")),
                        MessaggioFisso);
    } else {
        MostraMessaggio(
            t,
            Parole::Testo(QT_TRANSLATE_NOOP("Regole", "Con questa partita hai perso %1 €."))
                .arg(FormatoImporto(-risultato)),
            MessaggioFisso);
    }
}
