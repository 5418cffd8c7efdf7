// The player's settings: their defaults, their way through the file and back, values the game
// cannot read, the window that changes them, and the table that follows them at once.

#include "BancaDiProva.h"
#include "FinestraDiProva.h"
#include "ImpostazioniDiProva.h"
#include "SuoniRegistrati.h"
#include "app/CollegaImpostazioni.h"
#include "bank/frmBank.h"
#include "leaderboard/IndirizziServer.h"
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

Q_DECLARE_METATYPE(Velocita)

namespace {

struct Valori {
    bool Suoni;
    int Volume;
    Velocita Vel;
    bool Pausa;
    bool Notizie;
    QString Classifica;
    QString Notifiche;
};

Valori Di(const ImpostazioniGioco& i) {
    return {i.SuoniAttivi(),   i.Volume(),           i.VelocitaGioco(),  i.PausaDopoMano(),
            i.NotizieAttive(), i.ServerClassifica(), i.ServerNotifiche()};
}

void Uguali(const Valori& a, const Valori& b) {
    QCOMPARE(a.Suoni, b.Suoni);
    QCOMPARE(a.Volume, b.Volume);
    QCOMPARE(a.Vel, b.Vel);
    QCOMPARE(a.Pausa, b.Pausa);
    QCOMPARE(a.Notizie, b.Notizie);
    QCOMPARE(a.Classifica, b.Classifica);
    QCOMPARE(a.Notifiche, b.Notifiche);
}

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
        QCOMPARE(LeggiImpostazione("PLAY", "LANGUAGE", {}), QStringLiteral("EN"));
        QCOMPARE(IndirizzoServer(ChiaveServerClassifica).toString(),
                 QStringLiteral("https://punti.example.org"));
    }

    // A value the game cannot read is the default, without a word.
    void valoriGuasti_data() {
        QTest::addColumn<QString>("sezione");
        QTest::addColumn<QString>("chiave");
        QTest::addColumn<QString>("valore");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("letto");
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
        QTest::newRow("pausa guasta") << "PLAY"
                                      << "PAUSE_AFTER_HAND"
                                      << "2"
                                      << "pausa"
                                      << "0";
        QTest::newRow("server ftp") << "SERVER"
                                    << "SCORE_HOST"
                                    << "ftp://x.org"
                                    << "classifica" << ServerPredefinito;
        QTest::newRow("server senza nome") << "SERVER"
                                           << "NOTIFICATION_HOST"
                                           << "http://"
                                           << "notifiche" << ServerPredefinito;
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
            {"notifiche", i.ServerNotifiche()}};
        QCOMPARE(campi.value(campo), letto);
    }

    // A change is told once; the same value again is no change; an address the requests
    // could not use is refused and leaves the file alone.
    void cambiamenti() {
        ImpostazioniDiProva file;
        ImpostazioniGioco i;
        QSignalSpy cambiate(&i, &ImpostazioniGioco::Cambiate);
        i.ImpostaVolume(40);
        i.ImpostaVolume(40);
        i.ImpostaVelocita(Velocita::Normale);
        QCOMPARE(cambiate.count(), 1);
        i.ImpostaVolume(250);
        QCOMPARE(i.Volume(), 100);
        QVERIFY(!i.ImpostaServerClassifica(QStringLiteral("quadrivo.example.org")));
        QVERIFY(!i.ImpostaServerNotifiche(QStringLiteral("file:///etc/passwd")));
        QCOMPARE(cambiate.count(), 2);
        QCOMPARE(i.ServerClassifica(), QString::fromLatin1(ServerPredefinito));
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
        QCOMPARE(f->Vista.Tempo.FattoreAttese, 1.0);

        i.ImpostaVelocita(Velocita::Veloce);
        QCOMPARE(f->Vista.Tempo.FattoreAttese, 0.5);
        i.ImpostaVelocita(Velocita::Rapida);
        QCOMPARE(f->Vista.Tempo.FattoreAttese, 0.25);
        i.ImpostaPausaDopoMano(true);
        QVERIFY(f->Vista.PausaDopoMano);

        i.ImpostaVolume(100);
        f->Vista.Evento(Di(TipoEvento::Turno, 1));
        QCOMPARE(uscita.Registro, QStringList{"Turno Centro"});
        QCOMPARE(uscita.Volumi.value(0), 1.0);
        i.ImpostaSuoniAttivi(false);
        f->Vista.Evento(Di(TipoEvento::Turno, 1));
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
        QCOMPARE(w.Velocita->checkedId(), static_cast<int>(Velocita::Veloce));
        QVERIFY(w.chkSuoni->isChecked());
        QCOMPARE(w.Volume->value(), 70);

        w.chkPausa->setFocus();
        QTest::keyClick(w.chkPausa, Qt::Key_Space);
        QVERIFY(i.PausaDopoMano());
        w.Volume->setFocus();
        QTest::keyClick(w.Volume, Qt::Key_Right);
        QCOMPARE(i.Volume(), 75);
        // A mnemonic clicks its button as a click looks: pressed, then released a moment later.
        QTest::keyClick(&w, Qt::Key_S, Qt::AltModifier); // "&Suoni"
        QTRY_VERIFY(!i.SuoniAttivi());
        QTest::keyClick(&w, Qt::Key_R, Qt::AltModifier); // "&Rapida"
        QTRY_COMPARE(i.VelocitaGioco(), Velocita::Rapida);
        // The language: its mnemonic gives the list the focus, an arrow chooses, and the
        // window says when the choice holds.
        QVERIFY(!w.labLingua->isVisible());
        QTest::keyClick(&w, Qt::Key_G, Qt::AltModifier); // "Lin&gua"
        QTRY_VERIFY(w.cmbLingua->hasFocus());
        QTest::keyClick(w.cmbLingua, Qt::Key_Down);
        QCOMPARE(i.LinguaScelta(), Lingua::Italiano);
        QVERIFY(w.labLingua->isVisible());

        // An address is taken only once it is usable; meanwhile the window says why not.
        w.txtClassifica->setFocus();
        w.txtClassifica->selectAll();
        QTest::keyClicks(w.txtClassifica, QStringLiteral("punti.example.org"));
        QVERIFY(w.labErrore->isVisible());
        QCOMPARE(i.ServerClassifica(), QString::fromLatin1(ServerPredefinito));
        w.txtClassifica->selectAll();
        QTest::keyClicks(w.txtClassifica, QStringLiteral("https://punti.example.org"));
        QVERIFY(!w.labErrore->isVisible());
        QCOMPARE(i.ServerClassifica(), QStringLiteral("https://punti.example.org"));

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
        const QPoint centro(940 + 10, 15 + 10);
        QTest::mouseClick(f->childAt(centro), Qt::LeftButton);
        QCOMPARE(tavolo.count(), 2);
        f->hide();

        CartellaBanca cartella;
        StatoBanca stato;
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

QTEST_MAIN(TestImpostazioniGioco)
#include "test_impostazioni_gioco.moc"
