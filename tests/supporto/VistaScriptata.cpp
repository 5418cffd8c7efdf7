/*
 * Connects the headless view's hooks for events, pauses, the human's turn and message answers to
 * the private members below, so everything the game tells the view passes through here. Registra1
 * keeps the current label texts and counters and adds log lines, then calls the test's matching
 * Dopo callback. AggiornaComandi reads the bar and the bubble from T, so it does nothing until T
 * is set. With Registra false, the texts, counters, TempoTotale and callbacks still update, but no
 * list grows. Codici and Risposte are used up from the front, one entry per turn or per answered
 * message.
 */
#include "VistaScriptata.h"

#include "game/Parole.h"
#include "table/Battiti.h"

#include <QtGlobal>

VistaScriptata::VistaScriptata() {
    AlEvento = [this](const EventoGioco& e) { Registra1(e); };
    // Each beat is split by Durata into Passi steps of PassoMs each. A beat of three steps of 100
    // ms gives three "DisegnaMano p" and "Attendi 100" pairs and adds 300 to TempoTotale. Here p
    // is the seat last set by ScopertaIniziata or ManoRaccolta. A one-step beat logs only the
    // pause.
    AllaPausa = [this](Battito b) {
        if (Registra)
            Battiti.push_back(b);
        // An animated beat is a picture and a pause each step, as the window plays it.
        const DurataBattito d = Durata(b);
        for (int i = 0; i < d.Passi; ++i) {
            if (d.Passi > 1 && Registra)
                Registro << QStringLiteral("DisegnaMano %1").arg(postoAnimato);
            Passo(d.PassoMs);
        }
    };
    TurnoUmano = [this](Tavolo& t) { Turno(t); };
    Rispondi = [this](const QString& testo, int modo, const QString& proposta) {
        return Risposta(testo, modo, proposta);
    };
}

// TempoTotale grows even when Registra is false. DopoAttesa runs after the pause is logged, so a
// test acting there already sees it.
void VistaScriptata::Passo(int ms) {
    if (Registra) {
        Registro << QStringLiteral("Attendi %1").arg(ms);
        Attese.push_back(ms);
    }
    TempoTotale += ms;
    if (DopoAttesa)
        DopoAttesa(ms);
}

void VistaScriptata::Registra1(const EventoGioco& e) {
    if (Registra)
        Eventi.push_back(e);
    const auto riga = [this](const QString& testo) {
        if (Registra)
            Registro << testo;
    };
    switch (e.Tipo) {
    case TipoEvento::SoldiCambiati:
        // The text is stored before the callback, so DopoSoldi reads the new label for this seat.
        TestoSoldi[e.Posto] = Parole::Soldi(e.Importo);
        riga(QStringLiteral("Soldi %1 %2").arg(e.Posto).arg(TestoSoldi[e.Posto]));
        if (DopoSoldi)
            DopoSoldi(e.Posto);
        break;
    case TipoEvento::PiattoCambiato:
        TestoPiatto = Parole::Piatto(e.Importo);
        riga(QStringLiteral("Piatto%1").arg(TestoPiatto));
        break;
    case TipoEvento::UltimaPuntata:
        TestoUltima = Parole::Piatto(e.Importo);
        riga(QStringLiteral("Ultima%1").arg(TestoUltima));
        break;
    case TipoEvento::PostoSeduto:
    case TipoEvento::PostoLasciato:
        // Name and visibility are read from T at the moment of the event. With no T the name is
        // empty and the seat is logged as hidden.
        riga(QStringLiteral("Posto %1 %2 %3")
                 .arg(e.Posto)
                 .arg(T ? T->Nome[e.Posto] : QString())
                 .arg(T && T->NomeVisibile[e.Posto] ? QStringLiteral("visibile")
                                                    : QStringLiteral("nascosto")));
        if (DopoPosto)
            DopoPosto(e.Posto);
        break;
    case TipoEvento::Mazziere:
        riga(QStringLiteral("MostraMazzo %1").arg(e.Posto));
        if (DopoMazzo)
            DopoMazzo(e.Posto);
        break;
    case TipoEvento::DistribuzioneIniziata:
    case TipoEvento::DistribuzioneFinita: {
        const bool attesa = e.Tipo == TipoEvento::DistribuzioneIniziata;
        riga(QStringLiteral("PuntatoreAttesa %1").arg(attesa ? 1 : 0));
        if (DopoPuntatoreAttesa)
            DopoPuntatoreAttesa(attesa);
        break;
    }
    case TipoEvento::CartaDistribuita:
    case TipoEvento::CartaGirata:
    case TipoEvento::CartaCambiata:
    case TipoEvento::CarteDaCambiare:
    case TipoEvento::ManoAggiornata:
    case TipoEvento::CartaMostrata:
        riga(QStringLiteral("DisegnaMano %1").arg(e.Posto));
        break;
    case TipoEvento::ScopertaIniziata:
    case TipoEvento::ManoRaccolta:
        // These log nothing and only choose the seat that the next animated beats redraw.
        postoAnimato = e.Posto;
        break;
    case TipoEvento::ManoTolta:
        riga(QStringLiteral("CancellaMano %1").arg(e.Posto));
        break;
    case TipoEvento::Parla:
        // The bubble text is stored first so that the refresh below logs the new words.
        TestoFumetto = Parole::Detto(e);
        AggiornaComandi();
        break;
    case TipoEvento::Turno:
    case TipoEvento::ComandiUmano:
    case TipoEvento::FineTurno:
        AggiornaComandi();
        break;
    case TipoEvento::PiattoVinto:
        // Counted even when Registra is false, like Classifiche and UltimaMano.
        ++Lampeggi;
        riga(QStringLiteral("Lampeggia %1").arg(e.Posto));
        break;
    case TipoEvento::PiattoIncassato:
        riga(QStringLiteral("FermaLampeggio"));
        break;
    case TipoEvento::UltimaManoAnnunciata:
        UltimaMano = true;
        riga(QStringLiteral("UltimaMano"));
        break;
    case TipoEvento::ClassificaRichiesta:
        ++Classifiche;
        riga(QStringLiteral("Classifica"));
        break;
    default:
        break;
    }
}

