#pragma once
// The checks on what is typed for a new account: the holder's first name and the file name.

#include <QString>
#include <QStringList>

// Letters a-z and A-Z, digits and spaces only, compared by code: accented letters are refused.
bool NomeIntestatarioValido(const QString& nome);

enum class EsitoNomeFile {
    Valido,
    CaratteriVietati, // \ / : * ? " < > |
    CaratteriControllo,
    Nascosto,    // a leading "."
    TroppoLungo, // more than the file system takes
    Esistente,   // a listed account, or any file already at that place
};

// The file name of a new account, already trimmed. righe are the rows of the list (the
// placeholder row included), compared without regard to case; cartella is the data folder,
// where nothing may lie under that name yet.
EsitoNomeFile ControllaNomeFile(const QString& nome, const QStringList& righe,
                                const QString& cartella);
// The warning for a refused name.
QString MessaggioNomeFile(EsitoNomeFile esito);
// The longest account name, in bytes of the file system's encoding, that cartella can hold
// together with ".POB" and the temporary name the safe save writes first.
int LunghezzaMassimaNomeFile(const QString& cartella);
