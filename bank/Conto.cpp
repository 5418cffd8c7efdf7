#include "bank/Conto.h"

#include "core/Cartella.h"
#include "core/Segnalazioni.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>
#include <QStringView>
#include <cstdint>
#include <limits>
#if defined(Q_OS_UNIX)
#include <QCoreApplication>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F. The five codes it leaves undefined
// stand for the control characters of the same number, so every byte reads back as itself.
constexpr char16_t Alti1252[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                   0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t DaCodicePagina(int codice) {
    if (codice >= 0x80 && codice < 0xA0)
        return Alti1252[codice - 0x80];
    return static_cast<char16_t>(codice);
}

// A character the code page cannot hold becomes "?", so that it still takes three digits.
int VersoCodicePagina(char32_t carattere) {
    if (carattere < 0x80 || (carattere >= 0xA0 && carattere <= 0xFF))
        return static_cast<int>(carattere);
    for (int i = 0; i < 32; ++i) {
        if (Alti1252[i] == carattere)
            return 0x80 + i;
    }
    return '?';
}

const QString SeparatoreCampi = QStringLiteral("800");
const QString SeparatoreRiserva = QStringLiteral("000");

// The digits from inizio to fine decoded, three to a character; false on a group cut short,
// a digit that is not octal or a code above 255.
bool Decodifica(const QString& riga, qsizetype inizio, qsizetype fine, QString& campo) {
    if ((fine - inizio) % 3 != 0)
        return false;
    campo.clear();
    campo.reserve((fine - inizio) / 3);
    for (qsizetype q = inizio; q < fine; q += 3) {
        int codice = 0;
        for (qsizetype j = q; j < q + 3; ++j) {
            const char16_t cifra = riga.at(j).unicode();
            if (cifra < u'0' || cifra > u'7')
                return false;
            codice = codice * 8 + (cifra - u'0');
        }
        if (codice > 255)
            return false;
        campo.append(QChar(DaCodicePagina(codice)));
    }
    return true;
}

// "800" never occurs inside an encoded field: the fields lie between its occurrences.
bool EstraiConOtto(const QString& riga, int n, QString& campo) {
    qsizetype inizio = 0;
    for (int i = 1; i < n; ++i) {
        const qsizetype trovato = riga.indexOf(SeparatoreCampi, inizio);
        if (trovato < 0)
            return false;
        inizio = trovato + SeparatoreCampi.size();
    }
    qsizetype fine = riga.indexOf(SeparatoreCampi, inizio);
    if (fine < 0)
        fine = riga.size();
    return Decodifica(riga, inizio, fine, campo);
}

// "000" is the code of no character a field holds, but it can straddle two codes ("100"
// "001"): only whole three-digit groups, counted from the start of the line, separate.
bool EstraiConZeri(const QString& riga, int n, QString& campo) {
    if (riga.size() % 3 != 0)
        return false;
    const auto separa = [&](qsizetype q) {
        return QStringView(riga).sliced(q, 3) == SeparatoreRiserva;
    };
    qsizetype inizio = 0;
    for (int i = 1; i < n; ++i) {
        while (inizio < riga.size() && !separa(inizio))
            inizio += 3;
        if (inizio == riga.size())
            return false;
        inizio += 3;
    }
    qsizetype fine = inizio;
    while (fine < riga.size() && !separa(fine))
        fine += 3;
    return Decodifica(riga, inizio, fine, campo);
}

// Only what the writer produces: an optional "-" and decimal digits, inside the range.
bool Intero(const QString& testo, int64_t minimo, int64_t massimo, int64_t& valore) {
    qsizetype i = 0;
    const bool negativo = testo.startsWith(u'-');
    if (negativo)
        i = 1;
    if (i == testo.size())
        return false;
    int64_t assoluto = 0;
    for (; i < testo.size(); ++i) {
        const char16_t cifra = testo.at(i).unicode();
        if (cifra < u'0' || cifra > u'9')
            return false;
        assoluto = assoluto * 10 + (cifra - u'0');
        // Stops long before a 64-bit overflow, whatever the number of digits.
        if (assoluto > massimo - minimo)
            return false;
    }
    valore = negativo ? -assoluto : assoluto;
    return valore >= minimo && valore <= massimo;
}

bool Campo32(const QString& riga, int n, int32_t& valore) {
    bool ok = false;
    const QString testo = EstraiCampo(riga, n, &ok);
    int64_t v = 0;
    if (!ok ||
        !Intero(testo, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), v))
        return false;
    valore = static_cast<int32_t>(v);
    return true;
}