void VistaScriptata::AggiornaComandi() {
    if (!T)
        return;
    if (Registra) {
        // The bubble is logged at every refresh while a seat shows it, so Fumetti gets the same
        // text again for each bar or turn event that follows.
        if (T->FumettoPosto != 0 && !TestoFumetto.isEmpty()) {
            Fumetti << TestoFumetto;
            Registro << QStringLiteral("Fumetto %1 %2").arg(T->FumettoPosto).arg(TestoFumetto);
        }
        // The bar is logged as the command codes of its three lines, 0 to 2.
        if (T->ToolVisibile)
            Registro << QStringLiteral("Comandi %1 %2 %3")
                            .arg(T->Comando[0].Codice)
                            .arg(T->Comando[1].Codice)
                            .arg(T->Comando[2].Codice);
    }
    if (DopoComandi)
        DopoComandi();
}

void VistaScriptata::Turno(Tavolo& t) {
    // A SceltaUmano policy takes precedence over Codici. Otherwise each turn plays one code, and
    // an empty script or a missing Esegui stops the run.
    if (SceltaUmano) {
        SceltaUmano(t);
    } else if (!Codici.empty()) {
        const int codice = Codici.front();
        Codici.pop_front();
        if (Registra)
            Registro << QStringLiteral("Umano %1").arg(codice);
        if (!Esegui)
            qFatal("VistaScriptata: set Esegui (usually EseguiAzione) to play codes");
        Esegui(t, codice);
    } else {
        qFatal("VistaScriptata: the human is to act but the script has no more codes");
    }
}

QString VistaScriptata::Risposta(const QString& testo, int modo, const QString& proposta) {
    if (Registra) {
        Messaggi.push_back({testo, modo, proposta});
        Registro << QStringLiteral("Messaggio %1 %2").arg(modo).arg(testo);
    }
    if (AlMessaggio)
        AlMessaggio(testo, modo);
    // Only amounts and questions use up Risposte; every other mode answers "1" and leaves the
    // script alone. With Risposte {"500"}, the first amount gets "500" and the second gets
    // RispostaPredefinita, or stops the run if SoloRisposteScritte is set.
    if (modo == MessaggioImporto || modo == MessaggioDomanda) {
        if (!Risposte.empty()) {
            const QString r = Risposte.front();
            Risposte.pop_front();
            return r;
        }
        if (SoloRisposteScritte)
            qFatal("VistaScriptata: asked once more than the script answers: %s",
                   qPrintable(testo));
        return RispostaPredefinita;
    }
    return QStringLiteral("1");
}

QStringList VistaScriptata::TestiMessaggi() const {
    QStringList testi;
    for (const auto& m : Messaggi)
        testi << m.Testo;
    return testi;
}

// Matches by prefix, so Conta("DisegnaMano") counts the redraws of every seat.
int VistaScriptata::Conta(const QString& inizio) const {
    int n = 0;
    for (const auto& r : Registro)
        n += r.startsWith(inizio) ? 1 : 0;
    return n;
}
