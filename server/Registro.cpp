#include "Registro.h"

#include "ParametriRichiesta.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDateTime>
#include <QMutex>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr qsizetype MassimoPercorso = 120;
constexpr qsizetype MassimoInAttesa = 32 * 1024;

// The database threads write lines too.
QMutex& Serratura() {
    static QMutex serratura;
    return serratura;
}

QByteArray& RigheInAttesa() {
    static QByteArray righe = [] {
        QByteArray spazio;
        spazio.reserve(MassimoInAttesa + 1024);
        return spazio;
    }();
    return righe;
}

// At most MassimoPercorso characters, never a character cut in two; controls, bidirectional
// marks and bytes that are not UTF-8 become '?'.
void AggiungiPulito(QByteArray& riga, QByteArrayView testo) {
    // Most lines hold printable ASCII only, short enough: as they are.
    if (testo.size() <= MassimoPercorso &&
        std::all_of(testo.begin(), testo.end(), [](char c) { return c >= 0x20 && c < 0x7f; })) {
        riga += testo;
        return;
    }
    const QString decodificato = QString::fromUtf8(testo);
    QString pulito;
    pulito.reserve(qMin(decodificato.size(), MassimoPercorso) + 3);
    qsizetype caratteri = 0;
    for (qsizetype i = 0; i < decodificato.size(); ++i) {
        if (caratteri == MassimoPercorso) {
            pulito += QLatin1String("...");
            break;
        }
        const QChar c = decodificato[i];
        ++caratteri;
        if (c.isHighSurrogate() && i + 1 < decodificato.size() &&
            decodificato[i + 1].isLowSurrogate()) {
            pulito += c;
            pulito += decodificato[++i];
        } else if (c.isSurrogate() || c == QChar::ReplacementCharacter ||
                   CarattereDiControllo(c.unicode())) {
            pulito += QLatin1Char('?');
        } else {
            pulito += c;
        }
    }
    riga += pulito.toUtf8();
}

// Formatting the clock costs more than a request: once per second is enough.
const QByteArray& OraCorrente() {
    static qint64 secondo = -1;
    static QByteArray testo;
    const qint64 adesso = QDateTime::currentSecsSinceEpoch();
    if (adesso != secondo) {
        secondo = adesso;
        testo = QDateTime::fromSecsSinceEpoch(adesso, Qt::UTC).toString(Qt::ISODate).toLatin1();
    }
    return testo;
}

QByteArray TestoIndirizzo(const QHostAddress& indirizzo) {
    return indirizzo.isNull() ? QByteArray("-") : indirizzo.toString().toLatin1();
}

// The address written last, and how: the requests of one client come one after the other.
const QByteArray& IndirizzoCorrente(const QHostAddress& indirizzo) {
    static QHostAddress ultimo;
    static QByteArray testo = TestoIndirizzo(ultimo);
    if (indirizzo != ultimo) {
        ultimo = indirizzo;
        testo = TestoIndirizzo(indirizzo);
    }
    return testo;
}

// A number in decimal, without the temporary QByteArray::number makes.
void AggiungiNumero(QByteArray& riga, qint64 numero) {
    char cifre[24];
    char* fine = cifre + sizeof cifre;
    char* inizio = fine;
    quint64 resto = numero < 0 ? 0 - static_cast<quint64>(numero) : static_cast<quint64>(numero);
    do {
        *--inizio = static_cast<char>('0' + resto % 10);
        resto /= 10;
    } while (resto != 0);
    if (numero < 0)
        *--inizio = '-';
    riga.append(inizio, fine - inizio);
}

void AggiungiRiga(QByteArray& riga, const VoceRegistro& voce, QByteArrayView ora,
                  QByteArrayView peer) {
    riga += ora;
    riga += ' ';
    riga += peer;
    riga += ' ';
    AggiungiPulito(riga, voce.Metodo);
    riga += ' ';
    AggiungiPulito(riga, voce.Percorso);
    riga += ' ';
    AggiungiNumero(riga, voce.Stato);
    riga += ' ';
    AggiungiNumero(riga, voce.Byte);
    riga += "B ";
    AggiungiNumero(riga, voce.Microsecondi);
    riga += "us";
    if (!voce.Nota.isEmpty()) {
        riga += ' ';
        AggiungiPulito(riga, voce.Nota.toUtf8());
    }
    riga += '\n';
}

// Lines written by the HTTP thread gather while the event loop hands out the requests that
// arrived together and go out in one write before it waits again: a system call per request
// costs more than the request itself. Other threads write at once (they write seldom).
bool Raccolta() {
    static QAbstractEventDispatcher* agganciato = nullptr;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return false;
    if (!agganciato) {
        agganciato = QAbstractEventDispatcher::instance();
        if (!agganciato)
            return false;
        QObject::connect(agganciato, &QAbstractEventDispatcher::aboutToBlock, agganciato,
                         [] { SvuotaRegistro(); });
    }
    return true;
}

} // namespace

QByteArray RigaRegistro(const VoceRegistro& voce, const QByteArray& ora) {
    QByteArray riga;
    AggiungiRiga(riga, voce, ora, TestoIndirizzo(voce.Peer));
    riga.chop(1);
    return riga;
}

void ScriviRegistro(const VoceRegistro& voce) {
    // Whole lines only, so processes sharing the stream never interleave.
    QMutexLocker blocco(&Serratura());
    AggiungiRiga(RigheInAttesa(), voce, OraCorrente(), IndirizzoCorrente(voce.Peer));
    if (RigheInAttesa().size() >= MassimoInAttesa || !Raccolta()) {
        blocco.unlock();
        SvuotaRegistro();
    }
}

void ScriviNota(const QString& nota) {
    VoceRegistro voce;
    voce.Metodo = "-";
    voce.Percorso = "-";
    voce.Nota = nota;
    ScriviRegistro(voce);
}

void SvuotaRegistro() {
    QMutexLocker blocco(&Serratura());
    QByteArray& righe = RigheInAttesa();
    if (righe.isEmpty())
        return;
    std::fwrite(righe.constData(), 1, static_cast<size_t>(righe.size()), stderr);
    std::fflush(stderr);
    righe.truncate(0); // keeps its room for the next lines
}

void InstradaMessaggiQt() {
    qInstallMessageHandler(
        [](QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo) {
            const char* genere = tipo == QtDebugMsg      ? "debug"
                                 : tipo == QtInfoMsg     ? "info"
                                 : tipo == QtWarningMsg  ? "warning"
                                 : tipo == QtCriticalMsg ? "critical"
                                                         : "fatal";
            const QString categoria =
                contesto.category ? QString::fromLatin1(contesto.category) : QStringLiteral("qt");
            ScriviNota(QStringLiteral("%1 %2: %3").arg(categoria, QLatin1String(genere), testo));
            if (tipo == QtFatalMsg) {
                SvuotaRegistro();
                std::abort();
            }
        });
}
