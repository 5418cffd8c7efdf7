#include "ValidazioneInvio.h"

#include "ValoreControllo.h"

const QStringList& ChiaviInvio() {
    static const QStringList chiavi{QStringLiteral("user_name"),    QStringLiteral("score"),
                                    QStringLiteral("mission_pack"), QStringLiteral("mission"),
                                    QStringLiteral("round"),        QStringLiteral("version"),
                                    QStringLiteral("check")};
    return chiavi;
}

bool NomeValido(const QString& nome) {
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

    if (!NomeValido(invio.Nome))
        esito.Motivo = QStringLiteral("bad name");
    else if (!punteggio || *punteggio <= 0)
        esito.Motivo = QStringLiteral("bad score");
    else if (!missione || !round || !controllo)
        esito.Motivo = QStringLiteral("bad number");
    else if (invio.Pacchetto.isEmpty() || invio.Pacchetto.size() > LunghezzaMassimaCampo ||
             invio.Versione.isEmpty() || invio.Versione.size() > LunghezzaMassimaCampo)
        esito.Motivo = QStringLiteral("bad mission pack or version");
    if (!esito.Motivo.isEmpty())
        return esito;

    const qint32 atteso = ValoreControllo::Calcola(
        static_cast<int32_t>(invio.Gioco.size()), static_cast<int32_t>(invio.Nome.size()),
        static_cast<int32_t>(invio.Pacchetto.size()), invio.Pacchetto.at(0).unicode(), *punteggio,
        *missione, *round);
    if (*controllo != atteso) {
        esito.Motivo = QStringLiteral("wrong check value");
        return esito;
    }
    invio.Punteggio = *punteggio;
    invio.Missione = *missione;
    invio.Round = *round;
    esito.Accettato = invio;
    return esito;
}
