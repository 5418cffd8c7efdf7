// The table's sounds: which event plays which sound from which side, the switch and the
// volume, the files the build synthesizes, and silence without a sound device.

#include "SuoniRegistrati.h"
#include "table/SintesiSuoni.h"
#include "table/UscitaSuoniQt.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

namespace {

EventoGioco Evento(TipoEvento tipo, int posto = 0, CodiceAzione azione = CodiceAzione::Nessuna,
                   int64_t importo = 0) {
    EventoGioco e{.Tipo = tipo};
    e.Posto = static_cast<int8_t>(posto);
    e.Azione = azione;
    e.Importo = importo;
    return e;
}

// The samples of one channel of a 16-bit stereo WAV, summed as magnitudes.
double Energia(const std::vector<uint8_t>& wav, int canale) {
    // Walks one channel's samples: the first sample of the chosen channel sits right after the
    // 44-byte canonical header, and each stereo frame is 4 bytes (two 16-bit samples), so channel
    // 1 reads bytes 46–47, then 50–51 and so on; `i + 1 < size` stops before a trailing half
    // sample.
    double somma = 0;
    // Each sample is rebuilt little-endian and cast to int16_t so negative samples count by their
    // magnitude rather than as large positive values.
    for (size_t i = 44 + static_cast<size_t>(canale) * 2; i + 1 < wav.size(); i += 4)
        somma += std::abs(static_cast<int16_t>(wav[i] | (wav[i + 1] << 8)));
    return somma;
}

// Reads a little-endian 32-bit field of a WAV header, e.g. bytes 44 AC 00 00 give 44100.
uint32_t Parola32(const std::vector<uint8_t>& b, size_t da) {
    // The top byte is widened to uint32_t before its shift, so a byte of 128 or more does not
    // shift into the sign bit of a promoted int.
    return b[da] | (b[da + 1] << 8) | (b[da + 2] << 16) | (static_cast<uint32_t>(b[da + 3]) << 24);
}

} // namespace

// These enums travel through QTest data columns and QFETCH, which need them registered as
// metatypes.
Q_DECLARE_METATYPE(TipoEvento)
Q_DECLARE_METATYPE(CodiceAzione)
Q_DECLARE_METATYPE(Suono)
Q_DECLARE_METATYPE(Lato)

