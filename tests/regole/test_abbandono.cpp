// The request to end the match: the question's two forms, yes and no, and a second press.

#include "VistaScriptata.h"
#include "core/Cartella.h"
#include "core/Sorte.h"
#include "game/Abbandono.h"
#include "game/Tavolo.h"

#include <QtTest>

namespace {
// The short question, expected when seat 1 has no money left (zero or a debt); the second form,
// which also announces the last hand, is expected from one euro up.
const QString Domanda = QStringLiteral("Vuoi veramente terminare la partita?");
const QString ConUltimaMano = QStringLiteral(
    "Vuoi veramente terminare la partita?\nVerrà completata l'ultima mano di gioco.");
} // namespace

class TestAbbandono : public QObject {
    Q_OBJECT
  private slots:
    // Two rows have no money (0 and -40), two have money (1 and 1250), and there is one
    // short-question no. "1" is the queued yes, "0" the no.
    void domanda_data() {
        QTest::addColumn<int>("soldi");
        QTest::addColumn<QString>("risposta");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("abbandono");
        QTest::newRow("senza soldi, si") << 0 << "1" << Domanda << true;
        QTest::newRow("in debito, si") << -40 << "1" << Domanda << true;
        QTest::newRow("un euro, si") << 1 << "1" << ConUltimaMano << true;
        QTest::newRow("con soldi, no") << 1250 << "0" << ConUltimaMano << false;
        QTest::newRow("senza soldi, no") << 0 << "0" << Domanda << false;
    }
    void domanda() {
        QFETCH(int, soldi);
        QFETCH(QString, risposta);
        QFETCH(QString, testo);
        QFETCH(bool, abbandono);
        // The view needs the table through T, and the answer is queued before the call so that the
        // single question finds it.
        VistaScriptata v;
        Sorte sorte;
        Tavolo t(v, sorte);
        v.T = &t;
        t.Posti[1].Soldi = soldi;
        v.Risposte.push_back(risposta);

        RichiestaAbbandono(t);

        // Whatever the money, the request shows exactly one message, in question mode, and with
        // the yes it also sets UltimaMano on the view. The row "senza soldi, si" shows that the
        // flag follows the answer and not the text.
        QCOMPARE(v.Messaggi.size(), size_t{1});
        QCOMPARE(v.Messaggi[0].Testo, testo);
        QCOMPARE(v.Messaggi[0].Modo, int(MessaggioDomanda));
        QCOMPARE(t.AbbandonoRichiesto, abbandono);
        QCOMPARE(v.UltimaMano, abbandono);
    }

    // A no leaves seat 1's money, the turn and the pot exactly as set, and the log has no
    // UltimaMano entry.
    void noLasciaTuttoComEra() {
        VistaScriptata v;
        Sorte sorte;
        Tavolo t(v, sorte);
        v.T = &t;
        t.Posti[1].Soldi = 700;
        t.Turno = 3;
        t.Piatto = 90;
        v.Risposte.push_back("0");

        RichiestaAbbandono(t);

        QVERIFY(!t.AbbandonoRichiesto);
        QVERIFY(!v.UltimaMano);
        QCOMPARE(t.Posti[1].Soldi, 700);
        QCOMPARE(int(t.Turno), 3);
        QCOMPARE(t.Piatto, 90);
        QCOMPARE(v.Conta("UltimaMano"), 0);
    }

    // Only one answer is queued. An identical log after the second call means it asked and showed
    // nothing, and the request stays set.
    void secondaRichiestaDopoIlSiNonFaNiente() {
        VistaScriptata v;
        Sorte sorte;
        Tavolo t(v, sorte);
        v.T = &t;
        t.Posti[1].Soldi = 500;
        v.Risposte.push_back("1");
        RichiestaAbbandono(t);
        QVERIFY(t.AbbandonoRichiesto);
        const QStringList primo = v.Registro;

        RichiestaAbbandono(t);

        QCOMPARE(v.Registro, primo);
        QVERIFY(t.AbbandonoRichiesto);
    }

    void unaRispostaDiversaDaSiENo() {
        // Only "1" is yes: whatever else the panel leaves means no.
        VistaScriptata v;
        Sorte sorte;
        Tavolo t(v, sorte);
        v.T = &t;
        t.Posti[1].Soldi = 100;
        // An empty answer counts as no.
        v.Risposte.push_back("");
        RichiestaAbbandono(t);
        QVERIFY(!t.AbbandonoRichiesto);
    }
};

QTEST_GUILESS_MAIN(TestAbbandono)
#include "test_abbandono.moc"
