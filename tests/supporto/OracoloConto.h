#pragma once
// What must hold for any bytes taken as an account file or as one of its lines. Shared by
// the seeded random test and the fuzzer, so a fault one of them finds replays in the other.

#include "IstantaneaConto.h"
#include "bank/Conto.h"
#include "core/Cartella.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <cstring>

namespace oracolo_conto {

inline QString ControllaRiga(const QString& riga) {
    for (int n = 1; n <= 5; ++n) {
        bool ok = true;
        const QString campo = EstraiCampo(riga, n, &ok);
        if (!ok && !campo.isEmpty())
            return QStringLiteral("a field that failed still returned text");
        // The code page is one to one on 0..255: a decoded field encodes back to its digits.
        if (ok && !riga.contains(CodificaOttale(campo)))
            return QStringLiteral("field %1 does not encode back to the line").arg(n);
    }
    return {};
}

inline QString ControllaCodifica(const QByteArray& dati) {
    QString testo(dati.size() / 2, Qt::Uninitialized);
    std::memcpy(testo.data(), dati.constData(), static_cast<size_t>(testo.size()) * 2);
    const qsizetype caratteri = QStringView(testo).toUcs4().size();
    const QString cifre = CodificaOttale(testo);
    if (cifre.size() != 3 * caratteri)
        return QStringLiteral("a character did not become three digits");
    for (const QChar c : cifre) {
        if (c < u'0' || c > u'7')
            return QStringLiteral("the encoding holds a character other than 0..7");
    }
    // Without "800" in the line, a NUL's "000" separates fields: the first field is the
    // text up to its first NUL.
    const qsizetype nul = testo.indexOf(QChar(u'\0'));
    const QString primo = nul < 0 ? testo : testo.left(nul);
    const QString cifrePrimo = CodificaOttale(primo);
    bool ok = false;
    const QString decodificato = EstraiCampo(cifre, 1, &ok);
    if (!ok || decodificato.size() != QStringView(primo).toUcs4().size() ||
        CodificaOttale(decodificato) != cifrePrimo)
        return QStringLiteral("an encoded text does not decode back");
    return {};
}

} // namespace oracolo_conto

// Empty when every property holds, otherwise what broke. ancheDaFile also writes the bytes
// to a file in the program's folder and reads it, which must give what the decoding gives.
inline QString ControllaConto(const QByteArray& dati, bool ancheDaFile = false) {
    const IstantaneaConto prima = ContoSentinella();
    DatiConto conto = prima.Conto();
    const bool letto = DecodificaConto(dati, conto);
    IstantaneaConto dopo = IstantaneaConto::Di(conto);
    if (!letto && !(dopo == prima))
        return QStringLiteral("a refused file changed the account: ") + dopo.Descrizione();
    if (letto && dopo.NomeFile != prima.NomeFile)
        return QStringLiteral("decoding changed the account's name");

    if (letto) {
        const QByteArray scritto = ContenutoConto(conto);
        if (scritto.size() <= DimensioneMassimaConto) {
            DatiConto riletto = prima.Conto();
            if (!DecodificaConto(scritto, riletto))
                return QStringLiteral("what the writer wrote does not read back");
            if (!(IstantaneaConto::Di(riletto) == dopo))
                return QStringLiteral("writing and reading changed the account: ") +
                       IstantaneaConto::Di(riletto).Descrizione() + QStringLiteral(" instead of ") +
                       dopo.Descrizione();
            if (ContenutoConto(riletto) != scritto)
                return QStringLiteral("writing the same account twice gave different bytes");
        }
    }

    if (ancheDaFile) {
        QFile file(PercorsoProgramma() + QStringLiteral("Prova.POB"));
        if (!file.open(QIODevice::WriteOnly) || file.write(dati) != dati.size())
            return QStringLiteral("cannot prepare the file");
        file.close();
        DatiConto daFile = prima.Conto();
        if (LeggiConto(QStringLiteral("Prova"), daFile) != letto)
            return QStringLiteral("reading the file and decoding its bytes disagree");
        if (letto)
            dopo.NomeFile = QStringLiteral("Prova");
        if (!(IstantaneaConto::Di(daFile) == (letto ? dopo : prima)))
            return QStringLiteral("reading the file left ") +
                   IstantaneaConto::Di(daFile).Descrizione();
    }

    QList<QByteArray> righe = dati.split('\n');
    righe.append(dati);
    for (const QByteArray& riga : righe) {
        const QString errore = oracolo_conto::ControllaRiga(QString::fromLatin1(riga));
        if (!errore.isEmpty())
            return errore;
    }
    return oracolo_conto::ControllaCodifica(dati);
}
