// The player's settings: their defaults, their way through the file and back, values the game
// cannot read, the window that changes them, and the table that follows them at once.

#include "BancaDiProva.h"
#include "FinestraDiProva.h"
#include "ImpostazioniDiProva.h"
#include "SuoniRegistrati.h"
#include "app/CollegaImpostazioni.h"
#include "bank/frmBank.h"
#include "leaderboard/IndirizziServer.h"
#include "settings/DimensioneFinestre.h"
#include "settings/ImpostazioniGioco.h"
#include "settings/frmImpostazioni.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

// Registering these enums as metatypes lets them serve as QTest::addColumn columns and be read
// back with QFETCH.
Q_DECLARE_METATYPE(Velocita)
Q_DECLARE_METATYPE(Dimensione)

namespace {

// A snapshot of the seven settings that are compared together. Language, window size and screen
// are checked separately.
struct Valori {
    bool Suoni;
    int Volume;
    Velocita Vel;
    bool Pausa;
    bool Notizie;
    QString Classifica;
    QString Notifiche;
};

// Fills the fields from the getters in the same order the struct declares them.
Valori Di(const ImpostazioniGioco& i) {
    return {i.SuoniAttivi(),   i.Volume(),           i.VelocitaGioco(),  i.PausaDopoMano(),
            i.NotizieAttive(), i.ServerClassifica(), i.ServerNotifiche()};
}

// Compares field by field, so a failure names the setting that differs rather than the whole
// snapshot.
void Uguali(const Valori& a, const Valori& b) {
    QCOMPARE(a.Suoni, b.Suoni);
    QCOMPARE(a.Volume, b.Volume);
    QCOMPARE(a.Vel, b.Vel);
    QCOMPARE(a.Pausa, b.Pausa);
    QCOMPARE(a.Notizie, b.Notizie);
    QCOMPARE(a.Classifica, b.Classifica);
    QCOMPARE(a.Notifiche, b.Notifiche);
}

// The expected defaults: sounds on, volume 70, normal speed, no pause after a hand, news on, and
// both servers at ServerPredefinito.
const Valori Predefiniti{true,
                         70,
                         Velocita::Normale,
                         false,
                         true,
                         QString::fromLatin1(ServerPredefinito),
                         QString::fromLatin1(ServerPredefinito)};

} // namespace

class TestImpostazioniGioco : public QObject {
    Q_OBJECT
  private slots:
    // Constructing the settings with no file yields every default, and reading them writes no
    // file.
    void predefiniteSenzaFile() {
        ImpostazioniDiProva file;
        ImpostazioniGioco i;
        Uguali(Di(i), Predefiniti);
        QCOMPARE(i.LinguaScelta(), Lingua::Automatica);
        QVERIFY(!QFile::exists(file.File()));
    }

    // Each choice is saved as it is made and read back by a fresh start.
    void andataERitorno() {
        ImpostazioniDiProva file;
        {
            ImpostazioniGioco i;
            i.ImpostaSuoniAttivi(false);
            i.ImpostaVolume(35);
            i.ImpostaVelocita(Velocita::Rapida);
            i.ImpostaPausaDopoMano(true);
            i.ImpostaNotizieAttive(false);
            // The spaces around the address are dropped, as the read-back below shows.
            QVERIFY(i.ImpostaServerClassifica(QStringLiteral(" https://punti.example.org ")));
            QVERIFY(i.ImpostaServerNotifiche(QStringLiteral("http://notizie.example.org:8080")));
            i.ImpostaLingua(Lingua::Inglese);
        }
        ImpostazioniGioco letta;
        Uguali(Di(letta), {false, 35, Velocita::Rapida, true, false,
                           QStringLiteral("https://punti.example.org"),
                           QStringLiteral("http://notizie.example.org:8080")});
        // The news check and the requests read the same keys as ever.
        QCOMPARE(LeggiImpostazione("NOTIFICATION", "ENABLED", "1"), QStringLiteral("0"));
        QCOMPARE(letta.LinguaScelta(), Lingua::Inglese);
        // Lingua::Inglese is stored as "EN" under PLAY/LANGUAGE.
        QCOMPARE(LeggiImpostazione("PLAY", "LANGUAGE", {}), QStringLiteral("EN"));
        QCOMPARE(IndirizzoServer(ChiaveServerClassifica).toString(),
                 QStringLiteral("https://punti.example.org"));
    }