bool Campo16(const QString& riga, int n, int16_t& valore) {
    bool ok = false;
    const QString testo = EstraiCampo(riga, n, &ok);
    int64_t v = 0;
    if (!ok ||
        !Intero(testo, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max(), v))
        return false;
    valore = static_cast<int16_t>(v);
    return true;
}

bool CampoTesto(const QString& riga, int n, QString& valore) {
    bool ok = false;
    valore = EstraiCampo(riga, n, &ok);
    return ok;
}

// Lines end in CR LF; a bare LF and a last line without an end are taken as well, since the
// file holds only digits and neither can change what a line says.
QList<QString> Righe(const QByteArray& contenuto) {
    QList<QByteArray> grezze = contenuto.split('\n');
    if (!grezze.isEmpty() && grezze.constLast().isEmpty())
        grezze.removeLast();
    QList<QString> righe;
    righe.reserve(grezze.size());
    for (QByteArray& riga : grezze) {
        if (riga.endsWith('\r'))
            riga.chop(1);
        righe.append(QString::fromLatin1(riga));
    }
    return righe;
}

// "00": at least two digits, the minus sign in front of them (-5 -> "-05").
QString DueCifre(int valore) {
    const QString cifre = QString::number(valore < 0 ? -valore : valore).rightJustified(2, u'0');
    return valore < 0 ? QLatin1Char('-') + cifre : cifre;
}

QString PercorsoConto(const QString& nomeFile) {
    return PercorsoProgramma() + nomeFile + QStringLiteral(".POB");
}

// commit() asks for the sync but ignores its failure; a file the disk did not take must not
// replace the old one.
bool SuDisco(QSaveFile& file) {
#if defined(Q_OS_UNIX)
    return ::fsync(file.handle()) == 0;
#else
    return file.flush();
#endif
}

struct ContoLetto {
    QString Cognome, Nome, Creazione, UltimaPartita, Codice;
    int32_t Saldo = 0;
    int16_t Ore = 0, Minuti = 0, NonChiedere = 0;
};

} // namespace

QString CodificaOttale(const QString& testo) {
    QString risultato;
    risultato.reserve(testo.size() * 3);
    for (const char32_t carattere : QStringView(testo).toUcs4()) {
        const int codice = VersoCodicePagina(carattere);
        risultato.append(QChar(u'0' + (codice >> 6)));
        risultato.append(QChar(u'0' + ((codice >> 3) & 7)));
        risultato.append(QChar(u'0' + (codice & 7)));
    }
    return risultato;
}

QString EstraiCampo(const QString& riga, int n, bool* ok) {
    QString campo;
    // A line without "800" has its fields separated by "000", every one of them: read on
    // "800", its first field would run to the end of the line with each "000" taken for
    // a NUL character. A line that cannot be read either way is damaged.
    const bool riuscito =
        n >= 1 && (riga.contains(SeparatoreCampi) ? EstraiConOtto(riga, n, campo)
                                                  : EstraiConZeri(riga, n, campo));
    if (!riuscito)
        campo.clear();
    if (ok)
        *ok = riuscito;
    return campo;
}

