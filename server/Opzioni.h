#pragma once
// The command line of quadrivo-server.

#include "Limiti.h"

#include <QHostAddress>
#include <QString>
#include <QStringList>

struct OpzioniServer {
    QHostAddress Indirizzo{QHostAddress::LocalHost};
    quint16 Porta = 8740;
    QString Database; // an SQLite path ending in .sqlite, or postgresql://user@host:port/dbname
    // An SQLite file that does not exist is created only for the default path or with this.
    bool Crea = false;
    LimitiServer Limiti;
    // A reverse proxy on this address: its connections are not capped, and submissions are
    // counted by the client address in its X-Forwarded-For.
    QHostAddress Proxy;
    // Set when the program only stores a notification and exits.
    bool AggiungiNotifica = false;
    QString TestoNotifica;
    QString GiocoNotifica;
    QString VersioneNotifica; // empty: every version of the game
};

// Parses the arguments. --help and --version print and exit as QCommandLineParser does; any
// other mistake leaves a message in *errore and returns false.
bool LeggiOpzioni(const QStringList& argomenti, OpzioniServer& opzioni, QString* errore);

// The SQLite file used when --database is not given, in the server's data folder.
QString DatabasePredefinito();
