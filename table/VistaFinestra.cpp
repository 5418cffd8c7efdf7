#include "table/VistaFinestra.h"

#include "game/Parole.h"
#include "game/Tavolo.h"
#include "table/BarraComandi.h"
#include "table/Battiti.h"
#include "table/EtichetteTavolo.h"
#include "table/FinestreEsterne.h"
#include "table/Fumetto.h"
#include "table/Lampeggio.h"
#include "table/PannelloMessaggi.h"
#include "table/PittoreCarte.h"
#include "table/Trascinamento.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <cmath>

VistaFinestra::~VistaFinestra() {
    // The busy pointer belongs to the whole application: never leave it behind.
    if (puntatoreAttesa)
        QGuiApplication::restoreOverrideCursor();
}

void VistaFinestra::Collega(Tavolo& tavolo, const PartiTavolo& parti) {
    t = &tavolo;
    p = parti;
    durataNotizia = p.Pannello->Timer1.interval();
}

void VistaFinestra::Evento(const EventoGioco& e) {
    switch (e.Tipo) {
    case TipoEvento::SoldiCambiati:
        p.Etichette->LSoldi[static_cast<size_t>(e.Posto - 1)]->setText(Parole::Soldi(e.Importo));
        break;
    case TipoEvento::PiattoCambiato:
        p.Etichette->ImpostaPiatto(Parole::Piatto(e.Importo));
        break;
    case TipoEvento::UltimaPuntata:
        p.Etichette->ImpostaUltima(Parole::Piatto(e.Importo));
        break;
    case TipoEvento::PostoSeduto:
    case TipoEvento::PostoLasciato:
        AggiornaPosto(e.Posto);
        break;
    case TipoEvento::Mazziere:
        p.Etichette->MostraMazzo(e.Posto);
        break;
    case TipoEvento::DistribuzioneIniziata:
        PuntatoreAttesa(true);
        break;
    case TipoEvento::DistribuzioneFinita:
        PuntatoreAttesa(false);
        break;
    case TipoEvento::CartaDistribuita:
        carteInTavola = true;
        DisegnaMano(e.Posto);
        break;
    case TipoEvento::CartaGirata:
    case TipoEvento::CartaCambiata:
    case TipoEvento::CarteDaCambiare:
    case TipoEvento::ManoAggiornata:
    case TipoEvento::CartaMostrata:
        DisegnaMano(e.Posto);
        break;
    case TipoEvento::ScopertaIniziata:
    case TipoEvento::ManoRaccolta:
        postoAnimato = e.Posto;
        break;
    case TipoEvento::ManoTolta:
        if (PausaDopoMano && e.Posto == 1 && carteInTavola && ManoFinita())
            AttendiFineMano();
        CancellaMano(e.Posto);
        break;
    case TipoEvento::Parla:
        testoFumetto = Parole::Detto(e);
        AggiornaComandi();
        break;
    case TipoEvento::Turno:
    case TipoEvento::ComandiUmano:
    case TipoEvento::FineTurno:
        AggiornaComandi();
        break;
    case TipoEvento::PiattoVinto:
        p.Lampeggi->LampeggiaNome(e.Posto);
        break;
    case TipoEvento::PiattoIncassato:
        p.Lampeggi->FermaLampeggio();
        break;
    case TipoEvento::UltimaManoAnnunciata:
        p.Etichette->labUltimaMano->show();
        break;
    case TipoEvento::ClassificaRichiesta:
        MostraClassifica(static_cast<int32_t>(e.Importo));
        break;
    default:
        break;
    }
    for (AscoltatoreEventi* a : ascoltatori)
        a->Evento(e);
}

void VistaFinestra::Pausa(Battito b) {
    if (b == Battito::Raccolta)
        Raccogli(postoAnimato);
    else if (b == Battito::Scoperta)
        Scopri(postoAnimato);
    else
        Tempo.Attendi(Durata(b).Totale());
}

// The outer cards slide onto the middle one, 2 + 1 + 0 - 1 - 2 pixels a step: after one
// card's spacing all five lie on top of each other. The rules then take them away.
void VistaFinestra::Raccogli(int posto) {
    constexpr int Spostamento[6] = {0, 2, 1, 0, -1, -2};
    const DurataBattito d = Durata(Battito::Raccolta);
    for (int passo = 1; passo <= d.Passi; ++passo) {
        for (int q = 1; q <= 5; ++q)
            p.Pittore->Scarto[posto][q] = passo * Spostamento[q];
        DisegnaMano(posto);
        Tempo.Attendi(d.PassoMs);
    }
    p.Pittore->Riposa(posto);
}

