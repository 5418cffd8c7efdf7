/*
 * Copies an account into a flat value with Di and builds a fresh account back from it with Conto.
 * Equality compares all ten fields at once through the tuple of references that Campi returns.
 * ContoSentinella fills every string and number with non-default values, so a read that writes any
 * field at all shows up as a difference.
 */
#pragma once
// An account's fields as one comparable value, so a test can say "nothing changed" in one
// comparison and print what did.

#include "core/DatiConto.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <tuple>

// Di and ContoSentinella fill these by brace initialization in declaration order, so reordering
// fields of the same type would silently swap their values.
struct IstantaneaConto {
    QString NomeFile, Cognome, Nome, Creazione, UltimaPartita, Codice;
    int32_t Saldo = 0;
    int16_t Ore = 0, Minuti = 0, NonChiedere = 0;

    static IstantaneaConto Di(const DatiConto& c) {
        return {c.NomeFile,      c.Cognome, c.Nome,     c.DataCreazione, c.DataUltimaPartita,
                c.CodiceSegreto, c.Saldo,   c.OreGioco, c.MinutiGioco,   c.NonChiedereCodice};
    }
    DatiConto Conto() const {
        DatiConto c;
        c.NomeFile = NomeFile;
        c.Cognome = Cognome;
        c.Nome = Nome;
        c.DataCreazione = Creazione;
        c.DataUltimaPartita = UltimaPartita;
        c.CodiceSegreto = Codice;
        c.Saldo = Saldo;
        c.OreGioco = Ore;
        c.MinutiGioco = Minuti;
        c.NonChiedereCodice = NonChiedere;
        return c;
    }
    // A field added to the struct but left out of this tie is ignored by the equality check.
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
        // Prints the fields in the same order as Campi, with numbers in decimal.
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
