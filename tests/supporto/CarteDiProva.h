#pragma once
// Hands written as text for tests: "7c 8q 9f 10p Rc". Ranks 7 8 9 10 F (fante) D (donna)
// R (re) A (asso); suits c (cuori) q (quadri) f (fiori) p (picche).

#include "game/Tavolo.h"

#include <QStringList>
#include <QtGlobal>

inline Carta CartaDaTesto(const QString& testo) {
    static const QString Semi = QStringLiteral("cqfp");
    const QString rango = testo.left(testo.size() - 1);
    const int seme = Semi.indexOf(testo.back()) + 1;
    int valore = 0;
    if (rango == QLatin1String("F"))
        valore = 11;
    else if (rango == QLatin1String("D"))
        valore = 12;
    else if (rango == QLatin1String("R"))
        valore = 13;
    else if (rango == QLatin1String("A"))
        valore = 1;
    else
        valore = rango.toInt();
    if (seme < 1 || (valore != 1 && (valore < 7 || valore > 13)))
        qFatal("CartaDaTesto: not a card: %s", qPrintable(testo));
    Carta c;
    c.Valore = static_cast<int16_t>(valore);
    c.Seme = static_cast<int16_t>(seme);
    return c;
}

inline QString TestoDaCarta(const Carta& c) {
    static const char* const Ranghi[14] = {"",  "A", "",  "",   "",  "",  "",
                                           "7", "8", "9", "10", "F", "D", "R"};
    return QString::fromLatin1(Ranghi[c.Valore]) + QStringLiteral("cqfp").at(c.Seme - 1);
}

// Puts the five cards in seat s's hand as deck cards (s - 1) * 5 + 1 .. + 5, laid out on
// the table, face up for the human and back up for the others.
inline void ManoDiProva(Tavolo& t, int posto, const QString& mano) {
    const QStringList carte = mano.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (carte.size() != 5)
        qFatal("ManoDiProva: five cards needed: %s", qPrintable(mano));
    for (int p = 1; p <= 5; ++p) {
        const int16_t n = static_cast<int16_t>((posto - 1) * 5 + p);
        Carta c = CartaDaTesto(carte[p - 1]);
        c.Possessore = static_cast<int16_t>(posto);
        c.Stato = posto == 1 ? StatoFaccia : StatoDorso;
        t.Carte[n] = c;
        t.Mani[posto][p] = n;
    }
}

// The seat's hand as text, position 1 first.
inline QString TestoMano(const Tavolo& t, int posto) {
    QStringList carte;
    for (int p = 1; p <= 5; ++p)
        carte << TestoDaCarta(t.Carte[t.Mani[posto][p]]);
    return carte.join(QLatin1Char(' '));
}

// Fills the deck cards 21..32 with the rank and suit pairs no hand holds, free to be drawn.
inline void CompletaMazzo(Tavolo& t) {
    static const int16_t Valori[8] = {1, 7, 8, 9, 10, 11, 12, 13};
    int n = 21;
    for (int16_t v : Valori) {
        for (int16_t s = 1; s <= 4 && n <= 32; ++s) {
            bool usata = false;
            for (int k = 1; k <= 20; ++k)
                usata = usata || (t.Carte[k].Valore == v && t.Carte[k].Seme == s);
            if (usata)
                continue;
            Carta c;
            c.Valore = v;
            c.Seme = s;
            t.Carte[n++] = c;
        }
    }
    t.ProssimaCarta = 21;
}
