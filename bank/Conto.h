#pragma once
// The account file: four lines of three-digit octal character codes.

#include "core/DatiConto.h"

#include <QByteArray>
#include <QString>

// Three octal digits per character of the Windows-1252 code page ("A" -> "101").
QString CodificaOttale(const QString& testo);
// Field n (1-based) of a line, decoded; ok is false when the field cannot be decoded.
QString EstraiCampo(const QString& riga, int n, bool* ok = nullptr);
// Reads PercorsoProgramma() + nomeFile + ".POB" into conto, with nomeFile as its name. On
// any failure returns false and leaves conto as it was.
bool LeggiConto(const QString& nomeFile, DatiConto& conto);
// Writes the account atomically under its name; on failure warns once and returns false,
// and the previous file is left intact.
bool SalvaConto(const DatiConto& conto);

// No real account comes near this size (names of at most 20 characters): a larger file is
// damaged, and an account that would need one is not written.
inline constexpr qsizetype DimensioneMassimaConto = 64 * 1024;
// The bytes SalvaConto writes for the account.
QByteArray ContenutoConto(const DatiConto& conto);
// Fills the nine stored fields of conto from a file's bytes, all or nothing; false when the
// contents are damaged. Its name is left alone.
bool DecodificaConto(const QByteArray& contenuto, DatiConto& conto);