bool DecodificaConto(const QByteArray& contenuto, DatiConto& conto) {
    if (contenuto.size() > DimensioneMassimaConto)
        return false;
    const QList<QString> righe = Righe(contenuto);
    if (righe.size() < 2)
        return false;

    // Everything into locals first: a damaged file must not leave half an account behind.
    ContoLetto c;
    if (!CampoTesto(righe[0], 1, c.Cognome) || !CampoTesto(righe[0], 2, c.Nome) ||
        !Campo32(righe[0], 3, c.Saldo))
        return false;
    if (!CampoTesto(righe[1], 1, c.Creazione) || !CampoTesto(righe[1], 2, c.UltimaPartita) ||
        !CampoTesto(righe[1], 3, c.Codice))
        return false;
    if (righe.size() >= 3 && (!Campo16(righe[2], 1, c.Ore) || !Campo16(righe[2], 2, c.Minuti)))
        return false;
    if (righe.size() >= 4 && !Campo16(righe[3], 1, c.NonChiedere))
        return false;

    conto.Cognome = c.Cognome;
    conto.Nome = c.Nome;
    conto.Saldo = c.Saldo;
    conto.DataCreazione = c.Creazione;
    conto.DataUltimaPartita = c.UltimaPartita;
    conto.CodiceSegreto = c.Codice;
    conto.OreGioco = c.Ore;
    conto.MinutiGioco = c.Minuti;
    conto.NonChiedereCodice = c.NonChiedere;
    return true;
}

namespace {

// Opens the account for reading only if it is a regular file. A FIFO or a device named like
// an account would block the game in open() or read(): nothing but a regular file is
// opened, and the open itself cannot wait.
bool ApriFileRegolare(const QString& percorso, QFile& file) {
    if (!QFileInfo(percorso).isFile())
        return false;
#if defined(Q_OS_UNIX)
    // Swapped for a FIFO after the check, the file still opens at once, and fstat() on
    // what was opened decides.
    const int fd = ::open(QFile::encodeName(percorso).constData(),
                          O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0 ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
#else
    file.setFileName(percorso);
    return file.open(QIODevice::ReadOnly);
#endif
}

} // namespace

bool LeggiConto(const QString& nomeFile, DatiConto& conto) {
    QFile file;
    if (!ApriFileRegolare(PercorsoConto(nomeFile), file))
        return false;
    // One byte over the limit is enough to know the file is too big.
    const QByteArray contenuto = file.read(DimensioneMassimaConto + 1);
    DatiConto letto;
    if (file.error() != QFileDevice::NoError || !DecodificaConto(contenuto, letto))
        return false;
    letto.NomeFile = nomeFile;
    conto = letto;
    return true;
}

QByteArray ContenutoConto(const DatiConto& conto) {
    const QString separatore = SeparatoreCampi;
    const QString fineRiga = QStringLiteral("\r\n");
    const QString testo = CodificaOttale(conto.Cognome) + separatore + CodificaOttale(conto.Nome) +
                          separatore + CodificaOttale(QString::number(conto.Saldo)) + separatore +
                          fineRiga + CodificaOttale(conto.DataCreazione) + separatore +
                          CodificaOttale(conto.DataUltimaPartita) + separatore +
                          CodificaOttale(conto.CodiceSegreto) + separatore + fineRiga +
                          CodificaOttale(DueCifre(conto.OreGioco)) + separatore +
                          CodificaOttale(DueCifre(conto.MinutiGioco)) + separatore + fineRiga +
                          CodificaOttale(QString::number(conto.NonChiedereCodice)) + fineRiga;
    return testo.toLatin1();
}

bool SalvaConto(const DatiConto& conto) {
    const QByteArray contenuto = ContenutoConto(conto);
    bool scritto = false;
    {
        // The old file is replaced only by commit(), once the new one is complete; on any
        // failure the temporary file goes away with the QSaveFile. Unbuffered, because a
        // short write while QSaveFile flushes its buffer is dropped without an error, and the
        // cut file would then be committed over the old one.
        QSaveFile file(PercorsoConto(conto.NomeFile));
        scritto = contenuto.size() <= DimensioneMassimaConto &&
                  file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                  file.write(contenuto) == contenuto.size() && SuDisco(file) && file.commit();
    }
    if (!scritto)
        SegnalazioniCorrenti().Avviso(QCoreApplication::translate(
            "Banca", "Impossibile scrivere il file del Conto di Quadrivo."));
    return scritto;
}