    // A value the game cannot read is the default, without a word.
    void valoriGuasti_data() {
        // Each row writes one raw key, names the field to check, and gives that field's expected
        // text.
        QTest::addColumn<QString>("sezione");
        QTest::addColumn<QString>("chiave");
        QTest::addColumn<QString>("valore");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("letto");
        // Volume is accepted from 0 to 100 inclusive. "forte", 101 and -1 all read as 70.
        QTest::newRow("volume non numero") << "PLAY"
                                           << "VOLUME"
                                           << "forte"
                                           << "volume"
                                           << "70";
        QTest::newRow("volume sopra il massimo") << "PLAY"
                                                 << "VOLUME"
                                                 << "101"
                                                 << "volume"
                                                 << "70";
        QTest::newRow("volume al massimo") << "PLAY"
                                           << "VOLUME"
                                           << "100"
                                           << "volume"
                                           << "100";
        QTest::newRow("volume a zero") << "PLAY"
                                       << "VOLUME"
                                       << "0"
                                       << "volume"
                                       << "0";
        QTest::newRow("volume negativo") << "PLAY"
                                         << "VOLUME"
                                         << "-1"
                                         << "volume"
                                         << "70";
        // An unknown speed reads as 0, the default. A lowercase name is still recognised: "veloce"
        // reads as 1.
        QTest::newRow("velocità ignota") << "PLAY"
                                         << "SPEED"
                                         << "TURBO"
                                         << "velocita"
                                         << "0";
        QTest::newRow("velocità in minuscole") << "PLAY"
                                               << "SPEED"
                                               << "veloce"
                                               << "velocita"
                                               << "1";
        // "DE" reads as 0, the Automatica default. "en" in lowercase still gives 2, and "IT" gives
        // 1.
        QTest::newRow("lingua ignota") << "PLAY"
                                       << "LANGUAGE"
                                       << "DE"
                                       << "lingua"
                                       << "0";
        QTest::newRow("lingua in minuscole") << "PLAY"
                                             << "LANGUAGE"
                                             << "en"
                                             << "lingua"
                                             << "2";
        QTest::newRow("lingua italiana") << "PLAY"
                                         << "LANGUAGE"
                                         << "IT"
                                         << "lingua"
                                         << "1";
        // An unreadable SOUND value keeps the default of on; only "0" turns it off.
        QTest::newRow("suoni né 1 né 0") << "PLAY"
                                         << "SOUND"
                                         << "sì"
                                         << "suoni"
                                         << "1";
        QTest::newRow("suoni spenti") << "PLAY"
                                      << "SOUND"
                                      << "0"
                                      << "suoni"
                                      << "0";
        // PAUSE_AFTER_HAND set to "2" is not accepted and reads as 0.
        QTest::newRow("pausa guasta") << "PLAY"
                                      << "PAUSE_AFTER_HAND"
                                      << "2"
                                      << "pausa"
                                      << "0";
        // A scheme other than http(s), or a URL with no host, falls back to ServerPredefinito.
        QTest::newRow("server ftp") << "SERVER"
                                    << "SCORE_HOST"
                                    << "ftp://x.org"
                                    << "classifica" << ServerPredefinito;
        QTest::newRow("server senza nome") << "SERVER"
                                           << "NOTIFICATION_HOST"
                                           << "http://"
                                           << "notifiche" << ServerPredefinito;
        // A size that is not among the choices reads as 0, Automatica; "150" reads as 3.
        QTest::newRow("dimensione ignota") << "PLAY"
                                           << "SIZE"
                                           << "175"
                                           << "dimensione"
                                           << "0";
        QTest::newRow("dimensione 150") << "PLAY"
                                        << "SIZE"
                                        << "150"
                                        << "dimensione"
                                        << "3";
        QTest::newRow("schermo intero guasto") << "PLAY"
                                               << "FULL_SCREEN"
                                               << "sì"
                                               << "schermoIntero"
                                               << "0";
        // SCREEN_SEEN must be WxH with non-negative numbers. Anything else reads as an invalid
        // QSize, whose width and height are -1, printed as "-1x-1".
        QTest::newRow("schermo visto senza x") << "PLAY"
                                               << "SCREEN_SEEN"
                                               << "1366,768"
                                               << "schermoVisto"
                                               << "-1x-1";
        QTest::newRow("schermo visto negativo") << "PLAY"
                                                << "SCREEN_SEEN"
                                                << "-1366x768"
                                                << "schermoVisto"
                                                << "-1x-1";
        QTest::newRow("schermo visto") << "PLAY"
                                       << "SCREEN_SEEN"
                                       << "1366x728"
                                       << "schermoVisto"
                                       << "1366x728";
        // Unlike SOUND, an unreadable ENABLED reads as off rather than as its default of on.
        QTest::newRow("notizie spente") << "NOTIFICATION"
                                        << "ENABLED"
                                        << "0"
                                        << "notizie"
                                        << "0";
        QTest::newRow("notizie, valore ignoto") << "NOTIFICATION"
                                                << "ENABLED"
                                                << "yes"
                                                << "notizie"
                                                << "0";
    }
    // Writes one key, then reads everything through a fresh instance. The map turns each getter
    // into text so that a single string column can hold any type. For example, VOLUME=101 makes
    // campi["volume"] equal "70".
    void valoriGuasti() {
        QFETCH(QString, sezione);
        QFETCH(QString, chiave);
        QFETCH(QString, valore);
        QFETCH(QString, campo);
        QFETCH(QString, letto);
        ImpostazioniDiProva file;
        ScriviImpostazione(sezione, chiave, valore);
        ImpostazioniGioco i;
        const QMap<QString, QString> campi{
            {"volume", QString::number(i.Volume())},
            {"velocita", QString::number(static_cast<int>(i.VelocitaGioco()))},
            {"suoni", QString::number(i.SuoniAttivi())},
            {"pausa", QString::number(i.PausaDopoMano())},
            {"notizie", QString::number(i.NotizieAttive())},
            {"lingua", QString::number(static_cast<int>(i.LinguaScelta()))},
            {"classifica", i.ServerClassifica()},
            {"notifiche", i.ServerNotifiche()},
            {"dimensione", QString::number(static_cast<int>(i.DimensioneFinestre()))},
            {"schermoIntero", QString::number(i.SchermoIntero())},
            {"schermoVisto",
             QStringLiteral("%1x%2").arg(i.SchermoVisto().width()).arg(i.SchermoVisto().height())}};
        // campo must be a key of the map; any other name yields an empty string.
        QCOMPARE(campi.value(campo), letto);
    }

