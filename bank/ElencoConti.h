#pragma once
// The accounts of the data folder as the bank lists them.

#include <QString>
#include <QStringList>

inline const QString EstensioneConto = QStringLiteral(".POB");

// The account names (file names less ".POB") of the regular files in cartella whose names
// end exactly in ".POB", upper case, in alphabetical order without regard to case. Hidden
// files, folders and links are left out: the bank would neither read nor write them.
QStringList ElencoConti(const QString& cartella);
// The order of the list: without regard to case, and by case only between names that differ
// in nothing else, so the order never depends on the folder's.
bool PrimaNellElenco(const QString& a, const QString& b);
