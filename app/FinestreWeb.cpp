#include "app/FinestreWeb.h"

#include "leaderboard/Aperture.h"
#include "table/FinestreEsterne.h"

void CollegaFinestreWeb() {
    FinestreDelTavolo().Classifica = [](QWidget* tavolo) { ApriClassifica(tavolo); };
    FinestreDelTavolo().Informazioni = [](QWidget* tavolo) { ApriInformazioni(false, tavolo); };
}

void AvviaFinestreWeb() {
    CollegaFinestreWeb();
    ApriInformazioni(true);
}
