#include "VistaScriptata.h"

#include "core/Globale.h"

#include <QtGlobal>

void VistaScriptata::Attendi(int ms) {
    if (Registra) {
        Registro << QStringLiteral("Attendi %1").arg(ms);
        Attese.push_back(ms);
    }
    TempoTotale += ms;
    if (DopoAttesa)
        DopoAttesa(ms);
}

void VistaScriptata::ImpostaTestoSoldi(int posto, const QString& testo) {
    TestoSoldi[posto] = testo;
    if (Registra)
        Registro << QStringLiteral("Soldi %1 %2").arg(posto).arg(testo);
    if (DopoSoldi)
        DopoSoldi(posto);
}

void VistaScriptata::ImpostaTestoPiatto(const QString& testo) {
    TestoPiatto = testo;
    if (Registra)
        Registro << QStringLiteral("Piatto%1").arg(testo);
}

void VistaScriptata::ImpostaTestoUltima(const QString& testo) {
    TestoUltima = testo;
    if (Registra)
        Registro << QStringLiteral("Ultima%1").arg(testo);
}

void VistaScriptata::AggiornaPosto(int posto) {
    if (Registra)
        Registro << QStringLiteral("Posto %1 %2 %3")
                        .arg(posto)
                        .arg(T ? T->Nome[posto] : QString())
                        .arg(T && T->NomeVisibile[posto] ? QStringLiteral("visibile")
                                                         : QStringLiteral("nascosto"));
    if (DopoPosto)
        DopoPosto(posto);
}

void VistaScriptata::DisegnaMano(int posto) {
    if (Registra)
        Registro << QStringLiteral("DisegnaMano %1").arg(posto);
}

void VistaScriptata::CancellaMano(int posto) {
    if (Registra)
        Registro << QStringLiteral("CancellaMano %1").arg(posto);
}

void VistaScriptata::MostraMazzo(int posto) {
    if (Registra)
        Registro << QStringLiteral("MostraMazzo %1").arg(posto);
    if (DopoMazzo)
        DopoMazzo(posto);
}

void VistaScriptata::AggiornaComandi() {
    if (!T)
        return;
    if (Registra) {
        if (T->FumettoPosto != 0 && !T->ToolBotText.isEmpty()) {
            Fumetti << T->ToolBotText;
            Registro << QStringLiteral("Fumetto %1 %2").arg(T->FumettoPosto).arg(T->ToolBotText);
        }
        if (T->ToolVisibile)
            Registro << QStringLiteral("Comandi %1 %2 %3")
                            .arg(T->Comando[0].Codice)
                            .arg(T->Comando[1].Codice)
                            .arg(T->Comando[2].Codice);
    }
    if (DopoComandi)
        DopoComandi();
}

void VistaScriptata::AttendiUmano() {
    Q_ASSERT(T);
    int giri = 0;
    while (T->ToolVisibile) {
        if (++giri > 10000)
            qFatal("VistaScriptata: the human's turn never ended");
        if (SceltaUmano) {
            SceltaUmano(*T);
        } else if (!Codici.empty()) {
            const int codice = Codici.front();
            Codici.pop_front();
            if (Registra)
                Registro << QStringLiteral("Umano %1").arg(codice);
            if (!Esegui)
                qFatal("VistaScriptata: set Esegui (usually EseguiAzione) to play codes");
            Esegui(*T, codice);
        } else {
            qFatal("VistaScriptata: the human is to act but the script has no more codes");
        }
    }
}

void VistaScriptata::MostraMessaggio(const QString& testo, int modo) {
    if (Registra) {
        Messaggi.push_back({testo, modo, Risposta});
        Registro << QStringLiteral("Messaggio %1 %2").arg(modo).arg(testo);
    }
    if (AlMessaggio)
        AlMessaggio(testo, modo);
    if (modo == MessaggioImporto || modo == MessaggioDomanda) {
        if (!Risposte.empty()) {
            Risposta = Risposte.front();
            Risposte.pop_front();
        } else {
            if (SoloRisposteScritte)
                qFatal("VistaScriptata: asked once more than the script answers: %s",
                       qPrintable(testo));
            Risposta = RispostaPredefinita;
        }
    } else if (modo == MessaggioAvviso || modo == MessaggioFisso) {
        Risposta = QStringLiteral("1");
    }
}

void VistaScriptata::LampeggiaNome(int posto) {
    ++Lampeggi;
    if (Registra)
        Registro << QStringLiteral("Lampeggia %1").arg(posto);
}

void VistaScriptata::FermaLampeggio() {
    if (Registra)
        Registro << QStringLiteral("FermaLampeggio");
}

void VistaScriptata::MostraUltimaMano() {
    UltimaMano = true;
    if (Registra)
        Registro << QStringLiteral("UltimaMano");
}

void VistaScriptata::RilasciaPuntatore() {
    if (Registra)
        Registro << QStringLiteral("RilasciaPuntatore");
}

void VistaScriptata::PuntatoreAttesa(bool attesa) {
    if (Registra)
        Registro << QStringLiteral("PuntatoreAttesa %1").arg(attesa ? 1 : 0);
    if (DopoPuntatoreAttesa)
        DopoPuntatoreAttesa(attesa);
}

void VistaScriptata::MostraClassifica() {
    ++Classifiche;
    if (Registra)
        Registro << QStringLiteral("Classifica");
}

QStringList VistaScriptata::TestiMessaggi() const {
    QStringList testi;
    for (const auto& m : Messaggi)
        testi << m.Testo;
    return testi;
}

int VistaScriptata::Conta(const QString& inizio) const {
    int n = 0;
    for (const auto& r : Registro)
        n += r.startsWith(inizio) ? 1 : 0;
    return n;
}