// The human's new hand, hidden but for the back of its fifth card, turns face up: the back
// sweeps one pixel a step over each card in turn, leaving it face up behind.
void VistaFinestra::Scopri(int posto) {
    const DurataBattito d = Durata(Battito::Scoperta);
    const int passiPerCarta = d.Passi / 4;
    auto& stato = p.Pittore->StatoForzato[posto];
    for (int carta = 1; carta <= 4; ++carta) {
        stato[carta] = StatoFaccia;
        for (int passo = 1; passo <= passiPerCarta; ++passo) {
            p.Pittore->Scarto[posto][5] = XCarta(posto, carta) + passo - XCarta(posto, 5);
            DisegnaMano(posto);
            Tempo.Attendi(d.PassoMs);
        }
    }
    p.Pittore->Riposa(posto);
}

// The rules clear the whole table at the end of a hand before they take the hands away; a
// fold takes one hand while the others are still on the felt.
bool VistaFinestra::ManoFinita() const {
    for (int n = 1; n <= 32; ++n) {
        if (t->Carte[n].Stato != StatoNonDisegnata)
            return false;
    }
    return true;
}

void VistaFinestra::AttendiFineMano() {
    carteInTavola = false;
    RilasciaPuntatore();
    // Ends on a click or a key, or if the window is torn down meanwhile.
    QEventLoop attesa;
    QObject::connect(p.Barra, &QObject::destroyed, &attesa, &QEventLoop::quit);
    fineMano = &attesa;
    attesa.exec();
    fineMano = nullptr;
}

bool VistaFinestra::FineManoVista() {
    if (!fineMano)
        return false;
    fineMano->quit();
    return true;
}

void VistaFinestra::AggiornaPosto(int posto) {
    p.Etichette->ImpostaNome(posto, t->Nome[posto]);
    p.Etichette->MostraPosto(posto, t->NomeVisibile[posto]);
}

void VistaFinestra::DisegnaMano(int posto) {
    if (posto == 1 && p.Presa)
        p.Presa->DisegnaMano();
    else
        p.Pittore->DisegnaMano(*t, posto);
}

void VistaFinestra::CancellaMano(int posto) {
    p.Pittore->Riposa(posto);
    if (posto == 1 && p.Presa)
        p.Presa->CancellaMano();
    else
        p.Pittore->CancellaMano(posto);
}

void VistaFinestra::AggiornaComandi() {
    p.Fumetti->Mostra(t->FumettoPosto, testoFumetto);
    p.Barra->Aggiorna();
}

void VistaFinestra::AttendiUmano() {
    if (!t->ToolVisibile)
        return;
    // Ends when an action hides the bar, or if the window is torn down meanwhile.
    QEventLoop attesa;
    QObject::connect(p.Barra, &BarraComandi::Nascosta, &attesa, &QEventLoop::quit);
    QObject::connect(p.Barra, &QObject::destroyed, &attesa, &QEventLoop::quit);
    attesa.exec();
}

QString VistaFinestra::MostraMessaggio(const QString& testo, int modo, const QString& proposta) {
    const double fattore = Tempo.FattoreAttese;
    const int scalata = static_cast<int>(std::lround(durataNotizia * fattore));
    p.Pannello->Timer1.setInterval(
        std::max({1, scalata, std::min(durataNotizia, NotiziaMinimaMs)}));
    return p.Pannello->MostraMessaggio(testo, modo, proposta);
}

void VistaFinestra::RilasciaPuntatore() {
    if (p.Presa)
        p.Presa->RilasciaPuntatore();
    QWidget* mouse = QWidget::mouseGrabber();
    if (mouse && p.Finestra->isAncestorOf(mouse))
        mouse->releaseMouse();
    p.Finestra->unsetCursor();
}

void VistaFinestra::PuntatoreAttesa(bool attesa) {
    if (attesa == puntatoreAttesa)
        return;
    puntatoreAttesa = attesa;
    if (attesa)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

// The table steps aside and the leaderboard takes its place with the score to send; the
// match is over, so the table stays hidden until it unloads.
void VistaFinestra::MostraClassifica(int32_t punteggio) {
    const auto& classifica = FinestreDelTavolo().Classifica;
    if (!classifica)
        return;
    RilasciaPuntatore();
    p.Finestra->hide();
    classifica(p.Finestra, punteggio, t->Assetto.Giocatori[1].NomeGiocatore);
}