    // The size of the windows and full screen come back at the next start, under keys of
    // their own beside the old ones.
    void dimensioneRicordata() {
        ImpostazioniDiProva file;
        {
            ImpostazioniGioco i;
            QCOMPARE(i.DimensioneFinestre(), Dimensione::Automatica);
            QVERIFY(!i.SchermoIntero());
            // With no file, the screen seen last is an empty QSize.
            QVERIFY(i.SchermoVisto().isEmpty());
            i.ImpostaDimensione(Dimensione::CentoVenticinque);
            i.ImpostaSchermoIntero(true);
            i.ImpostaSchermoVisto(QSize(1366, 728));
        }
        ImpostazioniGioco letta;
        QCOMPARE(letta.DimensioneFinestre(), Dimensione::CentoVenticinque);
        QVERIFY(letta.SchermoIntero());
        QCOMPARE(letta.SchermoVisto(), QSize(1366, 728));
        // CentoVenticinque is stored as "125" and full screen as "1", under keys separate from the
        // older ones.
        QCOMPARE(LeggiImpostazione("PLAY", "SIZE", {}), QStringLiteral("125"));
        QCOMPARE(LeggiImpostazione("PLAY", "FULL_SCREEN", {}), QStringLiteral("1"));
        // The stored 125 % is held down to 1.0 on the remembered 1366x728 screen.
        QCOMPARE(FattoreFinestre(letta.DimensioneFinestre(), letta.SchermoVisto()), 1.0);
    }

