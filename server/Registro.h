#pragma once
// One line per request on standard error: time, peer, method, path, status, bytes sent,
// microseconds spent, and what happened. The query is not written (it holds player names);
// the path is cut short and stripped of control bytes so a request cannot forge lines.

#include <QByteArray>
#include <QHostAddress>
#include <QString>

struct VoceRegistro {
    QHostAddress Peer;
    QByteArray Metodo;
    QByteArray Percorso;
    int Stato = 0;
    qsizetype Byte = 0;
    qint64 Microsecondi = 0;
    QString Nota;
};

void ScriviRegistro(const VoceRegistro& voce);

// The line as written, without its line feed; exposed for the tests.
QByteArray RigaRegistro(const VoceRegistro& voce, const QByteArray& ora);
