#include "game/FinePartita.h"

#include "core/Formato.h"
#include "core/Globale.h"
#include "bank/Conto.h"
#include "game/Messaggi.h"
#include "game/Turno.h"
#include "game/VistaTavolo.h"

#include <algorithm>
#include <cmath>
#include <limits>

void FinePartita(Tavolo& t) {
    NascondiComandi(t);

    // Play time: whole minutes of this match on top of the account's total.
    const QDateTime adesso = Adesso();
    int64_t secondi = std::llround(adesso.time().msecsSinceStartOfDay() / 1000.0) - InizioPartita;
    if (secondi < 0)
        secondi += 86400; // the match ran past midnight
    const int64_t totale = secondi / 60 + MinutiGiocati;
    OreGioco = static_cast<int16_t>(totale / 60);
    MinutiGioco = static_cast<int16_t>(totale % 60);
    DataUltimaPartita = adesso.date().toString(QStringLiteral("dd/MM/yyyy"));

    // The balance was not touched when the money went to the table: only the result moves it.
    const int64_t risultato = int64_t{t.Posti[1].Soldi} - Prelievo;
    SaldoConto = static_cast<int32_t>(std::clamp<int64_t>(int64_t{SaldoConto} + risultato,
                                                          std::numeric_limits<int32_t>::min(),
                                                          std::numeric_limits<int32_t>::max()));
    SalvaConto(); // a failure is reported by the save itself; the report goes on

    if (risultato > 0) {
        MostraMessaggio(
            t,
            QStringLiteral("Con questa partita hai vinto ") + FormatoImporto(risultato) +
                QStringLiteral(" €.\nVuoi inviare il tuo punteggio alla classifica su WEB?"),
            MessaggioDomanda);
        if (Risposta == QLatin1String("1")) {
            PunteggioDaInviare = SaldoConto;
            t.Vista->MostraClassifica();
        }
    } else if (risultato == 0) {
        MostraMessaggio(t,
                        QStringLiteral("Con questa partita non hai vinto e non hai perso nulla!"),
                        MessaggioFisso);
    } else {
        MostraMessaggio(t,
                        QStringLiteral("Con questa partita hai perso ") +
                            FormatoImporto(-risultato) + QStringLiteral(" €."),
                        MessaggioFisso);
    }
}
