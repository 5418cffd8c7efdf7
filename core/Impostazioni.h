#pragma once
// The settings file "QUADRIVO.INI": an INI file in the user's configuration folder, read
// and written one value at a time.

#include <QString>

// A value is read whole up to this many characters; a longer one is cut.
inline constexpr int LunghezzaMassimaImpostazione = 2048;

// The value under section/key, or predefinito when the file, the section or the key is
// missing.
QString LeggiImpostazione(const QString& sezione, const QString& chiave,
                          const QString& predefinito);
// Writes the value, creating the file, the section or the key as needed. False when the
// file could not be written.
bool ScriviImpostazione(const QString& sezione, const QString& chiave, const QString& valore);

// Where the file lies.
QString FileImpostazioni();
// Tests point the file elsewhere; an empty text goes back to the user's folder.
void ImpostaFileImpostazioni(const QString& percorso);
