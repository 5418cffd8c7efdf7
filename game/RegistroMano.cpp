/*
 * Turns the table's game events into log lines, one for each act a player could see. Evento keeps
 * per-hand state, reset at ManoIniziata, to tell the ante from later bets and to count the cards
 * each seat changed. It also remembers the scores of shown hands until the pot is won. Scrivi
 * stores each line and passes it to NuovaRiga when that is set.
 */
#include "game/RegistroMano.h"

#include "game/Parole.h"
#include "game/ParoleRegistro.h"
#include "game/Tavolo.h"

#include <QStringList>

// Seats outside 1..4, such as an event with no seat, give an empty name.
QString RegistroMano::Nome(int posto) const {
    return posto >= 1 && posto <= 4 ? Parole::NomeMostrato(t.Nome[static_cast<size_t>(posto)])
                                    : QString();
}

void RegistroMano::Scrivi(const QString& testo, bool intestazione) {
    // Empty texts are neither stored nor passed on.
    if (testo.isEmpty())
        return;
    righe.push_back({mano, intestazione, testo});
    if (NuovaRiga)
        NuovaRiga(righe.back());
}

void RegistroMano::Evento(const EventoGioco& e) {
    const int posto = e.Posto;
    const bool seduto = posto >= 1 && posto <= 4;
    switch (e.Tipo) {
    case TipoEvento::ManoIniziata:
        mano = e.Numero;
        invitoDetto = false;
        cambio = {};
        cambiateUmano = 0;
        mostrata = {};
        Scrivi(ParoleRegistro::Mano(e.Numero), true);
        break;
    case TipoEvento::UltimaPuntata:
        // The first figure to match in a hand is the dealer's ante.
        if (!invitoDetto && mano > 0 && e.Importo > 0) {
            invitoDetto = true;
            Scrivi(ParoleRegistro::Invito(Nome(t.Mazziere), e.Importo));
        }
        break;
    case TipoEvento::Parla:
        // The count said by a computer seat is kept until that seat's Cambio action reads it.
        if (seduto && e.Parola == Detto::Cambio)
            cambio[static_cast<size_t>(posto)] = e.Quante;
        break;
    case TipoEvento::CarteCambiate:
        // Sums the human's replacements across the draw, since CarteCambiate may arrive more than
        // once.
        if (posto == 1)
            cambiateUmano += e.Quante;
        break;
    case TipoEvento::Azione: {
        if (!seduto)
            break;
        int carte = 0;
        if (e.Azione == CodiceAzione::Cambio) {
            if (posto == 1) {
                // A fourth marked card is replaced after the other seats have drawn.
                int ancoraSegnate = 0;
                for (int p = 1; p <= 5; ++p)
                    ancoraSegnate += t.Carte[static_cast<size_t>(t.Mani[1][p])].Stato > StatoFaccia;
                // Example: with four cards marked, three replaced in the human's own turn and one
                // still marked, 3 + 1 = 4 cards are logged.
                carte = cambiateUmano + ancoraSegnate;
                cambiateUmano = 0;
            } else {
                carte = cambio[static_cast<size_t>(posto)];
            }
        }
        Scrivi(ParoleRegistro::Azione(Nome(posto), e.Azione, e.Importo, carte));
        break;
    }
    case TipoEvento::ManoMostrata:
        if (seduto) {
            // The table has just judged this hand: its score names it.
            mostrata[static_cast<size_t>(posto)] = true;
            // A copy: t.Esito is rescored for each hand shown, so this seat's result has to be
            // kept until PiattoVinto.
            esiti[static_cast<size_t>(posto)] = t.Esito;
            QStringList carte;
            for (int p = 1; p <= 5; ++p) {
                const Carta& c = t.Carte[static_cast<size_t>(t.Mani[posto][p])];
                carte << ParoleRegistro::Carta(c.Valore, c.Seme);
            }
            Scrivi(ParoleRegistro::Mostra(Nome(posto), t.Esito, carte.join(QLatin1Char(' '))));
        }
        break;
    case TipoEvento::ManoScartata:
        if (seduto)
            Scrivi(ParoleRegistro::NonMostra(Nome(posto)));
        break;
    case TipoEvento::PiattoVinto:
        if (seduto) {
            const auto i = static_cast<size_t>(posto);
            // A winner whose hand was not shown in this hand is logged with the amount only.
            Scrivi(
                ParoleRegistro::Vince(Nome(posto), e.Importo, mostrata[i] ? &esiti[i] : nullptr));
        }
        break;
    case TipoEvento::PiattoDiviso:
        Scrivi(ParoleRegistro::Diviso(e.Importo, e.Quante));
        break;
    case TipoEvento::PiattoRiportato:
        Scrivi(ParoleRegistro::Riportato(e.Importo));
        break;
    case TipoEvento::PostoLasciato:
        if (seduto)
            Scrivi(ParoleRegistro::Lascia(Nome(posto)));
        break;
    default:
        break;
    }
}
