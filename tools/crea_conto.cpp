// Writes one account with the game's own account code into the game's data folder
// ($XDG_DATA_HOME/Quadrivo/), for pictures and trials of the bank window:
//   crea_conto FILE COGNOME NOME SALDO [CODICE [APERTO_IL]]
// The account is opened today (or on APERTO_IL, dd/MM/yyyy), has never played, and asks for its
// secret code (CODICE, default 12345).

#include "bank/Conto.h"
#include "core/Cartella.h"

#include <QCoreApplication>
#include <QDate>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    bool ok = a.size() >= 5 && a.size() <= 7;
    const int32_t saldo = ok ? a[4].toInt(&ok) : 0;
    if (!ok) {
        std::fprintf(stderr, "uso: crea_conto FILE COGNOME NOME SALDO [CODICE [APERTO_IL]]\n");
        return 2;
    }
    DatiConto conto;
    conto.NomeFile = a[1];
    conto.Cognome = a[2];
    conto.Nome = a[3];
    conto.Saldo = saldo;
    conto.DataCreazione = a.value(6, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    conto.DataUltimaPartita = conto.DataCreazione;
    conto.CodiceSegreto = a.value(5, QStringLiteral("12345"));
    return SalvaConto(conto) ? 0 : 1;
}