class TestSuoni : public QObject {
    Q_OBJECT
  private slots:
    // One row per event: the seat number picks the side (1 Centro, 2 Sinistra, 3 Alto, 4 Destra)
    // and the action picks the sound.
    void eventi_data() {
        QTest::addColumn<TipoEvento>("tipo");
        QTest::addColumn<int>("posto");
        QTest::addColumn<CodiceAzione>("azione");
        QTest::addColumn<qint64>("importo");
        // An empty expectation means the event must leave the register untouched.
        QTest::addColumn<QString>("atteso"); // empty: no sound
        using T = TipoEvento;
        using A = CodiceAzione;
        QTest::newRow("carta all'umano")
            << T::CartaDistribuita << 1 << A::Nessuna << 0LL << "Carta Centro";
        QTest::newRow("carta a sinistra")
            << T::CartaDistribuita << 2 << A::Nessuna << 0LL << "Carta Sinistra";
        QTest::newRow("carta in alto")
            << T::CartaDistribuita << 3 << A::Nessuna << 0LL << "Carta Alto";
        QTest::newRow("carta a destra")
            << T::CartaDistribuita << 4 << A::Nessuna << 0LL << "Carta Destra";
        QTest::newRow("buio") << T::Azione << 2 << A::Buio << 20LL << "Fiche Sinistra";
        QTest::newRow("controbuio") << T::Azione << 3 << A::Controbuio << 40LL << "Fiche Alto";
        QTest::newRow("apro") << T::Azione << 4 << A::Apro << 50LL << "Fiche Destra";
        QTest::newRow("rilancio in apertura")
            << T::Azione << 1 << A::RilancioInApertura << 80LL << "Fiche Centro";
        QTest::newRow("accetto in apertura")
            << T::Azione << 2 << A::AccettoInApertura << 50LL << "Fiche Sinistra";
        QTest::newRow("accetto") << T::Azione << 2 << A::Accetto << 50LL << "Fiche Sinistra";
        QTest::newRow("rilancio") << T::Azione << 3 << A::Rilancio << 90LL << "Fiche Alto";
        QTest::newRow("scommetto") << T::Azione << 4 << A::Scommetto << 30LL << "Fiche Destra";
        QTest::newRow("accetto la scommessa")
            << T::Azione << 1 << A::AccettoLaScommessa << 30LL << "Fiche Centro";
        QTest::newRow("rilancio la scommessa")
            << T::Azione << 2 << A::RilancioLaScommessa << 60LL << "Fiche Sinistra";
        QTest::newRow("passo") << T::Azione << 3 << A::Passo << 0LL << "Bussata Alto";
        QTest::newRow("parola") << T::Azione << 4 << A::Parola << 0LL << "Bussata Destra";
        QTest::newRow("servito") << T::Azione << 2 << A::Servito << 0LL << "Bussata Sinistra";
        QTest::newRow("rinuncio") << T::Azione << 2 << A::Rinuncio << 0LL << "Rinuncia Sinistra";
        QTest::newRow("passo dopo la scommessa")
            << T::Azione << 4 << A::PassoDopoLaScommessa << 0LL << "Rinuncia Destra";
        QTest::newRow("cambio") << T::Azione << 3 << A::Cambio << 0LL << "Cambio Alto";
        // Looking at one's cards and confirming make no sound.
        QTest::newRow("vedo le carte") << T::Azione << 1 << A::VedoLeCarte << 0LL << "";
        QTest::newRow("confermo") << T::Azione << 1 << A::Confermo << 0LL << "";
        QTest::newRow("piatto al posto 4")
            << T::PiattoIncassato << 4 << A::Nessuna << 0LL << "Piatto Destra";
        QTest::newRow("piatto all'umano")
            << T::PiattoIncassato << 1 << A::Nessuna << 0LL << "Piatto Centro";
        // A split pot has no seat (0) and still sounds in the centre.
        QTest::newRow("piatto diviso")
            << T::PiattoDiviso << 0 << A::Nessuna << 300LL << "Piatto Centro";
        QTest::newRow("turno dell'umano") << T::Turno << 1 << A::Nessuna << 0LL << "Turno Centro";
        // Only the human's turn is announced; a computer seat's turn is silent.
        QTest::newRow("turno di un computer") << T::Turno << 2 << A::Nessuna << 0LL << "";
        // For a finished game the sign of the amount decides: positive wins, negative loses, zero
        // makes no sound.
        QTest::newRow("partita vinta")
            << T::PartitaFinita << 0 << A::Nessuna << 1LL << "Vittoria Centro";
        QTest::newRow("partita persa")
            << T::PartitaFinita << 0 << A::Nessuna << -1LL << "Sconfitta Centro";
        QTest::newRow("partita pari") << T::PartitaFinita << 0 << A::Nessuna << 0LL << "";
        QTest::newRow("piatto vinto, annunciato")
            << T::PiattoVinto << 3 << A::Nessuna << 200LL << "";
        QTest::newRow("soldi cambiati") << T::SoldiCambiati << 2 << A::Nessuna << 900LL << "";
    }
    void eventi() {
        QFETCH(TipoEvento, tipo);
        QFETCH(int, posto);
        QFETCH(CodiceAzione, azione);
        QFETCH(qint64, importo);
        QFETCH(QString, atteso);
        SuoniRegistrati uscita;
        SuoniTavolo suoni(uscita);
        suoni.Evento(Evento(tipo, posto, azione, importo));
        // The whole register is compared, so a row passes only with exactly one sound or exactly
        // none.
        QCOMPARE(uscita.Registro, atteso.isEmpty() ? QStringList() : QStringList{atteso});
    }

