/*
 * Per-address limits: a token bucket for submissions and a daily set of distinct names. Both live
 * in one hash keyed by ChiaveIndirizzo, which is emptied whole when it reaches its cap.
 */
#include "LimitiIndirizzi.h"

#include "Limiti.h"

QString ChiaveIndirizzo(const QHostAddress& indirizzo) {
    bool ipv4 = false;
    const quint32 v4 = indirizzo.toIPv4Address(&ipv4);
    if (ipv4)
        return QHostAddress(v4).toString();
    Q_IPV6ADDR v6 = indirizzo.toIPv6Address();
    // Bytes 8 to 15, the interface half, are zeroed, so every address of one /64 maps to the same
    // key.
    for (int i = 8; i < 16; ++i)
        v6[i] = 0;
    return QHostAddress(v6).toString() + QStringLiteral("/64");
}

LimitiIndirizzi::Stato& LimitiIndirizzi::Di(const QString& chiave) {
    // A flood of addresses forgets the remembered ones rather than growing without end.
    if (Stati.size() >= Limiti::IndirizziRicordati && !Stati.contains(chiave))
        Stati.clear();
    return Stati[chiave];
}

bool LimitiIndirizzi::InvioConcesso(const QString& chiave, qint64 oraMs) {
    if (AlMinuto <= 0)
        return true;
    Stato& stato = Di(chiave);
    if (stato.Nuovo) {
        stato.Nuovo = false;
        stato.Gettoni = Raffica;
    } else {
        // With 10 a minute and a burst of 5, a new key starts with 5 tokens and then gains one
        // every 6000 ms, never rising above 5. A clock reading earlier than the last one adds
        // nothing.
        const double trascorsi = static_cast<double>(qMax<qint64>(0, oraMs - stato.UltimoMs));
        stato.Gettoni = qMin<double>(Raffica, stato.Gettoni + trascorsi * AlMinuto / 60'000.0);
    }
    stato.UltimoMs = oraMs;
    // A hair under one counts as one: the rounding of the refill must not cost a whole token.
    if (stato.Gettoni < 1.0 - 1e-9)
        return false;
    stato.Gettoni -= 1.0;
    return true;
}

bool LimitiIndirizzi::NomeConcesso(const QString& chiave, const QString& nome, qint64 giorno) {
    if (NomiAlGiorno <= 0)
        return true;
    Stato& stato = Di(chiave);
    // A new day forgets the names of the previous one, so the count starts again from zero.
    if (stato.Giorno != giorno) {
        stato.Giorno = giorno;
        stato.Nomi.clear();
    }
    if (stato.Nomi.contains(nome))
        return true;
    if (stato.Nomi.size() >= NomiAlGiorno)
        return false;
    stato.Nomi.insert(nome);
    return true;
}
