#pragma once
// One line per request on standard error: time, peer, method, path, status, bytes sent,
// microseconds spent, and what happened. The query is not written (it holds player names);
// the path and the note are cut short on a character boundary and stripped of controls and
// bidirectional marks, so a request cannot forge lines or turn one round on screen.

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

// Queues the line: from the HTTP thread it reaches standard error before the event loop
// waits again, from any other thread at once.
void ScriviRegistro(const VoceRegistro& voce);
// A line of its own for what happened outside a request (the database lost and found again,
// a message of Qt's): the request's fields are "-".
void ScriviNota(const QString& nota);
// Qt's own warnings go through ScriviNota, in the same line format as everything else.
void InstradaMessaggiQt();
// Writes out the lines still queued (on the way out of the program).
void SvuotaRegistro();

// The line as written, without its line feed; exposed for the tests.
QByteArray RigaRegistro(const VoceRegistro& voce, const QByteArray& ora);