    // The ante goes in seat by seat: one handful of chips when the pot first grows in a hand,
    // none for the other seats' shares, none for the pot's later changes.
    void invito() {
        // One SuoniTavolo lives across both hands, so whatever it remembers about the pot must be
        // reset by ManoIniziata.
        SuoniRegistrati uscita;
        SuoniTavolo suoni(uscita);
        // Each hand grows the pot three times before the deal and again after it, then empties it;
        // of all this, only the first growth (to 10) may sound.
        for (int mano = 1; mano <= 2; ++mano) {
            suoni.Evento({.Tipo = TipoEvento::ManoIniziata, .Numero = mano});
            suoni.Evento(Evento(TipoEvento::PiattoCambiato, 0, CodiceAzione::Nessuna, 10));
            suoni.Evento(Evento(TipoEvento::PiattoCambiato, 0, CodiceAzione::Nessuna, 20));
            suoni.Evento(Evento(TipoEvento::PiattoCambiato, 0, CodiceAzione::Nessuna, 30));
            suoni.Evento({.Tipo = TipoEvento::DistribuzioneIniziata});
            suoni.Evento(Evento(TipoEvento::PiattoCambiato, 0, CodiceAzione::Nessuna, 80));
            suoni.Evento(Evento(TipoEvento::PiattoCambiato, 0, CodiceAzione::Nessuna, 0));
        }
        // One handful per hand, both heard in the centre.
        QCOMPARE(uscita.Registro, (QStringList{"Fiche Centro", "Fiche Centro"}));

        // A hand whose first money is a blind: the blind's own chips, no ante besides.
        uscita.Registro.clear();
        // Here the blind's Azione event comes before the pot's first growth; the later
        // PiattoCambiato to 20 adds no ante sound.
        suoni.Evento({.Tipo = TipoEvento::ManoIniziata, .Numero = 3});
        suoni.Evento(Evento(TipoEvento::Azione, 2, CodiceAzione::Buio, 20));
        suoni.Evento(Evento(TipoEvento::PiattoCambiato, 0, CodiceAzione::Nessuna, 20));
        QCOMPARE(uscita.Registro, QStringList{"Fiche Sinistra"});
    }

    // Switched off, or at volume 0, nothing reaches the output.
    void silenzio_data() {
        // Both switches are set before any event, since the test checks them only through what
        // reaches the output.
        QTest::addColumn<bool>("attivi");
        QTest::addColumn<int>("volume");
        QTest::addColumn<bool>("suona");
        QTest::newRow("spenti") << false << 70 << false;
        QTest::newRow("volume zero") << true << 0 << false;
        QTest::newRow("volume uno") << true << 1 << true;
        QTest::newRow("accesi") << true << 70 << true;
    }
    // Two events that would each sound once: the human's card and the human's turn.
    void silenzio() {
        QFETCH(bool, attivi);
        QFETCH(int, volume);
        QFETCH(bool, suona);
        SuoniRegistrati uscita;
        SuoniTavolo suoni(uscita);
        suoni.Attivi = attivi;
        suoni.Volume = volume;
        suoni.Evento(Evento(TipoEvento::CartaDistribuita, 1));
        suoni.Evento(Evento(TipoEvento::Turno, 1));
        // With sound on, both events must reach the output (2 entries); otherwise neither.
        QCOMPARE(uscita.Registro.size(), suona ? 2 : 0);
    }

    // The slider's steps are heard evenly: the amplitude goes with the square of the setting.
    void volume_data() {
        // The expected amplitude is (volume / 100) squared: 70 gives 0.49, 50 gives 0.25, 1 gives
        // 0.0001.
        QTest::addColumn<int>("volume");
        QTest::addColumn<double>("ampiezza");
        QTest::newRow("pieno") << 100 << 1.0;
        QTest::newRow("predefinito") << 70 << 0.49;
        QTest::newRow("metà") << 50 << 0.25;
        QTest::newRow("minimo") << 1 << 0.0001;
    }
    void volume() {
        QFETCH(int, volume);
        QFETCH(double, ampiezza);
        SuoniRegistrati uscita;
        SuoniTavolo suoni(uscita);
        suoni.Volume = volume;
        // A pot taken by seat 2 is one sound, so exactly one volume is recorded.
        suoni.Evento(Evento(TipoEvento::PiattoIncassato, 2));
        QCOMPARE(uscita.Volumi.size(), 1);
        // Compared within 1e-9 rather than exactly, so floating-point rounding in the squaring
        // cannot fail the row.
        QVERIFY2(std::abs(uscita.Volumi[0] - ampiezza) < 1e-9,
                 qPrintable(QString::number(uscita.Volumi[0])));
    }

