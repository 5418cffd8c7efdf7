#pragma once
// A data folder of its own for a test of the bank window, accounts written into it by the
// real account writer, and the bank's remembered state and chance at their start-up values.

#include "bank/Conto.h"
#include "bank/frmBank.h"
#include "core/Cartella.h"
#include "core/Sorte.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

struct ContoDiProva {
    QString NomeFile;
    QString Cognome = QStringLiteral("Rossi");
    QString Nome = QStringLiteral("Mario");
    int32_t Saldo = 1000;
    QString Codice = QStringLiteral("12345");
    int16_t Ore = 0, Minuti = 0, NonChiedere = 0;
    QString Creazione = QStringLiteral("10/05/2015");
    QString Ultima = QStringLiteral("02/03/2024");
};

class CartellaBanca {
  public:
    CartellaBanca() {
        if (!Cartella.isValid())
            qFatal("no temporary folder");
        ImpostaPercorsoProgramma(Cartella.path());
    }
    ~CartellaBanca() { ImpostaPercorsoProgramma(QString()); }
    CartellaBanca(const CartellaBanca&) = delete;
    CartellaBanca& operator=(const CartellaBanca&) = delete;

    QString Percorso(const QString& nomeFile) const { return Cartella.filePath(nomeFile); }

    // Writes the account with SalvaConto.
    void Scrivi(const ContoDiProva& c) const {
        DatiConto conto;
        conto.NomeFile = c.NomeFile;
        conto.Cognome = c.Cognome;
        conto.Nome = c.Nome;
        conto.Saldo = c.Saldo;
        conto.DataCreazione = c.Creazione;
        conto.DataUltimaPartita = c.Ultima;
        conto.CodiceSegreto = c.Codice;
        conto.OreGioco = c.Ore;
        conto.MinutiGioco = c.Minuti;
        conto.NonChiedereCodice = c.NonChiedere;
        if (!SalvaConto(conto))
            qFatal("the test account could not be written");
    }
    void Scrivi(std::initializer_list<ContoDiProva> conti) const {
        for (const ContoDiProva& c : conti)
            Scrivi(c);
    }
    // A file of any contents, by its full name.
    void File(const QString& nome, const QByteArray& contenuto) const {
        QFile f(Percorso(nome));
        if (!f.open(QIODevice::WriteOnly) || f.write(contenuto) != contenuto.size())
            qFatal("the test file could not be written");
    }

    QTemporaryDir Cartella;
    // What the bank remembers between showings, and the run's chance and clock.
    StatoBanca Stato;
    Sorte Caso;
};

// The bank window loaded and shown (offscreen), active, on the folder's state and chance.
inline std::unique_ptr<frmBank> BancaAperta(CartellaBanca& c) {
    auto b = std::make_unique<frmBank>(c.Caso, c.Stato);
    b->show();
    b->activateWindow();
    if (!QTest::qWaitForWindowExposed(b.get()))
        qWarning("the bank window was not exposed");
    return b;
}

// Runs azione from the event loop, once the caller is waiting in a panel.
inline void Poi(std::function<void()> azione) {
    QTimer::singleShot(0, std::move(azione));
}

inline QStringList RigheConto(const frmBank& b) {
    QStringList righe;
    for (int i = 0; i < b.Conto->count(); ++i)
        righe << b.Conto->item(i)->text();
    return righe;
}
