#pragma once
// The query of a request, decoded: '+' and percent escapes as a web form sends them, UTF-8
// text. Anything ambiguous is refused rather than guessed at.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

struct ParametriRichiesta {
    QHash<QString, QString> Valori;
    QString Errore; // empty when the query is sound

    bool Valido() const { return Errore.isEmpty(); }
    bool Contiene(const QString& chiave) const { return Valori.contains(chiave); }
    QString Valore(const QString& chiave) const { return Valori.value(chiave); }
};

// queryCodificata: the query as it came on the request line, still percent-encoded.
// Refused: a key given twice, a broken percent escape, bytes that are not UTF-8, control
// characters (CarattereDiControllo), and more than MassimoChiavi keys.
ParametriRichiesta LeggiParametri(const QByteArray& queryCodificata);

// C0 and C1 controls, DEL, and the bidirectional marks, embeddings, overrides and isolates.
bool CarattereDiControllo(char16_t c);

// A whole number in 32 bits written plainly: an optional '-' and decimal digits, nothing else.
std::optional<qint32> NumeroIntero(const QString& testo);