    // Every file of the build, byte for byte: the synthesis is deterministic, and the game
    // carries what the synthesis makes.
    void file_data() {
        // Each row name is the file the build ships for that sound and side; the turn, victory and
        // defeat sounds have only a centre version.
        QTest::addColumn<Suono>("suono");
        QTest::addColumn<Lato>("lato");
        // The expected value is compared with a hash prefix, so any change to the synthesis
        // changes it and fails the row.
        QTest::addColumn<QString>("impronta"); // SHA-256, first 16 hex digits
        QTest::newRow("carta-centro.wav") << Suono::Carta << Lato::Centro << "b65a66e897298359";
        QTest::newRow("carta-sinistra.wav") << Suono::Carta << Lato::Sinistra << "f79b3aa3f95190ed";
        QTest::newRow("carta-alto.wav") << Suono::Carta << Lato::Alto << "60ca2023f72e45e0";
        QTest::newRow("carta-destra.wav") << Suono::Carta << Lato::Destra << "db7844aa4800bace";
        QTest::newRow("cambio-centro.wav") << Suono::Cambio << Lato::Centro << "69829ac00097ad4b";
        QTest::newRow("cambio-sinistra.wav")
            << Suono::Cambio << Lato::Sinistra << "0b577afa826f8fdc";
        QTest::newRow("cambio-alto.wav") << Suono::Cambio << Lato::Alto << "bbbb6addb948fa80";
        QTest::newRow("cambio-destra.wav") << Suono::Cambio << Lato::Destra << "ac4e593adb8b8871";
        QTest::newRow("fiche-centro.wav") << Suono::Fiche << Lato::Centro << "6544524154dfd8b4";
        QTest::newRow("fiche-sinistra.wav") << Suono::Fiche << Lato::Sinistra << "18980d864a20b277";
        QTest::newRow("fiche-alto.wav") << Suono::Fiche << Lato::Alto << "65ee59b5dd671227";
        QTest::newRow("fiche-destra.wav") << Suono::Fiche << Lato::Destra << "06aaf68e29c8ed32";
        QTest::newRow("bussata-centro.wav") << Suono::Bussata << Lato::Centro << "c542aa6fe0a4881d";
        QTest::newRow("bussata-sinistra.wav")
            << Suono::Bussata << Lato::Sinistra << "9b33553cbcb5b5a9";
        QTest::newRow("bussata-alto.wav") << Suono::Bussata << Lato::Alto << "7173338ca46369c3";
        QTest::newRow("bussata-destra.wav") << Suono::Bussata << Lato::Destra << "831aebb57ab59c7f";
        QTest::newRow("rinuncia-centro.wav")
            << Suono::Rinuncia << Lato::Centro << "ec7e93441ac66e19";
        QTest::newRow("rinuncia-sinistra.wav")
            << Suono::Rinuncia << Lato::Sinistra << "dddf460320635502";
        QTest::newRow("rinuncia-alto.wav") << Suono::Rinuncia << Lato::Alto << "fc808c4775f8e7ae";
        QTest::newRow("rinuncia-destra.wav")
            << Suono::Rinuncia << Lato::Destra << "71262d80b54fa280";
        QTest::newRow("piatto-centro.wav") << Suono::Piatto << Lato::Centro << "1d2e11b39b75badc";
        QTest::newRow("piatto-sinistra.wav")
            << Suono::Piatto << Lato::Sinistra << "76c721adae6c49d2";
        QTest::newRow("piatto-alto.wav") << Suono::Piatto << Lato::Alto << "d909ae8a56a21ac7";
        QTest::newRow("piatto-destra.wav") << Suono::Piatto << Lato::Destra << "185a66c475b59511";
        QTest::newRow("turno.wav") << Suono::Turno << Lato::Centro << "03d22014d71c1106";
        QTest::newRow("vittoria.wav") << Suono::Vittoria << Lato::Centro << "54a80f38af2632b7";
        QTest::newRow("sconfitta.wav") << Suono::Sconfitta << Lato::Centro << "09d593c66b99faa2";
    }
    void file() {
        QFETCH(Suono, suono);
        QFETCH(Lato, lato);
        QFETCH(QString, impronta);
        // The sound is made again here, and the hash proves that each call gives the same bytes.
        const std::vector<uint8_t> wav = SintetizzaSuono(suono, lato);
        const QByteArray dati(reinterpret_cast<const char*>(wav.data()),
                              static_cast<qsizetype>(wav.size()));
        QCOMPARE(QString::fromLatin1(
                     QCryptographicHash::hash(dati, QCryptographicHash::Sha256).toHex().left(16)),
                 impronta);
        // The shipped copy is looked up in the Qt resources under the name NomeFileSuono gives,
        // and must equal the fresh synthesis byte for byte.
        QFile incluso(QStringLiteral(":/suoni/") +
                      QString::fromStdString(NomeFileSuono(suono, lato)));
        QVERIFY(incluso.open(QIODevice::ReadOnly));
        QCOMPARE(incluso.readAll(), dati);

        // A 16-bit stereo PCM file at 44.1 kHz, its sizes in agreement, short and not silent.
        QCOMPARE(dati.left(4), QByteArray("RIFF"));
        // Canonical WAV header fields: offset 4 holds the RIFF size (file minus 8), 22 the channel
        // count, 24 the sample rate and 40 the data size (file minus the 44-byte header).
        QCOMPARE(Parola32(wav, 4), static_cast<uint32_t>(wav.size() - 8));
        QCOMPARE(Parola32(wav, 24), 44100u);
        QCOMPARE(wav[22], uint8_t{2});
        QCOMPARE(Parola32(wav, 40), static_cast<uint32_t>(wav.size() - 44));
        // Under 1.2 seconds: 44100 frames a second at 4 bytes a frame is 211680 bytes, so the
        // limit is 44 + 254016 bytes.
        QVERIFY(wav.size() < 44 + 44100 * 4 * 1.2);
        // The left channel must carry some signal; a file of zeros would pass every size check.
        QVERIFY(Energia(wav, 0) > 0);
        // The last sample is silence: no click at the end.
        QCOMPARE(Parola32(wav, wav.size() - 4), 0u);
    }

