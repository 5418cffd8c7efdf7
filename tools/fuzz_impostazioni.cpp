// libFuzzer entry for the settings file. The first byte chooses the case:
//   even: the rest, read as UTF-8, is a value written with ScriviImpostazione and read back
//         with LeggiImpostazione: it must come back whole, or cut to its first 2048
//         characters;
//   odd:  the rest is the whole file QUADRIVO.INI as a person may have edited it: every
//         value read from it is at most 2048 characters, and the server address taken from
//         it is either refused or an http/https base with a host and nothing after the path.
// Each input gets a file of its own, so that no cached copy of an earlier file is read.

#include "core/Impostazioni.h"
#include "leaderboard/IndirizziServer.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Errore(const char* cosa, const QString& testo) {
    std::fprintf(stderr, "impostazioni: %s per \"%s\"\n", cosa, qPrintable(testo));
    std::abort();
}

void ControllaIndirizzo(const QString& letto) {
    const QUrl url = IndirizzoServer(ChiaveServerClassifica);
    if (!url.isValid())
        return;
    const QString schema = url.scheme();
    if (schema != QLatin1String("http") && schema != QLatin1String("https"))
        Errore("schema accettato", letto);
    if (url.host().isEmpty() || url.hasQuery() || url.hasFragment())
        Errore("indirizzo accettato senza host o con altro dopo il percorso", letto);
    // The address came from the text the file holds, not from somewhere else.
    if (!letto.trimmed().startsWith(url.scheme() + QLatin1Char(':'), Qt::CaseInsensitive))
        Errore("indirizzo non tratto dal valore", letto);
    // The requests built on it keep its host and add their own path and query only.
    const QUrl richiesta = UrlRichiesta(url, QStringLiteral("/scores/BestScores3.php"),
                                        {{QStringLiteral("game_name"), letto}});
    if (!richiesta.isValid() || richiesta.host() != url.host() || richiesta.hasFragment() ||
        !richiesta.path().endsWith(QStringLiteral("/scores/BestScores3.php")))
        Errore("richiesta costruita male", letto);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    static QTemporaryDir cartella;
    static long numero = 0;
    if (!cartella.isValid())
        std::abort();
    if (dimensione == 0)
        return 0;
    const QString file = cartella.filePath(QStringLiteral("QUADRIVO%1.INI").arg(++numero));
    ImpostaFileImpostazioni(file);
    const char* resto = reinterpret_cast<const char*>(dati + 1);
    const auto lunghezza = static_cast<qsizetype>(dimensione - 1);

    if (dati[0] % 2 == 0) {
        const QString valore = QString::fromUtf8(resto, lunghezza);
        if (!ScriviImpostazione(QStringLiteral("SERVER"), ChiaveServerClassifica, valore))
            Errore("scrittura fallita", valore);
        const QString letto =
            LeggiImpostazione(QStringLiteral("SERVER"), ChiaveServerClassifica, QString());
        if (letto != valore.left(LunghezzaMassimaImpostazione))
            Errore("il valore non torna", valore);
        ControllaIndirizzo(letto);
    } else {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly) || f.write(resto, lunghezza) != lunghezza)
            std::abort();
        f.close();
        const QString letto = LeggiImpostazione(QStringLiteral("SERVER"), ChiaveServerClassifica,
                                                QLatin1String(ServerPredefinito));
        if (letto.size() > LunghezzaMassimaImpostazione)
            Errore("valore più lungo del taglio", letto);
        for (const QString& chiave : {QStringLiteral("ENABLED"), QStringLiteral("LAST_CHECK")})
            if (LeggiImpostazione(QStringLiteral("NOTIFICATION"), chiave, QString()).size() >
                LunghezzaMassimaImpostazione)
                Errore("valore più lungo del taglio", chiave);
        ControllaIndirizzo(letto);
    }
    QFile::remove(file);
    return 0;
}
