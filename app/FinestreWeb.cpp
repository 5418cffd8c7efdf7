/*
 * Fills the table's hooks for the leaderboard and information windows; the information hook holds
 * a reference to sorte, which must outlive the table windows.
 */
#include "app/FinestreWeb.h"

#include "leaderboard/Aperture.h"
#include "table/FinestreEsterne.h"

void CollegaFinestreWeb(const Sorte& sorte) {
    FinestreDelTavolo().Classifica = [](QWidget* tavolo, int32_t punteggio, const QString& nome) {
        ApriClassifica(tavolo, punteggio, nome);
    };
    FinestreDelTavolo().Informazioni = [&sorte](QWidget* tavolo) {
        ApriInformazioni(false, sorte, tavolo);
    };
}

void AvviaFinestreWeb(const Sorte& sorte) {
    CollegaFinestreWeb(sorte);
    ApriInformazioni(true, sorte);
}
