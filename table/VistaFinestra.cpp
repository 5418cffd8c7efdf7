#include "table/VistaFinestra.h"

#include "core/Attendi.h"
#include "game/Tavolo.h"
#include "table/BarraComandi.h"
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

int VistaFinestra::Scala(int ms) const {
    if (ms <= 0)
        return ms;
    // A pause never shrinks to nothing: the window must still get to paint and react.
    return std::max(1, static_cast<int>(std::lround(ms * FattoreAttese)));
}

void VistaFinestra::Attendi(int ms) {
    ::Attendi(Scala(ms));
}

void VistaFinestra::ImpostaTestoSoldi(int posto, const QString& testo) {
    p.Etichette->LSoldi[posto - 1]->setText(testo);
}

void VistaFinestra::ImpostaTestoPiatto(const QString& testo) {
    p.Etichette->ImpostaPiatto(testo);
}

void VistaFinestra::ImpostaTestoUltima(const QString& testo) {
    p.Etichette->ImpostaUltima(testo);
}

void VistaFinestra::AggiornaPosto(int posto) {
    p.Etichette->ImpostaNome(posto, t->Nome[posto]);
    p.Etichette->MostraPosto(posto, t->NomeVisibile[posto]);
}

// The human's hand goes through the drag, which keeps a held card on top of it.
void VistaFinestra::DisegnaMano(int posto) {
    if (posto == 1 && p.Presa)
        p.Presa->DisegnaMano();
    else
        p.Pittore->DisegnaMano(*t, posto);
}

void VistaFinestra::CancellaMano(int posto) {
    if (posto == 1 && p.Presa)
        p.Presa->CancellaMano();
    else
        p.Pittore->CancellaMano(posto);
}

void VistaFinestra::MostraMazzo(int posto) {
    p.Etichette->MostraMazzo(posto);
}

void VistaFinestra::AggiornaComandi() {
    p.Fumetti->Mostra(t->FumettoPosto, t->ToolBotText);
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

void VistaFinestra::MostraMessaggio(const QString& testo, int modo) {
    p.Pannello->Timer1.setInterval(Scala(durataNotizia));
    p.Pannello->MostraMessaggio(testo, modo);
}

void VistaFinestra::LampeggiaNome(int posto) {
    p.Lampeggi->LampeggiaNome(posto);
}

void VistaFinestra::FermaLampeggio() {
    p.Lampeggi->FermaLampeggio();
}

void VistaFinestra::MostraUltimaMano() {
    p.Etichette->labUltimaMano->show();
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

// The rules have already recorded the score to send (PunteggioDaInviare). The table steps
// aside and the leaderboard takes its place; the match is over, so the table stays hidden
// until it unloads.
void VistaFinestra::MostraClassifica() {
    const auto& classifica = FinestreDelTavolo().Classifica;
    if (!classifica)
        return;
    RilasciaPuntatore();
    p.Finestra->hide();
    classifica(p.Finestra);
}
