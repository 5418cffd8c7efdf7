/*
 * Builds the lines of the hand log, each translated in the "Registro" context: the hand number,
 * the dealer's ante, each seat's action, the cards shown, the winner, a split or carried-over pot,
 * and a seat leaving. Names and amounts arrive as arguments and fill %1, %2 and %3. Hand
 * descriptions come from Parole::DescrizioneMano, so their words follow the "Parole" context.
 */
#include "game/ParoleRegistro.h"

#include "core/Formato.h"
#include "game/Parole.h"

#include <QCoreApplication>
#include <array>

namespace {

// This context is separate from Parole's, so the same Italian text can be translated one way in
// the log and another way on the table.
QString Tr(const char* testo) {
    return QCoreApplication::translate("Registro", testo);
}

QString Euro(int64_t importo) {
    return FormatoImporto(importo);
}

// How many cards a draw changes, 1..4: the Italian in words, one text each; a translation may
// use %n in its plural forms.
constexpr std::array<const char*, 5> CarteCambiate{
    "",
    QT_TRANSLATE_N_NOOP("Registro", "%1 cambia una carta"),
    QT_TRANSLATE_N_NOOP("Registro", "%1 cambia due carte"),
    QT_TRANSLATE_N_NOOP("Registro", "%1 cambia tre carte"),
    QT_TRANSLATE_N_NOOP("Registro", "%1 cambia quattro carte"),
};

} // namespace