    // The factor a choice gives on the screen seen last: Automatica fits the table's window,
    // a fixed choice is held down until the bank's window fits.
    void fattoreFinestre_data() {
        // With Automatica, the factor grows with the screen: 1.25 at 1920x1040, 1.5 at 2560x1400,
        // 2.0 at 3840x2100. It never drops below 1.0, as the 800x560 row shows. With an unknown
        // screen, a fixed choice is used as given.
        QTest::addColumn<Dimensione>("scelta");
        QTest::addColumn<QSize>("schermo");
        QTest::addColumn<double>("fattore");
        QTest::newRow("automatica, schermo ignoto") << Dimensione::Automatica << QSize() << 1.0;
        QTest::newRow("automatica, 1366x728") << Dimensione::Automatica << QSize(1366, 728) << 1.0;
        QTest::newRow("automatica, 1920x1040")
            << Dimensione::Automatica << QSize(1920, 1040) << 1.25;
        QTest::newRow("automatica, 2560x1400")
            << Dimensione::Automatica << QSize(2560, 1400) << 1.5;
        QTest::newRow("automatica, 3840x2100")
            << Dimensione::Automatica << QSize(3840, 2100) << 2.0;
        QTest::newRow("automatica, più piccolo del tavolo")
            << Dimensione::Automatica << QSize(800, 560) << 1.0;
        QTest::newRow("125 %, schermo ignoto") << Dimensione::CentoVenticinque << QSize() << 1.25;
        QTest::newRow("150 %, 1920x1040") << Dimensione::CentoCinquanta << QSize(1920, 1040) << 1.5;
        // 200 % on 1920x1040 is held down to 1.5. A fixed 100 % is not raised on a large screen.
        QTest::newRow("200 %, 1920x1040 (la banca non ci sta)")
            << Dimensione::Duecento << QSize(1920, 1040) << 1.5;
        QTest::newRow("200 %, 1366x728") << Dimensione::Duecento << QSize(1366, 728) << 1.0;
        QTest::newRow("100 %, 3840x2100") << Dimensione::Cento << QSize(3840, 2100) << 1.0;
    }
    void fattoreFinestre() {
        QFETCH(Dimensione, scelta);
        QFETCH(QSize, schermo);
        QFETCH(double, fattore);
        // QCOMPARE compares doubles with a fuzzy comparison, so computed factors such as 1.25
        // match.
        QCOMPARE(FattoreFinestre(scelta, schermo), fattore);
    }

    // The window's command and F11 at the table are one choice: either one moves the
    // other, and the table follows.
    void schermoInteroCollegato() {
        ImpostazioniDiProva file;
        ImpostazioniGioco i;
        SuoniRegistrati uscita;
        // Ties the settings to the recorded sound output. Tavolo then attaches the table so that
        // later changes reach it.
        CollegaImpostazioni collega(i, uscita);
        auto f = FinestraSenzaPartita();
        collega.Tavolo(*f);
        i.ImpostaSchermoIntero(true);
        // Full screen may show only after events are processed, so QTRY polls until it does.
        QTRY_VERIFY(f->isFullScreen());
        QTest::keyClick(f.get(), Qt::Key_F11);
        QTRY_VERIFY(!f->isFullScreen());
        // F11 at the table writes its state back into the settings.
        QVERIFY(!i.SchermoIntero());

        frmImpostazioni w(i);
        w.show();
        w.activateWindow();
        // Waits until the window is active so that key clicks reach it.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QVERIFY(!w.chkSchermoIntero->isChecked());
        w.chkSchermoIntero->setFocus();
        // Space toggles the focused checkbox, which sets SchermoIntero and, through the link, the
        // table.
        QTest::keyClick(w.chkSchermoIntero, Qt::Key_Space);
        QVERIFY(i.SchermoIntero());
        QTRY_VERIFY(f->isFullScreen());
        // "Dimensione" from the keyboard: its mnemonic, then the next choice.
        QCOMPARE(w.cmbDimensione->currentText(), QStringLiteral("Automatica"));
        QTest::keyClick(&w, Qt::Key_D, Qt::AltModifier);
        QTRY_VERIFY(w.cmbDimensione->hasFocus());
        QTest::keyClick(w.cmbDimensione, Qt::Key_Down);
        // Down from "Automatica" selects the next entry, "100 %", which must be Dimensione::Cento.
        QCOMPARE(i.DimensioneFinestre(), Dimensione::Cento);
        QCOMPARE(w.cmbDimensione->currentText(), QStringLiteral("100 %"));
    }

