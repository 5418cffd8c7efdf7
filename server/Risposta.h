#pragma once
// What a handler answers: the HTTP status, the plain-text body, and a note for the log.

#include <QByteArray>
#include <QString>

struct Risposta {
    int Stato = 200;
    QByteArray Corpo;
    QString Nota;

    static Risposta Errore(int stato, const QString& motivo) {
        return {stato, motivo.toUtf8() + '\n', motivo};
    }
};
