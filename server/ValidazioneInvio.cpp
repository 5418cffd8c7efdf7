/*
 * Decides whether a score submission is acceptable and, if it is, builds the Invio to store.
 * ValidaInvio reads the fields and normalizes the name with NomeNormale. It checks the name with
 * NomeValido and ScrittureMiste, then the numbers and the lengths of the pack and version. Only
 * the first failing check sets Motivo. Last, it recomputes the check value and compares it with
 * the one sent. The result holds either the accepted submission or the reason for refusal, never
 * both.
 */
#include "ValidazioneInvio.h"

#include "ValoreControllo.h"

// A function-local static, built on the first call; every caller gets a reference to the same
// list.
const QStringList& ChiaviInvio() {
    static const QStringList chiavi{QStringLiteral("user_name"),    QStringLiteral("score"),
                                    QStringLiteral("mission_pack"), QStringLiteral("mission"),
                                    QStringLiteral("round"),        QStringLiteral("version"),
                                    QStringLiteral("check")};
    return chiavi;
}

namespace {

// Scripts written together in one language count as one: Japanese mixes Han and kana,
// Korean Han and Hangul.
QChar::Script Famiglia(QChar::Script scrittura) {
    // Mapping all East Asian scripts to Han lets a name that mixes Hiragana and Han characters
    // pass ScrittureMiste.
    switch (scrittura) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Bopomofo:
        return QChar::Script_Han;
    default:
        return scrittura;
    }
}

} // namespace

QString NomeNormale(const QString& nome) {
    return nome.normalized(QString::NormalizationForm_KC);
}

bool ScrittureMiste(const QString& nome) {
    std::optional<QChar::Script> prima;
    // toUcs4 gives whole code points, so a character outside the BMP is looked up once rather than
    // as two surrogates.
    for (const char32_t c : nome.toUcs4()) {
        const QChar::Script scrittura = QChar::script(c);
        // Digits, spaces and combining marks belong to every script.
        if (scrittura == QChar::Script_Common || scrittura == QChar::Script_Inherited ||
            scrittura == QChar::Script_Unknown)
            continue;
        // The first real letter fixes the family, and any later letter of another family ends the
        // scan at once. A name made only of digits and spaces never sets prima and returns false.
        if (!prima)
            prima = Famiglia(scrittura);
        else if (*prima != Famiglia(scrittura))
            return true;
    }
    return false;
}

bool NomeValido(const QString& nome) {
    // size() counts UTF-16 units, so a character outside the BMP uses two of the 20.
    if (nome.isEmpty() || nome.size() > LunghezzaMassimaNome)
        return false;
    bool visibile = false;
    for (const char32_t c : nome.toUcs4()) {
        if (c == U' ')
            continue;
        if (!QChar::isLetter(c) && !QChar::isDigit(c))
            return false;
        visibile = true;
    }
    // Stays false for a name made only of spaces, so such a name is refused.
    return visibile;
}

EsitoInvio ValidaInvio(const ParametriRichiesta& parametri) {
    EsitoInvio esito;
    Invio invio;
    invio.Gioco = parametri.Valore(QStringLiteral("game_name"));
    invio.Nome = parametri.Valore(QStringLiteral("user_name"));
    invio.Pacchetto = parametri.Valore(QStringLiteral("mission_pack"));
    invio.Versione = parametri.Valore(QStringLiteral("version"));
    const auto punteggio = NumeroIntero(parametri.Valore(QStringLiteral("score")));
    const auto missione = NumeroIntero(parametri.Valore(QStringLiteral("mission")));
    const auto round = NumeroIntero(parametri.Valore(QStringLiteral("round")));
    const auto controllo = NumeroIntero(parametri.Valore(QStringLiteral("check")));

    // The checks run on the normal form, while the check value below uses the length of the name
    // as sent.
    const QString normale = NomeNormale(invio.Nome);
    if (!NomeValido(normale))
        esito.Motivo = QStringLiteral("bad name");
    else if (ScrittureMiste(normale))
        esito.Motivo = QStringLiteral("bad name: mixed scripts");
    else if (!punteggio || *punteggio <= 0)
        esito.Motivo = QStringLiteral("bad score");
    else if (!missione || !round || !controllo)
        esito.Motivo = QStringLiteral("bad number");
    else if (invio.Pacchetto.isEmpty() || invio.Pacchetto.size() > LunghezzaMassimaCampo ||
             invio.Versione.isEmpty() || invio.Versione.size() > LunghezzaMassimaCampo)
        esito.Motivo = QStringLiteral("bad mission pack or version");
    if (!esito.Motivo.isEmpty())
        return esito;

    // at(0) cannot fail, because an empty pack was already refused. For example, a pack "A" passes
    // length 1 and character code 65.
    const qint32 atteso = ValoreControllo::Calcola(
        static_cast<int32_t>(invio.Gioco.size()), static_cast<int32_t>(invio.Nome.size()),
        static_cast<int32_t>(invio.Pacchetto.size()), invio.Pacchetto.at(0).unicode(), *punteggio,
        *missione, *round);
    if (*controllo != atteso) {
        esito.Motivo = QStringLiteral("wrong check value");
        return esito;
    }
    // The check value counts the name as the game sent it; the board keeps its normal form,
    // so two spellings of one name are one row.
    invio.Nome = normale;
    invio.Punteggio = *punteggio;
    invio.Missione = *missione;
    invio.Round = *round;
    esito.Accettato = invio;
    return esito;
}
