#include "game/Messaggi.h"

#include <limits>

void MostraMessaggio(Tavolo& t, const QString& testo, int modo) {
    // Once the human is out of the game nobody is there to press "Ok": notices close
    // themselves so the computer players play on. A fixed notice still waits.
    if (modo == MessaggioAvviso && !t.NomeVisibile[1])
        modo = MessaggioTemporaneo;
    t.Vista->MostraMessaggio(testo, modo);
}

bool ChiediConferma(Tavolo& t, const QString& testo) {
    return t.Vista->MostraMessaggio(testo, MessaggioDomanda) == QLatin1String("1");
}

int64_t ChiediImporto(Tavolo& t, const QString& testo, QString& proposta) {
    proposta = t.Vista->MostraMessaggio(testo, MessaggioImporto, proposta);
    return LeggiImporto(proposta);
}

int64_t LeggiImporto(const QString& testo) {
    constexpr int64_t Massimo = std::numeric_limits<int32_t>::max();
    // Whole part, kept exact up to just beyond the 32-bit range; past that only the fact
    // that it is too large matters, so a thousand digits cannot overflow.
    int64_t intero = 0;
    bool troppoGrande = false;
    bool negativo = false;
    bool segnoLetto = false;
    bool cifreLette = false;
    bool inDecimali = false;
    int primaDecimale = -1;             // first digit after the point, -1 none
    bool altreDecimaliNonNulle = false; // any nonzero digit after the first decimal

    for (const QChar c : testo) {
        if (c.isSpace())
            continue;
        const char16_t u = c.unicode();
        if ((u == u'-' || u == u'+') && !segnoLetto && !cifreLette && !inDecimali) {
            segnoLetto = true;
            negativo = u == u'-';
            continue;
        }
        if (u == u'.' && !inDecimali) {
            inDecimali = true;
            continue;
        }
        if (u < u'0' || u > u'9')
            break;
        const int cifra = u - u'0';
        cifreLette = true;
        if (!inDecimali) {
            if (!troppoGrande) {
                intero = intero * 10 + cifra;
                troppoGrande = intero > Massimo + 1;
            }
        } else if (primaDecimale < 0) {
            primaDecimale = cifra;
        } else if (cifra != 0) {
            altreDecimaliNonNulle = true;
        }
    }

    if (!troppoGrande) {
        // Nearest whole number, a half exactly goes to the even neighbour.
        const bool suPiuMeta = primaDecimale > 5 || (primaDecimale == 5 && altreDecimaliNonNulle);
        const bool metaEsatta = primaDecimale == 5 && !altreDecimaliNonNulle;
        if (suPiuMeta || (metaEsatta && intero % 2 == 1))
            ++intero;
        troppoGrande = intero > Massimo;
    }
    if (troppoGrande)
        return negativo ? -ImportoFuoriScala : ImportoFuoriScala;
    return negativo ? -intero : intero;
}
