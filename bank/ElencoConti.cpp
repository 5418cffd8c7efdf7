/*
 * Lists account names from a folder's regular files ending in EstensioneConto, with the extension
 * cut off, and sorts them with PrimaNellElenco. That order ignores case and falls back to a
 * case-sensitive compare only on ties.
 */
#include "bank/ElencoConti.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

bool PrimaNellElenco(const QString& a, const QString& b) {
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    // For "abc" and "ABC", which tie without case, the case-sensitive compare puts "ABC" first, so
    // the order is strict.
    return c != 0 ? c < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
}

QStringList ElencoConti(const QString& cartella) {
    QStringList conti;
    const QFileInfoList voci =
        QDir(cartella).entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Unsorted);
    for (const QFileInfo& voce : voci) {
        const QString nome = voce.fileName();
        // A name that is only the extension would make an empty row, which selects nothing.
        if (!nome.endsWith(EstensioneConto, Qt::CaseSensitive) ||
            nome.size() == EstensioneConto.size() || !voce.isFile() || voce.isSymLink())
            continue;
        conti << nome.chopped(EstensioneConto.size());
    }
    std::sort(conti.begin(), conti.end(), PrimaNellElenco);
    return conti;
}