    // A change is told once; the same value again is no change; an address the requests
    // could not use is refused and leaves the file alone.
    void cambiamenti() {
        ImpostazioniDiProva file;
        ImpostazioniGioco i;
        // Counts each emission of Cambiate.
        QSignalSpy cambiate(&i, &ImpostazioniGioco::Cambiate);
        i.ImpostaVolume(40);
        i.ImpostaVolume(40);
        i.ImpostaVelocita(Velocita::Normale);
        // Only the first 40 emits. The second 40 and Normale, which is already the default, leave
        // the count unchanged.
        QCOMPARE(cambiate.count(), 1);
        // 250 is clamped to 100, and that clamped change is the second emission.
        i.ImpostaVolume(250);
        QCOMPARE(i.Volume(), 100);
        // An address with no scheme and a file: URL are both refused with false. Neither emits, so
        // the count stays at 2.
        QVERIFY(!i.ImpostaServerClassifica(QStringLiteral("quadrivo.example.org")));
        QVERIFY(!i.ImpostaServerNotifiche(QStringLiteral("file:///etc/passwd")));
        QCOMPARE(cambiate.count(), 2);
        QCOMPARE(i.ServerClassifica(), QString::fromLatin1(ServerPredefinito));
        // A refused address never reaches the file, so the key reads as the given default.
        QCOMPARE(LeggiImpostazione("SERVER", "SCORE_HOST", "assente"), QStringLiteral("assente"));
    }

    // The open table follows every change: its speed, its pause, the sound's switch and
    // volume.
    void applicateSubito() {
        ImpostazioniDiProva file;
        ImpostazioniGioco i;
        SuoniRegistrati uscita;
        CollegaImpostazioni collega(i, uscita);
        auto f = FinestraSenzaPartita();
        collega.Tavolo(*f);
        // Normal speed gives a wait factor of 1.0; Veloce halves it and Rapida quarters it.
        QCOMPARE(f->Vista.Tempo.FattoreAttese, 1.0);

        i.ImpostaVelocita(Velocita::Veloce);
        QCOMPARE(f->Vista.Tempo.FattoreAttese, 0.5);
        i.ImpostaVelocita(Velocita::Rapida);
        QCOMPARE(f->Vista.Tempo.FattoreAttese, 0.25);
        i.ImpostaPausaDopoMano(true);
        QVERIFY(f->Vista.PausaDopoMano);

        i.ImpostaVolume(100);
        f->Vista.Evento(Di(TipoEvento::Turno, 1));
        // One turn event plays exactly one sound, "Turno Centro", and volume 100 reaches the
        // output as 1.0.
        QCOMPARE(uscita.Registro, QStringList{"Turno Centro"});
        QCOMPARE(uscita.Volumi.value(0), 1.0);
        i.ImpostaSuoniAttivi(false);
        f->Vista.Evento(Di(TipoEvento::Turno, 1));
        // With sounds off, a second turn event adds nothing to the record.
        QCOMPARE(uscita.Registro.size(), 1);
    }

