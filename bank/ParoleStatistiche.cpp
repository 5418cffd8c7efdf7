/*
 * Turns an account's statistics and match history into translated display text. All text is looked
 * up under the "Statistiche" translation context. Amounts pass through Euro and ConSegno. A hand's
 * name is worked out again from its recorded cards by ManoDalleCarte, which matches each card name
 * against ParoleRegistro::Carta, scores the five cards with PunteggioCinque and names the result
 * with Parole::DescrizioneMano. The public functions keep no state, so they can be called in any
 * order. Each one builds a string or a caption list from the record passed to it.
 */
#include "bank/ParoleStatistiche.h"

#include "core/Formato.h"
#include "game/Parole.h"
#include "game/ParoleRegistro.h"
#include "game/Punteggio.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

namespace {

// Looks every string up under the "Statistiche" context. This is the same context the
// QT_TRANSLATE_NOOP markers at the call sites register, so extraction and runtime lookup agree.
QString Tr(const char* testo) {
    return QCoreApplication::translate("Statistiche", testo);
}

// FormatoImporto gives the number and a translatable "%1 €" pattern places it, so a language can
// move the currency sign.
QString Euro(int64_t importo) {
    return Tr(QT_TRANSLATE_NOOP("Statistiche", "%1 €")).arg(FormatoImporto(importo));
}

// The sign before the whole amount, "-588 €" and "-€588", never inside it.
QString ConSegno(int64_t importo) {
    // For -588, the minus is put before Euro(588), giving "-588 €". Zero gets no sign at all.
    if (importo > 0)
        return QStringLiteral("+") + Euro(importo);
    if (importo < 0)
        return QStringLiteral("-") + Euro(-importo);
    return Euro(importo);
}

// A hand's words in the language shown now, worked out again from its cards ("A♥ A♦ 9♣ 9♠
// 7♥"; their letters are the same in every language): the history keeps the words it was
// recorded in. The recorded words when the cards cannot be read back.
QString ManoDalleCarte(const QString& carte, const QString& registrata) {
    // Empty pieces from repeated spaces are skipped. Anything other than exactly five names falls
    // back to the recorded words.
    const QStringList nomi = carte.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (nomi.size() != 5)
        return registrata;
    int16_t valori[5] = {};
    int16_t semi[5] = {};
    for (int i = 0; i < 5; ++i) {
        bool letta = false;
        // Each value in {1, 7..13} is tried with suits 1 to 4, which makes 32 names. After the
        // first match the suit loop's condition stops it at once for the remaining values, so the
        // first match is kept.
        for (int16_t v : {1, 7, 8, 9, 10, 11, 12, 13}) {
            for (int16_t seme = 1; seme <= 4 && !letta; ++seme) {
                if (ParoleRegistro::Carta(v, seme) == nomi[i]) {
                    valori[i] = v;
                    semi[i] = seme;
                    letta = true;
                }
            }
        }
        // A single name that matches no card sends back the recorded words, even if the other four
        // were read.
        if (!letta)
            return registrata;
    }
    // Only reached when all five slots were filled, so PunteggioCinque never sees the zero
    // placeholders.
    return Parole::DescrizioneMano(PunteggioCinque(valori, semi));
}

} // namespace

