#pragma once
// What one client address may do: submissions at a rate with a burst, and a number of
// distinct names a day. IPv6 clients are counted by their /64 network, which one machine
// usually holds whole.

#include <QHash>
#include <QHostAddress>
#include <QSet>
#include <QString>

// The key under which an address is counted: IPv4 as it is (also when mapped into IPv6),
// IPv6 cut to its first 64 bits.
QString ChiaveIndirizzo(const QHostAddress& indirizzo);

class LimitiIndirizzi {
  public:
    // alMinuto 0: no rate; nomiAlGiorno 0: no cap.
    LimitiIndirizzi(int alMinuto, int raffica, int nomiAlGiorno)
        : AlMinuto(alMinuto), Raffica(raffica), NomiAlGiorno(nomiAlGiorno) {}

    // One more submission from the address at oraMs (a monotonic clock): false beyond the rate.
    bool InvioConcesso(const QString& chiave, qint64 oraMs);
    // A name submitted from the address on day `giorno`: false when it would be one distinct
    // name too many for that day. A name already sent that day is always allowed again.
    bool NomeConcesso(const QString& chiave, const QString& nome, qint64 giorno);

  private:
    struct Stato {
        double Gettoni = 0;
        qint64 UltimoMs = 0;
        bool Nuovo = true;
        qint64 Giorno = -1;
        QSet<QString> Nomi;
    };
    Stato& Di(const QString& chiave);

    int AlMinuto, Raffica, NomiAlGiorno;
    QHash<QString, Stato> Stati;
};
