#include "Registro.h"

#include <QDateTime>
#include <cstdio>

namespace {

constexpr qsizetype MassimoPercorso = 120;

QByteArray Pulito(QByteArrayView testo) {
    QByteArray pulito = testo.first(qMin(testo.size(), MassimoPercorso)).toByteArray();
    for (char& c : pulito) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7f)
            c = '?';
    }
    if (testo.size() > MassimoPercorso)
        pulito += "...";
    return pulito;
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
    riga += voce.Peer.toString().toLatin1();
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
    QByteArray riga = RigaRegistro(voce, OraCorrente());
    riga += '\n';
    // One write per line: lines of concurrent processes sharing the stream do not interleave.
    std::fwrite(riga.constData(), 1, static_cast<size_t>(riga.size()), stderr);
}
