#pragma once
// What a handler answers: the HTTP status, the plain-text body, and a note for the log.

#include <QByteArray>
#include <QString>
#include <array>

struct Risposta {
    int Stato = 200;
    QByteArray Corpo;
    QString Nota;
    // The whole answer as it goes out, head and body, when it is kept ready (a board's list):
    // [0] keeps the connection open, [1] closes it. Empty: written from the fields above.
    std::array<QByteArray, 2> Intera;

    static Risposta Errore(int stato, const QString& motivo) {
        Risposta risposta;
        risposta.Stato = stato;
        risposta.Corpo = motivo.toUtf8() + '\n';
        risposta.Nota = motivo;
        return risposta;
    }
};