namespace ParoleRegistro {

QString Mano(int32_t numero) {
    return Tr(QT_TRANSLATE_NOOP("Registro", "Mano %1")).arg(numero);
}

QString Invito(const QString& mazziere, int64_t importo) {
    return Tr(QT_TRANSLATE_NOOP("Registro", "%1 chiede un invito di %2 €"))
        .arg(mazziere, Euro(importo));
}

// Several codes share one line: both passes, both stake raises and all three accepts. importo is
// used only by lines with %2, and carte only by Cambio; Nessuna, or any code no case names, gives
// an empty line.
QString Azione(const QString& nome, CodiceAzione azione, int64_t importo, int carte) {
    switch (azione) {
    case CodiceAzione::Buio:
        return Tr(QT_TRANSLATE_NOOP("Registro", "%1 mette il buio di %2 €"))
            .arg(nome, Euro(importo));
    case CodiceAzione::Controbuio:
        return Tr(QT_TRANSLATE_NOOP("Registro", "%1 mette il controbuio di %2 €"))
            .arg(nome, Euro(importo));
    case CodiceAzione::Apro:
        return Tr(QT_TRANSLATE_NOOP("Registro", "%1 apre con %2 €")).arg(nome, Euro(importo));
    case CodiceAzione::Passo:
    case CodiceAzione::PassoDopoLaScommessa:
        return Tr(QT_TRANSLATE_NOOP("Registro", "%1 passa")).arg(nome);
    case CodiceAzione::RilancioInApertura:
    case CodiceAzione::Rilancio:
        return Tr(QT_TRANSLATE_NOOP("Registro", "%1 rilancia a %2 €")).arg(nome, Euro(importo));
    case CodiceAzione::RilancioLaScommessa:
        return Tr(QT_TRANSLATE_NOOP("Registro", "%1 rilancia la scommessa a %2 €"))
            .arg(nome, Euro(importo));
    case CodiceAzione::AccettoInApertura:
    case CodiceAzione::Accetto:
    case CodiceAzione::AccettoLaScommessa:
        return Tr(QT_TRANSLATE_NOOP("Registro", "%1 accetta i %2 €")).arg(nome, Euro(importo));
    case CodiceAzione::Rinuncio:
        return Tr(QT_TRANSLATE_NOOP("Registro", "%1 rinuncia")).arg(nome);
    case CodiceAzione::Cambio:
        // A count of 1..4 picks the worded line with n as the plural count (2 gives "%1 cambia due
        // carte"); any other count gives the line without a number.
        return carte >= 1 && carte <= 4
                   ? QCoreApplication::translate(
                         "Registro", CarteCambiate[static_cast<size_t>(carte)], nullptr, carte)
                         .arg(nome)
                   : Tr(QT_TRANSLATE_NOOP("Registro", "%1 cambia carte")).arg(nome);
    case CodiceAzione::Servito:
        return Tr(QT_TRANSLATE_NOOP("Registro", "%1 servito")).arg(nome);
    case CodiceAzione::Scommetto:
        return Tr(QT_TRANSLATE_NOOP("Registro", "%1 scommette %2 €")).arg(nome, Euro(importo));
    case CodiceAzione::Parola:
        return Tr(QT_TRANSLATE_NOOP("Registro", "%1 dice parola")).arg(nome);
    case CodiceAzione::VedoLeCarte:
        return Tr(QT_TRANSLATE_NOOP("Registro", "%1 vede le carte")).arg(nome);
    case CodiceAzione::Confermo:
        return Tr(QT_TRANSLATE_NOOP("Registro", "%1 conferma")).arg(nome);
    case CodiceAzione::Nessuna:
        break;
    }
    return {};
}

// Short form of a card: index plus suit sign, with suits 1..4 in the same hearts, diamonds, clubs,
// spades order Parole uses. Value 10 with suit 4 gives "10" followed by the spade sign. Unlike
// Parole::NomeCarta, values 2..6 are accepted here.
QString Carta(int valore, int seme) {
    static const std::array<QString, 5> semi{QString(), QStringLiteral("\u2665"),
                                             QStringLiteral("\u2666"), QStringLiteral("\u2663"),
                                             QStringLiteral("\u2660")};
    if (seme < 1 || seme > 4 || valore < 1 || valore > 13)
        return {};
    QString indice;
    switch (valore) {
    // Only the ace and the face cards have translatable letters; every other value is written as
    // its digits.
    case 1:
        indice = Tr(QT_TRANSLATE_NOOP("Registro", "A"));
        break;
    case 11:
        indice = Tr(QT_TRANSLATE_NOOP("Registro", "J"));
        break;
    case 12:
        indice = Tr(QT_TRANSLATE_NOOP("Registro", "Q"));
        break;
    case 13:
        indice = Tr(QT_TRANSLATE_NOOP("Registro", "K"));
        break;
    default:
        indice = QString::number(valore);
    }
    return indice + semi[static_cast<size_t>(seme)];
}

// carte is inserted as given, so the caller must join the card texts beforehand.
QString Mostra(const QString& nome, const EsitoMano& esito, const QString& carte) {
    return Tr(QT_TRANSLATE_NOOP("Registro", "%1 mostra %2: %3"))
        .arg(nome, Parole::DescrizioneMano(esito), carte);
}

QString NonMostra(const QString& nome) {
    return Tr(QT_TRANSLATE_NOOP("Registro", "%1 non mostra le carte")).arg(nome);
}

QString Vince(const QString& nome, int64_t importo, const EsitoMano* esito) {
    // With a null esito, the line names only the winner and the amount.
    if (esito)
        return Tr(QT_TRANSLATE_NOOP("Registro", "%1 vince %2 € con %3"))
            .arg(nome, Euro(importo), Parole::DescrizioneMano(*esito));
    return Tr(QT_TRANSLATE_NOOP("Registro", "%1 vince %2 €")).arg(nome, Euro(importo));
}

QString Diviso(int64_t importo, int quote) {
    // The first .arg fills %1 with the amount and the second fills %2 with the number of shares.
    return Tr(QT_TRANSLATE_NOOP("Registro", "Il piatto di %1 € è diviso in %2"))
        .arg(Euro(importo))
        .arg(quote);
}

QString Riportato(int64_t importo) {
    return Tr(QT_TRANSLATE_NOOP("Registro", "Il piatto di %1 € passa alla mano successiva"))
        .arg(Euro(importo));
}

QString Lascia(const QString& nome) {
    return Tr(QT_TRANSLATE_NOOP("Registro", "%1 lascia il tavolo")).arg(nome);
}

} // namespace ParoleRegistro