    // A seat's sounds lean to its side; the seat across the table is in the middle, quieter.
    void lati_data() {
        // Only sounds made for every side are checked; the turn, victory and defeat sounds exist
        // only in the centre.
        QTest::addColumn<Suono>("suono");
        QTest::newRow("carta") << Suono::Carta;
        QTest::newRow("fiche") << Suono::Fiche;
        QTest::newRow("bussata") << Suono::Bussata;
        QTest::newRow("piatto") << Suono::Piatto;
    }
    void lati() {
        QFETCH(Suono, suono);
        const auto centro = SintetizzaSuono(suono, Lato::Centro);
        const auto sinistra = SintetizzaSuono(suono, Lato::Sinistra);
        const auto alto = SintetizzaSuono(suono, Lato::Alto);
        const auto destra = SintetizzaSuono(suono, Lato::Destra);
        // Sinistra leans left: channel 0 carries at least half as much again as channel 1, and
        // Destra mirrors it.
        QVERIFY(Energia(sinistra, 0) > 1.5 * Energia(sinistra, 1));
        QVERIFY(Energia(destra, 1) > 1.5 * Energia(destra, 0));
        // Centre and top are balanced exactly, so QCOMPARE's fuzzy double comparison must find the
        // two channels equal.
        QCOMPARE(Energia(centro, 0), Energia(centro, 1));
        QCOMPARE(Energia(alto, 0), Energia(alto, 1));
        // The seat across sounds in the middle but is at least 10% quieter than the human's centre
        // sound.
        QVERIFY(Energia(alto, 0) < 0.9 * Energia(centro, 0));
    }

    // The tests run with no sound device: loading and playing are silent and take no time.
    void senzaDispositivo() {
        // The real Qt output, not the recorder, with no audio device present.
        UscitaSuoniQt uscita;
        QElapsedTimer tempo;
        tempo.start();
        // Preloading comes first, as it would in the game, and must not block without a device.
        uscita.Precarica();
        // Twenty quick plays of one sound plus a different one at half volume; all 21 together
        // must take under half a second.
        for (int i = 0; i < 20; ++i)
            uscita.Suona(Suono::Carta, Lato::Destra, 1.0);
        uscita.Suona(Suono::Vittoria, Lato::Centro, 0.5);
        QVERIFY2(tempo.elapsed() < 500, qPrintable(QString::number(tempo.elapsed())));
        // Failing to play must not open any top-level window.
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }
};

// QTEST_MAIN builds the test's main with a QApplication, which the check on top-level widgets
// relies on.
QTEST_MAIN(TestSuoni)
#include "test_suoni.moc"
