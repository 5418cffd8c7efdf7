/*
 * Forwards events and beats to optional callbacks, dropping them when none is set, plays the
 * human's turn by calling the scripted policy until the command bar hides, and answers the message
 * panel from Rispondi or fixed defaults.
 */
#include "game/VistaSenzaSchermo.h"

#include <QtGlobal>

void VistaSenzaSchermo::Evento(const EventoGioco& e) {
    if (AlEvento)
        AlEvento(e);
}

void VistaSenzaSchermo::Pausa(Battito b) {
    if (AllaPausa)
        AllaPausa(b);
}

void VistaSenzaSchermo::AttendiUmano() {
    Q_ASSERT(T);
    // A policy that never makes an action take effect would loop for ever.
    for (int giri = 0; T->ToolVisibile; ++giri) {
        // No policy, or over 10,000 rounds, aborts the process.
        if (!TurnoUmano || giri > 10000)
            qFatal("VistaSenzaSchermo: the human's turn never ended");
        TurnoUmano(*T);
    }
}

QString VistaSenzaSchermo::MostraMessaggio(const QString& testo, int modo,
                                           const QString& proposta) {
    if (Rispondi)
        return Rispondi(testo, modo, proposta);
    if (modo == MessaggioDomanda)
        return QStringLiteral("0");
    return modo == MessaggioImporto ? proposta : QStringLiteral("1");
}
