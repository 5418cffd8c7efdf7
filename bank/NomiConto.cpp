/*
 * Checks the names typed for a new account. The holder's name must be ASCII letters, digits and
 * spaces. ControllaNomeFile runs its checks on the file name in a fixed order and returns the
 * first failure. The checks are forbidden characters, control characters, a leading dot, the
 * length limit from LunghezzaMassimaNomeFile, a clash with a listed row, and anything already on
 * disk. MessaggioNomeFile turns each outcome into its warning.
 */
#include "bank/NomiConto.h"

#include "bank/ElencoConti.h"

#include <QFile>
#include <QFileInfo>
#if defined(Q_OS_UNIX)
#include <QCoreApplication>
#include <unistd.h>
#endif

namespace {
// Refused anywhere in a file name, on every platform.
const QString Vietati = QStringLiteral("\\/:*?\"<>|");
// The safe save writes "<name>.POB.XXXXXX" before it renames it.
constexpr int SuffissoTemporaneo = 7;
} // namespace

// An empty name passes this check, because the loop never runs; the caller refuses emptiness
// separately.
bool NomeIntestatarioValido(const QString& nome) {
    for (const QChar c : nome) {
        const char16_t u = c.unicode();
        const bool ammesso = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') ||
                             (u >= u'0' && u <= u'9') || u == u' ';
        if (!ammesso)
            return false;
    }
    return true;
}

int LunghezzaMassimaNomeFile(const QString& cartella) {
    long massimo = 255;
#if defined(Q_OS_UNIX)
    // pathconf gives the longest name in this folder, or -1 when it fails or there is no limit, in
    // which case 255 stays. With ".POB", 255 − 4 − 7 = 244 bytes remain.
    const long limite = ::pathconf(QFile::encodeName(cartella).constData(), _PC_NAME_MAX);
    if (limite > 0)
        massimo = limite;
#else
    Q_UNUSED(cartella);
#endif
    return static_cast<int>(massimo) - static_cast<int>(EstensioneConto.size()) -
           SuffissoTemporaneo;
}

EsitoNomeFile ControllaNomeFile(const QString& nome, const QStringList& righe,
                                const QString& cartella) {
    for (const QChar c : nome)
        if (Vietati.contains(c))
            return EsitoNomeFile::CaratteriVietati;
    for (const QChar c : nome)
        if (c.category() == QChar::Other_Control)
            return EsitoNomeFile::CaratteriControllo;
    // The list leaves hidden files out: the account could not be found again.
    if (nome.startsWith(QLatin1Char('.')))
        return EsitoNomeFile::Nascosto;
    // The length is counted in encoded bytes, not characters: in UTF-8 an "è" takes two of them.
    if (QFile::encodeName(nome).size() > LunghezzaMassimaNomeFile(cartella))
        return EsitoNomeFile::TroppoLungo;
    // Compared in upper case, so "Mario" clashes with a listed "MARIO". The placeholder row is
    // among the rows, so its own text is refused too.
    const QString maiuscolo = nome.toUpper();
    for (const QString& riga : righe)
        if (riga.toUpper() == maiuscolo)
            return EsitoNomeFile::Esistente;
    // Something not listed (a folder, a link, a file made since the list was read) must not
    // be replaced by the new account.
    const QFileInfo posto(cartella + nome + EstensioneConto);
    // isSymLink catches a link whose target is missing, which exists() reports as absent because
    // it follows the link.
    if (posto.exists() || posto.isSymLink())
        return EsitoNomeFile::Esistente;
    return EsitoNomeFile::Valido;
}

QString MessaggioNomeFile(EsitoNomeFile esito) {
    switch (esito) {
    case EsitoNomeFile::CaratteriVietati:
        return QCoreApplication::translate(
            "Banca", "I seguenti caratteri non possono essere utilizzati nel nome del "
                     "file:\n\\ / : * ? \" < > |");
    case EsitoNomeFile::CaratteriControllo:
        return QCoreApplication::translate(
            "Banca", "Il nome del file non può contenere caratteri di controllo.");
    case EsitoNomeFile::Nascosto:
        return QCoreApplication::translate("Banca",
                                           "Il nome del file non può iniziare con un punto.");
    case EsitoNomeFile::TroppoLungo:
        return QCoreApplication::translate(
            "Banca", "Il nome del file è troppo lungo: sceglierne uno più breve.");
    case EsitoNomeFile::Esistente:
        return QCoreApplication::translate("Banca", "Conto già esistente: modificarne il nome.");
    case EsitoNomeFile::Valido:
        break;
    }
    // Valido has no warning and yields an empty string.
    return QString();
}
