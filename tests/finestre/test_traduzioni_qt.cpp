// The language the game speaks: chosen from the system or by the player, it brings the
// game's texts, Qt's own standard buttons and the way numbers are written, and a change
// replaces the language before it entirely.

#include "ImpostazioniDiProva.h"
#include "app/TraduzioniQt.h"
#include "bank/ArtworkBanca.h"
#include "bank/DisegniBanca.h"
#include "settings/ImpostazioniGioco.h"
#include "settings/frmImpostazioni.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QtTest>

class TestTraduzioniQt : public QObject {
    Q_OBJECT

  private slots:
    void linguaDelSistema_data() {
        QTest::addColumn<QString>("sistema");
        QTest::addColumn<int>("scelta");
        QTest::addColumn<int>("attesa");
        const int aut = int(Lingua::Automatica), it = int(Lingua::Italiano),
                  en = int(Lingua::Inglese);
        QTest::newRow("en_US segue il sistema") << "en_US" << aut << en;
        QTest::newRow("en_GB segue il sistema") << "en_GB" << aut << en;
        QTest::newRow("en_IE segue il sistema") << "en_IE" << aut << en;
        QTest::newRow("it_IT segue il sistema") << "it_IT" << aut << it;
        QTest::newRow("de_DE: italiano") << "de_DE" << aut << it;
        QTest::newRow("fr_FR: italiano") << "fr_FR" << aut << it;
        QTest::newRow("C: italiano") << "C" << aut << it;
        QTest::newRow("scelto italiano su en_US") << "en_US" << it << it;
        QTest::newRow("scelto inglese su it_IT") << "it_IT" << en << en;
    }
    void linguaDelSistema() {
        QFETCH(QString, sistema);
        QFETCH(int, scelta);
        QFETCH(int, attesa);
        QCOMPARE(int(LinguaEffettiva(static_cast<Lingua>(scelta), QLocale(sistema))), attesa);
    }

    // Each language in turn, and back, on one set of translators: nothing of the language
    // before may remain.
    void testiNellaLingua_data() {
        QTest::addColumn<int>("lingua");
        QTest::addColumn<QString>("annulla");
        QTest::addColumn<QString>("si");
        QTest::addColumn<QString>("servito");
        QTest::addColumn<QString>("numero");
        QTest::newRow("italiano") << int(Lingua::Italiano) << "Annulla"
                                  << "&Sì"
                                  << "Servito"
                                  << "1.250";
        QTest::newRow("inglese") << int(Lingua::Inglese) << "Cancel"
                                 << "&Yes"
                                 << "Stand pat"
                                 << "1,250";
        QTest::newRow("di nuovo italiano") << int(Lingua::Italiano) << "Annulla"
                                           << "&Sì"
                                           << "Servito"
                                           << "1.250";
    }
    void testiNellaLingua() {
        QFETCH(int, lingua);
        QFETCH(QString, annulla);
        QFETCH(QString, si);
        QFETCH(QString, servito);
        QFETCH(QString, numero);
        QVERIFY(traduzioni.Applica(static_cast<Lingua>(lingua)));
        QCOMPARE(int(traduzioni.Attuale()), lingua);
        QDialogButtonBox pulsanti(QDialogButtonBox::Cancel | QDialogButtonBox::Yes);
        QCOMPARE(pulsanti.button(QDialogButtonBox::Cancel)->text(), annulla);
        QCOMPARE(pulsanti.button(QDialogButtonBox::Yes)->text(), si);
        QCOMPARE(QCoreApplication::translate("Parole", "Servito"), servito);
        QCOMPARE(QLocale().toString(1250), numero);
    }

    // A language chosen in the settings holds for the windows opened after it, their painted
    // words included; each language's pictures are painted once.
    void segueLeImpostazioni() {
        ImpostazioniDiProva file;
        ImpostazioniGioco imp;
        imp.ImpostaLingua(Lingua::Italiano);
        SegueLeImpostazioni(traduzioni, imp);
        const ArtworkBanca* italiana = &DisegniBanca(1);
        QCOMPARE(frmImpostazioni(imp).windowTitle(), QStringLiteral("Impostazioni"));

        imp.ImpostaLingua(Lingua::Inglese);
        QCOMPARE(frmImpostazioni(imp).windowTitle(), QStringLiteral("Settings"));
        QCOMPARE(DisegnoBanca::Didascalia(0), QStringLiteral("New match"));
        QVERIFY(&DisegniBanca(1) != italiana);
        QCOMPARE(QLocale().toString(1250), QStringLiteral("1,250"));

        // Any other change leaves the language alone.
        imp.ImpostaVolume(20);
        QCOMPARE(int(traduzioni.Attuale()), int(Lingua::Inglese));

        imp.ImpostaLingua(Lingua::Italiano);
        QCOMPARE(frmImpostazioni(imp).windowTitle(), QStringLiteral("Impostazioni"));
        QCOMPARE(&DisegniBanca(1), italiana);
        QCOMPARE(QLocale().toString(1250), QStringLiteral("1.250"));
    }

  private:
    TraduzioniQt traduzioni;
};

QTEST_MAIN(TestTraduzioniQt)
#include "test_traduzioni_qt.moc"
