// Seeded random bytes against the account reader: whatever the file holds, reading never
// crashes, never leaves half an account, and whatever it accepts writes back the same.

#include "IstantaneaConto.h"
#include "OracoloConto.h"
#include "Windows1252.h"
#include "bank/Conto.h"
#include "core/Cartella.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <cstdint>

namespace {

constexpr int Giri = 30000;
// The octal digits, the separator's 8 and the line ends, so that inputs get past line 1.
const QByteArray AlfabetoConto = "012345670123456701234567888\r\n\n-";

// Characters the code page holds, so that what is written reads back the same.
QString TestoCasuale(QRandomGenerator& caso) {
    static const QString codici = OgniCodice1252();
    QString testo;
    const int lunghezza = caso.bounded(12);
    for (int i = 0; i < lunghezza; ++i)
        testo.append(codici.at(caso.bounded(codici.size())));
    return testo;
}

int16_t Int16Casuale(QRandomGenerator& caso) {
    return static_cast<int16_t>(caso.bounded(-32768, 32768));
}

// A random account, and its well-formed file.
QByteArray ContoCasuale(QRandomGenerator& caso, DatiConto& c) {
    c.Cognome = TestoCasuale(caso);
    c.Nome = TestoCasuale(caso);
    c.Saldo = static_cast<int32_t>(caso.generate());
    c.DataCreazione = TestoCasuale(caso);
    c.DataUltimaPartita = TestoCasuale(caso);
    c.CodiceSegreto = TestoCasuale(caso);
    c.OreGioco = Int16Casuale(caso);
    c.MinutiGioco = Int16Casuale(caso);
    c.NonChiedereCodice = Int16Casuale(caso);
    return ContenutoConto(c);
}

QByteArray Guasta(QByteArray dati, QRandomGenerator& caso) {
    const int guasti = 1 + caso.bounded(4);
    for (int g = 0; g < guasti; ++g) {
        const qsizetype dove = dati.isEmpty() ? 0 : caso.bounded(dati.size());
        const char byte = caso.bounded(2) ? AlfabetoConto.at(caso.bounded(AlfabetoConto.size()))
                                          : static_cast<char>(caso.bounded(256));
        switch (caso.bounded(5)) {
        case 0:
            if (!dati.isEmpty())
                dati[dove] = byte;
            break;
        case 1:
            dati.insert(dove, byte);
            break;
        case 2:
            dati.remove(dove, 1 + caso.bounded(6));
            break;
        case 3:
            dati.truncate(dove);
            break;
        default:
            dati.insert(dove, dati.mid(caso.bounded(dati.size() + 1), caso.bounded(12)));
            break;
        }
    }
    return dati;
}

QByteArray Casuali(QRandomGenerator& caso, const QByteArray& alfabeto) {
    QByteArray dati(caso.bounded(400), '\0');
    for (char& byte : dati)
        byte = alfabeto.isEmpty() ? static_cast<char>(caso.bounded(256))
                                  : alfabeto.at(caso.bounded(alfabeto.size()));
    return dati;
}

} // namespace

class TestContoCasuale : public QObject {
    Q_OBJECT

  private slots:
    void datiCasuali() {
        QTemporaryDir cartella;
        QVERIFY(cartella.isValid());
        ImpostaPercorsoProgramma(cartella.path());
        QRandomGenerator caso(19062011);
        QElapsedTimer cronometro;
        cronometro.start();
        int guastiLetti = 0;

        for (int giro = 0; giro < Giri; ++giro) {
            QByteArray dati;
            switch (giro % 4) {
            case 0:
                dati = Casuali(caso, {});
                break;
            case 1:
                dati = Casuali(caso, AlfabetoConto);
                break;
            case 2: {
                // A freshly written account must read back as it was.
                DatiConto conto;
                dati = ContoCasuale(caso, conto);
                DatiConto letto = ContoSentinella().Conto();
                QVERIFY2(DecodificaConto(dati, letto), dati.constData());
                letto.NomeFile = conto.NomeFile;
                QVERIFY2(IstantaneaConto::Di(letto) == IstantaneaConto::Di(conto),
                         dati.constData());
                break;
            }
            default: {
                DatiConto conto;
                dati = Guasta(ContoCasuale(caso, conto), caso);
                break;
            }
            }
            // One input in fifty also goes through a real file.
            const QString errore = ControllaConto(dati, giro % 50 == 0);
            if (!errore.isEmpty())
                QFAIL(qPrintable(QStringLiteral("giro %1: %2; dati in esadecimale: %3")
                                     .arg(giro)
                                     .arg(errore, QString::fromLatin1(dati.toHex()))));
            DatiConto letto;
            if (giro % 4 == 3 && DecodificaConto(dati, letto))
                ++guastiLetti;
        }
        // Some damaged accounts must still read, or the loop never gets past the checks.
        QVERIFY(guastiLetti > Giri / 4 / 100);
        qInfo("%d input, %d conti guasti ancora leggibili, %lld ms", Giri, guastiLetti,
              static_cast<long long>(cronometro.elapsed()));
        ImpostaPercorsoProgramma(QString());
    }
};

QTEST_GUILESS_MAIN(TestContoCasuale)
#include "test_conto_casuale.moc"
