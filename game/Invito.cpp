#include "game/Invito.h"

#include "core/Formato.h"
#include "core/Sorte.h"
#include "game/Messaggi.h"
#include "game/Parole.h"
#include "game/Sedia.h"
#include "game/Turno.h"
#include "game/VistaTavolo.h"

namespace {

// a / b to the nearest whole number, a half going to the even neighbour (a >= 0, b > 0).
int32_t QuozienteArrotondato(int32_t a, int32_t b) {
    const int32_t q = a / b;
    const int32_t r = a % b;
    if (2 * r > b || (2 * r == b && q % 2 == 1))
        return q + 1;
    return q;
}

int32_t InvitoUmano(Tavolo& t) {
    const Posto& umano = t.Posti[1];
    const int32_t massima = t.Assetto.PuntataMassima;
    const QString domanda =
        Parole::Testo(QT_TRANSLATE_NOOP("Regole", "%1, inserisci la puntata d'invito."))
            .arg(t.Nome[1]);
    QString proposta = NumeroSemplice(massima / 10);
    int64_t invito = 0;
    while (invito < 1) {
        invito = ChiediImporto(t, domanda, proposta);
        if (invito > massima) {
            MostraMessaggio(
                t,
                Parole::Testo(
                    QT_TRANSLATE_NOOP("Regole",
                                      "Non puoi superare il limite massimo stabilito di € %1."))
                    .arg(FormatoImporto(massima)),
                MessaggioAvviso);
            invito = 0;
            proposta = NumeroSemplice(massima);
        } else if (invito > umano.Soldi) {
            MostraMessaggio(t,
                            Parole::Testo(QT_TRANSLATE_NOOP(
                                "Regole", "Non hai abbastanza soldi per puntare questa somma.")),
                            MessaggioAvviso);
            invito = 0;
            proposta = NumeroSemplice(umano.Soldi);
        }
    }
    return static_cast<int32_t>(invito);
}

int32_t InvitoComputer(Tavolo& t) {
    // The draw is single precision but the threshold is 0.6 itself: the float nearest to
    // 0.6 lies just above it.
    const float r = t.Caso->Casuale();
    int32_t invito = QuozienteArrotondato(t.Assetto.PuntataMassima, double{r} > 0.6 ? 20 : 10);
    // A dealer never asks more than it has. The dealer always has money at the start of a
    // hand; the second test only keeps a seat without money from halving forever.
    while (t.Posti[t.Mazziere].Soldi < invito && invito > 0)
        invito /= 2;
    // The dealer says it in its bubble; asking the ante is no turn.
    t.ToolVisibile = false;
    t.FumettoPosto = t.Mazziere;
    EventoGioco detto = Di(TipoEvento::Parla, t.Mazziere);
    detto.Parola = Detto::Invito;
    detto.Importo = invito;
    Annuncia(t, detto);
    Pausa(t, Battito::Annuncio);
    NascondiComandi(t);
    return invito;
}

} // namespace

int32_t PuntataInvito(Tavolo& t) {
    return t.Sedie[t.Mazziere]->ChiedeImporti() ? InvitoUmano(t) : InvitoComputer(t);
}