namespace ParoleStatistiche {

// A total of zero or less gets no share, so there is never a division by zero. For 12 of 40: 100 ×
// 12 / 40 = 30, written with one decimal in the current locale, which is "30,0" in Italian.
QString Quota(int64_t parte, int64_t tutto) {
    if (tutto <= 0)
        return Tr(QT_TRANSLATE_NOOP("Statistiche", "%1 su %2")).arg(parte).arg(tutto);
    const QString percento =
        QLocale().toString(100.0 * static_cast<double>(parte) / static_cast<double>(tutto), 'f', 1);
    return Tr(QT_TRANSLATE_NOOP("Statistiche", "%1 su %2 (%3 %)"))
        .arg(parte)
        .arg(tutto)
        .arg(percento);
}

// Leftover seconds are dropped. For 7500: ore = 2 and minuti = 300 / 60 = 5, giving "2 ore e 5
// min.". For 119: ore = 0, giving "1 min.".
QString Durata(int64_t secondi) {
    if (secondi <= 0)
        return Tr(QT_TRANSLATE_NOOP("Statistiche", "nessuno"));
    if (secondi < 60)
        return Tr(QT_TRANSLATE_NOOP("Statistiche", "meno di un minuto"));
    const int64_t ore = secondi / 3600, minuti = secondi % 3600 / 60;
    if (ore == 0)
        return Tr(QT_TRANSLATE_NOOP("Statistiche", "%1 min.")).arg(minuti);
    // Exactly one hour has its own singular text. Every other count uses the "%1 ore" pattern.
    const QString h = ore == 1 ? Tr(QT_TRANSLATE_NOOP("Statistiche", "1 ora"))
                               : Tr(QT_TRANSLATE_NOOP("Statistiche", "%1 ore")).arg(ore);
    // Whole hours give no minute part: 3600 seconds becomes "1 ora".
    return minuti == 0 ? h
                       : Tr(QT_TRANSLATE_NOOP("Statistiche", "%1 e %2 min.")).arg(h).arg(minuti);
}

// A negative MigliorPunteggio means there is no best hand yet. With recorded cards, the name is
// rebuilt in the current language and the cards follow in parentheses. Without cards, the recorded
// name is shown alone.
std::vector<std::pair<QString, QString>> Cifre(const StatisticheConto& s) {
    const QString migliore =
        s.MigliorPunteggio < 0
            ? Tr(QT_TRANSLATE_NOOP("Statistiche", "nessuna"))
            : (s.MigliorCarte.isEmpty()
                   ? s.MigliorMano
                   : Tr(QT_TRANSLATE_NOOP("Statistiche", "%1 (%2)"))
                         .arg(ManoDalleCarte(s.MigliorCarte, s.MigliorMano), s.MigliorCarte));
    // The vector's order is the order in which the captions are listed.
    return {
        {Tr(QT_TRANSLATE_NOOP("Statistiche", "Partite giocate")), QString::number(s.Partite)},
        {Tr(QT_TRANSLATE_NOOP("Statistiche", "Mani giocate")), QString::number(s.Mani)},
        {Tr(QT_TRANSLATE_NOOP("Statistiche", "Mani vinte")), Quota(s.ManiVinte, s.Mani)},
        {Tr(QT_TRANSLATE_NOOP("Statistiche", "Confronti vinti")),
         Quota(s.ConfrontiVinti, s.Confronti)},
        {Tr(QT_TRANSLATE_NOOP("Statistiche", "Miglior mano")), migliore},
        {Tr(QT_TRANSLATE_NOOP("Statistiche", "Piatto più grande vinto")), Euro(s.PiattoMassimo)},
        {Tr(QT_TRANSLATE_NOOP("Statistiche", "Vinti in tutto")), Euro(s.Vinti)},
        {Tr(QT_TRANSLATE_NOOP("Statistiche", "Persi in tutto")), Euro(s.Persi)},
        {Tr(QT_TRANSLATE_NOOP("Statistiche", "Tempo di gioco")), Durata(s.SecondiDiGioco)},
    };
}

// Milliseconds since the epoch are turned into local time with a fixed day/month/year pattern,
// whatever the locale.
QString Data(int64_t ms) {
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

// Only a closed match shows a signed amount.
QString Risultato(const PartitaStorica& p) {
    return p.Chiusa ? ConSegno(p.Risultato) : Tr(QT_TRANSLATE_NOOP("Statistiche", "non conclusa"));
}

// For Numero 3 and Differenza 40 this gives "Mano 3: +40 €".
QString TitoloMano(const ManoStorica& m) {
    return Tr(QT_TRANSLATE_NOOP("Statistiche", "Mano %1: %2"))
        .arg(m.Numero)
        .arg(ConSegno(m.Differenza));
}

// Works on a copy of the recorded lines. The line with the human's cards is added only when cards
// were recorded, then every line is joined with newlines.
QString TestoMano(const ManoStorica& m) {
    QStringList righe = m.Righe;
    if (!m.CarteUmano.isEmpty())
        righe << Tr(QT_TRANSLATE_NOOP("Statistiche", "Le tue carte: %1 (%2)"))
                     .arg(m.CarteUmano, ManoDalleCarte(m.CarteUmano, m.ManoUmano));
    return righe.join(QLatin1Char('\n'));
}

} // namespace ParoleStatistiche
