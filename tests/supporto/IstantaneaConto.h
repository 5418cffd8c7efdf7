#pragma once
// The current-account variables taken and put back as one value, so a test can say
// "nothing changed" in one comparison and print what did.

#include "core/Globale.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <tuple>

struct IstantaneaConto {
    QString NomeFile, Cognome, Nome, Creazione, UltimaPartita, Codice;
    int32_t Saldo = 0;
    int16_t Ore = 0, Minuti = 0, NonChiedere = 0;

    static IstantaneaConto Cattura() {
        return {NomeFileConto,     CognomeIntestatario, NomeIntestatario, DataCreazione,
                DataUltimaPartita, CodiceSegreto,       SaldoConto,       OreGioco,
                MinutiGioco,       NonChiedereCodice};
    }
    void Applica() const {
        NomeFileConto = NomeFile;
        CognomeIntestatario = Cognome;
        NomeIntestatario = Nome;
        DataCreazione = Creazione;
        DataUltimaPartita = UltimaPartita;
        CodiceSegreto = Codice;
        SaldoConto = Saldo;
        OreGioco = Ore;
        MinutiGioco = Minuti;
        NonChiedereCodice = NonChiedere;
    }
    auto Campi() const {
        return std::tie(NomeFile, Cognome, Nome, Creazione, UltimaPartita, Codice, Saldo, Ore,
                        Minuti, NonChiedere);
    }
    bool operator==(const IstantaneaConto& altra) const { return Campi() == altra.Campi(); }
    QString Descrizione() const {
        const QStringList campi{NomeFile,
                                Cognome,
                                Nome,
                                Creazione,
                                UltimaPartita,
                                Codice,
                                QString::number(Saldo),
                                QString::number(Ore),
                                QString::number(Minuti),
                                QString::number(NonChiedere)};
        return QLatin1Char('[') + campi.join(QLatin1Char('|')) + QLatin1Char(']');
    }
};

// An account that no file in the tests holds, to see whether a read touched anything.
inline IstantaneaConto ContoSentinella() {
    return {QStringLiteral("Precedente"),
            QStringLiteral("Rossi"),
            QStringLiteral("Mario"),
            QStringLiteral("01/02/2003"),
            QStringLiteral("04/05/2006"),
            QStringLiteral("54321"),
            777,
            12,
            34,
            1};
}
