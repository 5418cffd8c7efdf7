#pragma once
// A player's account as a value: what its file holds, and its name in the game's folder.
// The bank loads and saves it; a match takes it to the table and gives it back updated.

#include <QString>
#include <cstdint>

struct DatiConto {
    QString NomeFile; // without ".POB"; empty when no account is chosen
    QString Cognome;
    QString Nome;
    int32_t Saldo = 0;
    QString DataCreazione;     // "dd/MM/yyyy"
    QString DataUltimaPartita; // "dd/MM/yyyy"
    QString CodiceSegreto;     // five digits
    int16_t OreGioco = 0;
    int16_t MinutiGioco = 0;
    int16_t NonChiedereCodice = 0; // -1 true, 0 false
};