    // The window shows the settings and changes them from the keyboard alone.
    void finestraDaTastiera() {
        ImpostazioniDiProva file;
        ImpostazioniGioco i;
        i.ImpostaVelocita(Velocita::Veloce);
        frmImpostazioni w(i);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The speed button group uses the enum values as button ids.
        QCOMPARE(w.Velocita->checkedId(), static_cast<int>(Velocita::Veloce));
        QVERIFY(w.chkSuoni->isChecked());
        QCOMPARE(w.Volume->value(), 70);

        w.chkPausa->setFocus();
        QTest::keyClick(w.chkPausa, Qt::Key_Space);
        QVERIFY(i.PausaDopoMano());
        w.Volume->setFocus();
        // One Right arrow moves the volume slider by 5, from 70 to 75, and the setting follows at
        // once.
        QTest::keyClick(w.Volume, Qt::Key_Right);
        QCOMPARE(i.Volume(), 75);
        // A mnemonic clicks its button as a click looks: pressed, then released a moment later.
        QTest::keyClick(&w, Qt::Key_S, Qt::AltModifier); // "&Suoni"
        QTRY_VERIFY(!i.SuoniAttivi());
        QTest::keyClick(&w, Qt::Key_R, Qt::AltModifier); // "&Rapida"
        // Alt+R checks Rapida in the speed group. QTRY waits for the delayed release.
        QTRY_COMPARE(i.VelocitaGioco(), Velocita::Rapida);
        // The language: its mnemonic gives the list the focus, an arrow chooses, and the
        // window says when the choice holds.
        QVERIFY(!w.labLingua->isVisible());
        QTest::keyClick(&w, Qt::Key_G, Qt::AltModifier); // "Lin&gua"
        QTRY_VERIFY(w.cmbLingua->hasFocus());
        // Down from Automatica selects Italiano, the next entry in the list.
        QTest::keyClick(w.cmbLingua, Qt::Key_Down);
        QCOMPARE(i.LinguaScelta(), Lingua::Italiano);
        QVERIFY(w.labLingua->isVisible());

        // An address is taken only once it is usable; meanwhile the window says why not.
        w.txtClassifica->setFocus();
        w.txtClassifica->selectAll();
        // Text without a scheme shows the error label and leaves the stored server unchanged.
        QTest::keyClicks(w.txtClassifica, QStringLiteral("punti.example.org"));
        QVERIFY(w.labErrore->isVisible());
        QCOMPARE(i.ServerClassifica(), QString::fromLatin1(ServerPredefinito));
        w.txtClassifica->selectAll();
        // Once the text is a usable https address, the error label hides and the setting takes the
        // value.
        QTest::keyClicks(w.txtClassifica, QStringLiteral("https://punti.example.org"));
        QVERIFY(!w.labErrore->isVisible());
        QCOMPARE(i.ServerClassifica(), QStringLiteral("https://punti.example.org"));

        // Escape closes the window. A fresh instance then reads back the speed, language and sound
        // switch chosen above.
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
        ImpostazioniGioco riletta;
        QCOMPARE(riletta.VelocitaGioco(), Velocita::Rapida);
        QCOMPARE(riletta.LinguaScelta(), Lingua::Italiano);
        QVERIFY(!riletta.SuoniAttivi());
    }

    // The table and the bank ask for the window by their button and by Ctrl+comma.
    void richiestaDaiFinestre() {
        auto f = FinestraSenzaPartita();
        QSignalSpy tavolo(f.get(), &frmMain::ImpostazioniRichieste);
        QTest::keyClick(f.get(), Qt::Key_Comma, Qt::ControlModifier);
        QCOMPARE(tavolo.count(), 1);
        // A point 10 pixels inside from (940, 15) on the table. A click there must request the
        // settings window.
        const QPoint centro(940 + 10, 15 + 10);
        QTest::mouseClick(f->childAt(centro), Qt::LeftButton);
        QCOMPARE(tavolo.count(), 2);
        f->hide();

        CartellaBanca cartella;
        StatoBanca stato;
        // The bank window is built with SorteDiProva and a default bank state. Its own button and
        // Ctrl+comma each emit the request once.
        frmBank banca(SorteDiProva(), stato);
        banca.show();
        banca.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&banca));
        QSignalSpy dallaBanca(&banca, &frmBank::ImpostazioniRichieste);
        QTest::keyClick(&banca, Qt::Key_Comma, Qt::ControlModifier);
        QCOMPARE(dallaBanca.count(), 1);
        QTest::mouseClick(banca.buttImpostazioni, Qt::LeftButton);
        QCOMPARE(dallaBanca.count(), 2);
    }
};

// Uses a full application object, since these tests create and show widgets.
QTEST_MAIN(TestImpostazioniGioco)
#include "test_impostazioni_gioco.moc"
