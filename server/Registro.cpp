#include "Registro.h"

#include "ParametriRichiesta.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMutex>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr qsizetype MassimoPercorso = 120;
constexpr qsizetype MassimoInAttesa = 32 * 1024;

bool SvuotamentoPrevisto = false;

// The database threads write lines too.
QMutex& Serratura() {
    static QMutex serratura;
    return serratura;
}

QByteArray& RigheInAttesa() {
    static QByteArray righe;
    return righe;
}

// At most MassimoPercorso characters, never a character cut in two; controls, bidirectional
// marks and bytes that are not UTF-8 become '?'.
QByteArray Pulito(QByteArrayView testo) {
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
    return pulito.toUtf8();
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

} // namespace

QByteArray RigaRegistro(const VoceRegistro& voce, const QByteArray& ora) {
    QByteArray riga;
    riga.reserve(160);
    riga += ora;
    riga += ' ';
    riga += voce.Peer.isNull() ? QByteArray("-") : voce.Peer.toString().toLatin1();
    riga += ' ';
    riga += Pulito(voce.Metodo);
    riga += ' ';
    riga += Pulito(voce.Percorso);
    riga += ' ';
    riga += QByteArray::number(voce.Stato);
    riga += ' ';
    riga += QByteArray::number(voce.Byte);
    riga += "B ";
    riga += QByteArray::number(voce.Microsecondi);
    riga += "us";
    if (!voce.Nota.isEmpty()) {
        riga += ' ';
        riga += Pulito(voce.Nota.toUtf8());
    }
    return riga;
}

void ScriviRegistro(const VoceRegistro& voce) {
    // Lines gather while the event loop hands out the requests that arrived together and go
    // out in one write on its next pass: a system call per request costs more than the
    // request itself. Whole lines only, so processes sharing the stream never interleave.
    QMutexLocker blocco(&Serratura());
    RigheInAttesa() += RigaRegistro(voce, OraCorrente());
    RigheInAttesa() += '\n';
    if (RigheInAttesa().size() >= MassimoInAttesa) {
        blocco.unlock();
        SvuotaRegistro();
    } else if (!SvuotamentoPrevisto && QCoreApplication::instance()) {
        SvuotamentoPrevisto = true;
        QTimer::singleShot(0, QCoreApplication::instance(), [] { SvuotaRegistro(); });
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
    SvuotamentoPrevisto = false;
    QByteArray& righe = RigheInAttesa();
    if (righe.isEmpty())
        return;
    std::fwrite(righe.constData(), 1, static_cast<size_t>(righe.size()), stderr);
    std::fflush(stderr);
    righe.clear();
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
