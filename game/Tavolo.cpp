#include "game/Tavolo.h"

#include "core/Formato.h"
#include "game/VistaTavolo.h"

const std::array<const char*, 19> NomeAzione{"",
                                             "Vedo le carte",
                                             "Buio",
                                             "Controbuio",
                                             "Apro",
                                             "Passo",
                                             "Confermo",
                                             "Rilancio",
                                             "Accetto",
                                             "Accetto",
                                             "Rilancio",
                                             "Rinuncio",
                                             "Selezionare carte...",
                                             "Servito",
                                             "Scommetto",
                                             "Parola",
                                             "Accetto",
                                             "Rilancio",
                                             "Passo"};

void PostoSuccessivo(int16_t& posto) {
    posto = static_cast<int16_t>(posto % 4 + 1);
}

int16_t ContaInGioco(const Tavolo& t) {
    int16_t n = 0;
    for (int s = 1; s <= 4; ++s)
        n += t.Posti[s].InGioco ? 1 : 0;
    return n;
}

int PrimoInGioco(const Tavolo& t) {
    for (int s = 1; s <= 4; ++s) {
        if (t.Posti[s].InGioco)
            return s;
    }
    return 0;
}

QString TestoSoldi(int64_t importo) {
    return QStringLiteral("€ ") + FormatoImporto(importo);
}

QString TestoPiatto(int64_t importo) {
    return QStringLiteral(" € ") + FormatoImporto(importo) + QLatin1Char(' ');
}

void AggiornaPiatto(Tavolo& t, int32_t importo) {
    t.Piatto = importo;
    t.Vista->ImpostaTestoPiatto(TestoPiatto(importo));
}

void AggiornaSoldi(Tavolo& t, int posto, int32_t importo) {
    t.Posti[posto].Soldi = importo;
    t.Vista->ImpostaTestoSoldi(posto, TestoSoldi(importo));
}

void AggiornaUltima(Tavolo& t, int32_t importo) {
    t.Vista->ImpostaTestoUltima(TestoPiatto(importo));
}
