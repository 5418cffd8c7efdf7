#pragma once
// A notification as the game reads it: records "number|body|", a long text cut into bodies
// ending in "<segue>", the last one in "<end>", line breaks written "<br>".

#include <QByteArray>
#include <QString>

// Characters of text in one record's body, before its "<segue>" or "<end>".
constexpr int LunghezzaRecord = 200;

// Every record carries the notification's number, so the number the game keeps after the
// "<end>" record is the one it sends back as msg_id. A "<br>" is never cut in two (the
// game turns it into a line break record by record), nor is a character outside the BMP.
QByteArray FormaRecord(qint32 numero, const QString& testo, int lunghezza = LunghezzaRecord);

// Why a text cannot be stored as a notification, or empty when it can: the bar would end
// its record early in the game.
QString DifettoTestoNotifica(const QString& testo);
