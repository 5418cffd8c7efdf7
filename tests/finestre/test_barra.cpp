// The human's command bar and the table's keys, driven by real mouse and key events on
// the table window.

#include "FinestraDiProva.h"
#include "SegnalazioniRegistrate.h"
#include "core/Cartella.h"
#include "game/Azioni.h"
#include "game/Parole.h"
#include "table/BarraComandi.h"
#include "table/PannelloMessaggi.h"
#include "table/Stile.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
// The two backgrounds of a command line, compared through ColoreSfondo: the normal one and the
// highlight.
const QColor SfondoNormale(128, 64, 0);
const QColor SfondoEvidenziato(0, 128, 0);
} // namespace

// Each test gets a table window with no match and replaces Tool->Esegui with a recorder, so a
// click or key that would play an action only appends its code to eseguiti.
class TestBarra : public QObject {
    Q_OBJECT
    std::unique_ptr<frmMain> f;
    std::unique_ptr<SegnalazioniRegistrate> segnali;
    // Codes passed to Esegui, in call order; empty means nothing was executed.
    QList<int> eseguiti;

    Tavolo& t() { return f->T; }
    QLabel* riga(int i) { return f->Tool->Comando[i]; }

    // The human's turn with "Accetto" allowed, "Rilancio" not allowed and an empty line.
    void TurnoUmano(int evidenziata = -1) {
        t().Turno = 1;
        t().ToolVisibile = true;
        t().Comando[0] = {8, false};
        t().Comando[1] = {-7, false};
        t().Comando[2] = {0, false};
        if (evidenziata >= 0)
            t().Comando[evidenziata].Evidenziata = true;
        f->Vista.Evento({.Tipo = TipoEvento::ComandiUmano});
    }

    // Returns the single highlighted line, -1 for none, -3 if more than one is green, and -2 as
    // soon as a line's colour and its Evidenziata flag disagree.
    int Evidenziata() const {
        int trovata = -1;
        for (int i = 0; i < 3; ++i) {
            const bool verde = ColoreSfondo(f->Tool->Comando[i]) == SfondoEvidenziato;
            // The state and the colour always agree.
            if (verde != f->T.Comando[i].Evidenziata)
                return -2;
            if (verde)
                trovata = trovata == -1 ? i : -3;
        }
        return trovata;
    }

    // Keys go to the table window itself, not to a line of the bar.
    void Tasto(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(f.get(), k, m);
    }

  private slots:
    // The recorder is created before the window, and cleanup destroys them in the opposite order.
    void init() {
        segnali = std::make_unique<SegnalazioniRegistrate>();
        f = FinestraSenzaPartita();
        eseguiti.clear();
        f->Tool->Esegui = [this](Tavolo&, int32_t codice) { eseguiti << codice; };
    }
    void cleanup() {
        f.reset();
        segnali.reset();
    }

    void colori_data() {
        QTest::addColumn<int>("codice");
        QTest::addColumn<bool>("evidenziata");
        QTest::addColumn<QColor>("sfondo");
        QTest::addColumn<QColor>("testo");
        // Background and text colour for each kind of line: an allowed, a refused and an empty
        // line on the normal background, and allowed and refused lines on the highlight.
        QTest::newRow("ammessa") << 8 << false << SfondoNormale << QColor(176, 176, 176);
        QTest::newRow("non ammessa") << -4 << false << SfondoNormale << QColor(170, 89, 0);
        QTest::newRow("vuota") << 0 << false << SfondoNormale << QColor(170, 89, 0);
        QTest::newRow("ammessa evidenziata") << 8 << true << SfondoEvidenziato << QColor(Qt::white);
        QTest::newRow("non ammessa evidenziata")
            << -4 << true << SfondoEvidenziato << QColor(32, 92, 32);
    }
    void colori() {
        QFETCH(int, codice);
        QFETCH(bool, evidenziata);
        QFETCH(QColor, sfondo);
        QFETCH(QColor, testo);
        TurnoUmano();
        t().Comando[1] = {codice, evidenziata};
        f->Vista.Evento({.Tipo = TipoEvento::ComandiUmano});
        QCOMPARE(ColoreSfondo(riga(1)), sfondo);
        QCOMPARE(ColoreTesto(riga(1)), testo);
        // An empty line shows no text; any other shows the word for its action, refused ones
        // included.
        QCOMPARE(riga(1)->text(),
                 codice == 0 ? QString() : Parole::Comando(t().Comando[1].Azione()));
    }

    void clic_data() {
        QTest::addColumn<int>("riga");
        QTest::addColumn<int>("pulsante");
        QTest::addColumn<int>("turno");
        QTest::addColumn<int>("eseguito");
        QTest::addColumn<int>("beep");
        // Only a left click on the allowed line during the human's turn executes, passing code 8;
        // every other row executes nothing and beeps once.
        QTest::newRow("sinistro su ammessa") << 0 << int(Qt::LeftButton) << 1 << 8 << 0;
        QTest::newRow("destro su ammessa") << 0 << int(Qt::RightButton) << 1 << 0 << 1;
        QTest::newRow("sinistro su non ammessa") << 1 << int(Qt::LeftButton) << 1 << 0 << 1;
        QTest::newRow("sinistro su vuota") << 2 << int(Qt::LeftButton) << 1 << 0 << 1;
        QTest::newRow("turno di un altro") << 0 << int(Qt::LeftButton) << 3 << 0 << 1;
    }
    void clic() {
        QFETCH(int, riga);
        QFETCH(int, pulsante);
        QFETCH(int, turno);
        QFETCH(int, eseguito);
        QFETCH(int, beep);
        TurnoUmano();
        // Set after TurnoUmano, so the lines are still drawn while the turn in the last row
        // belongs to seat 3.
        t().Turno = static_cast<int16_t>(turno);
        QTest::mouseClick(this->riga(riga), Qt::MouseButton(pulsante));
        QCOMPARE(eseguiti, eseguito ? QList<int>{eseguito} : QList<int>{});
        QCOMPARE(segnali->Beeps, beep);
    }

    void clicConUnPannelloAperto() {
        TurnoUmano();
        // Queued with delay 0 because MostraMessaggio returns only after Ok is clicked; the click
        // on the line comes while the notice is still open.
        Poi(0, [&] {
            QTest::mouseClick(riga(0), Qt::LeftButton);
            QTest::mouseClick(f->frameMessage->Ok, Qt::LeftButton);
        });
        f->Vista.MostraMessaggio(QStringLiteral("Non hai abbastanza soldi."), MessaggioFisso);
        QVERIFY(eseguiti.isEmpty());
        // One beep from the notice, one from the refused click.
        QCOMPARE(segnali->Beeps, 2);
    }

    void clicVeroTerminaIlTurno() {
        // The real action: "Vedo le carte" by the first seat after the dealer ends the turn.
        f->Tool->Esegui = EseguiAzione;
        TurnoUmano();
        t().PrimoDiMano = 1;
        t().Comando[0] = {1, false};
        f->Vista.Evento({.Tipo = TipoEvento::ComandiUmano});
        Poi(0, [&] { QTest::mouseClick(riga(0), Qt::LeftButton); });
        // Returns once the queued click has been handled; after it the bar is hidden and its flag
        // cleared.
        f->Vista.AttendiUmano();
        QVERIFY(!t().ToolVisibile);
        QVERIFY(f->Tool->isHidden());
    }

    void invio_data() {
        QTest::addColumn<int>("evidenziata");
        QTest::addColumn<int>("eseguito");
        QTest::addColumn<int>("beep");
        // Return executes the highlighted line; with no highlight nothing happens, not even a
        // beep.
        QTest::newRow("nessuna") << -1 << 0 << 0;
        QTest::newRow("ammessa") << 0 << 8 << 0;
        QTest::newRow("non ammessa") << 1 << 0 << 1;
        QTest::newRow("vuota") << 2 << 0 << 1;
    }
    void invio() {
        QFETCH(int, evidenziata);
        QFETCH(int, eseguito);
        QFETCH(int, beep);
        TurnoUmano(evidenziata);
        Tasto(Qt::Key_Return);
        QCOMPARE(eseguiti, eseguito ? QList<int>{eseguito} : QList<int>{});
        QCOMPARE(segnali->Beeps, beep);
    }

    void frecce_data() {
        QTest::addColumn<int>("partenza");
        QTest::addColumn<int>("tasto");
        QTest::addColumn<int>("arrivo");
        QTest::newRow("su da nessuna") << -1 << int(Qt::Key_Up) << 2;
        QTest::newRow("giu da nessuna") << -1 << int(Qt::Key_Down) << 0;
        QTest::newRow("su da 0 gira") << 0 << int(Qt::Key_Up) << 2;
        QTest::newRow("su da 2") << 2 << int(Qt::Key_Up) << 1;
        QTest::newRow("giu da 0") << 0 << int(Qt::Key_Down) << 1;
        QTest::newRow("giu da 2 gira") << 2 << int(Qt::Key_Down) << 0;
    }
    void frecce() {
        QFETCH(int, partenza);
        QFETCH(int, tasto);
        QFETCH(int, arrivo);
        TurnoUmano(partenza);
        Tasto(Qt::Key(tasto));
        // Moving the highlight never executes anything.
        QCOMPARE(Evidenziata(), arrivo);
        QVERIFY(eseguiti.isEmpty());
    }

    void tastiSoloNelTurnoDelGiocatore() {
        TurnoUmano(0);
        t().Turno = 2;
        Tasto(Qt::Key_Down);
        Tasto(Qt::Key_Return);
        QCOMPARE(Evidenziata(), 0);
        QVERIFY(eseguiti.isEmpty());
    }

    void puntamento() {
        TurnoUmano();
        QTest::mouseMove(riga(1));
        // Pointing at a line highlights it without a click.
        QCOMPARE(Evidenziata(), 1);
        // The highlight stays when the mouse leaves the bar...
        QTest::mouseMove(f.get(), QPoint(300, 650));
        QCOMPARE(Evidenziata(), 1);
        // ...and pointing at the highlighted line again changes nothing.
        QTest::mouseMove(riga(1), QPoint(20, 5));
        QCOMPARE(Evidenziata(), 1);
        QTest::mouseMove(riga(2));
        QCOMPARE(Evidenziata(), 2);
        QVERIFY(eseguiti.isEmpty());
        QCOMPARE(segnali->Beeps, 0);
    }

    void puntamentoNelTurnoDiUnAltro() {
        TurnoUmano(0);
        t().Turno = 4;
        QTest::mouseMove(riga(2));
        QCOMPARE(Evidenziata(), 0);
    }

    void tastiConUnPannelloAperto() {
        TurnoUmano(0);
        int modo = 0;
        QString testo;
        // Arrows and Escape are sent while the notice waits for Ok; none of them may move the
        // highlight or start the leave question.
        Poi(0, [&] {
            Tasto(Qt::Key_Down);
            Tasto(Qt::Key_Up);
            Tasto(Qt::Key_Up);
            // Should Escape open the leave question anyway, it is answered so the test ends.
            QTimer::singleShot(50, f->frameMessage, [&] {
                if (f->frameMessage->Modo() == MessaggioDomanda)
                    QTest::mouseClick(f->frameMessage->Annulla, Qt::LeftButton);
            });
            Tasto(Qt::Key_Escape);
            // Read before Ok closes the notice, to check that it is still the same notice.
            modo = f->frameMessage->Modo();
            testo = f->frameMessage->frameMessageTesto->text();
            QTest::mouseClick(f->frameMessage->Ok, Qt::LeftButton);
        });
        f->Vista.MostraMessaggio(QStringLiteral("Hai vinto 200 €"), MessaggioAvviso);
        // Escape did not turn the notice into the leave question.
        QCOMPARE(modo, int(MessaggioAvviso));
        QCOMPARE(testo, QStringLiteral("Hai vinto 200 €"));
        QCOMPARE(Evidenziata(), 0);
        QVERIFY(eseguiti.isEmpty());
        QVERIFY(!t().AbbandonoRichiesto);
    }

    void escDuranteIlTurnoDiUnAltro() {
        // Not the human's turn and the bar hidden: Escape still asks the leave question, and Ok
        // confirms it, setting AbbandonoRichiesto.
        t().Turno = 3;
        t().ToolVisibile = false;
        t().Posti[1].Soldi = 400;
        f->Vista.Evento({.Tipo = TipoEvento::ComandiUmano});
        QString domanda;
        Poi(0, [&] {
            domanda = f->frameMessage->frameMessageTesto->text();
            QTest::mouseClick(f->frameMessage->Ok, Qt::LeftButton);
        });
        Tasto(Qt::Key_Escape);
        QCOMPARE(domanda, QStringLiteral("Vuoi veramente terminare la partita?\n"
                                         "Verrà completata l'ultima mano di gioco."));
        QVERIFY(t().AbbandonoRichiesto);
    }

    void cifreDuranteIlCambio_data() {
        QTest::addColumn<int>("tasto");
        QTest::addColumn<int>("modificatori");
        QTest::addColumn<bool>("cambio");
        // Plain digits 1 to 5 mark that position during the change; the keypad 3, the digit 6 and
        // any digit outside the change mark nothing.
        QTest::addColumn<int>("segnata"); // position marked afterwards, 0 none
        QTest::newRow("3") << int(Qt::Key_3) << int(Qt::NoModifier) << true << 3;
        QTest::newRow("1") << int(Qt::Key_1) << int(Qt::NoModifier) << true << 1;
        QTest::newRow("5") << int(Qt::Key_5) << int(Qt::NoModifier) << true << 5;
        QTest::newRow("3 del tastierino") << int(Qt::Key_3) << int(Qt::KeypadModifier) << true << 0;
        QTest::newRow("6") << int(Qt::Key_6) << int(Qt::NoModifier) << true << 0;
        QTest::newRow("3 fuori dal cambio") << int(Qt::Key_3) << int(Qt::NoModifier) << false << 0;
    }
    void cifreDuranteIlCambio() {
        QFETCH(int, tasto);
        QFETCH(int, modificatori);
        QFETCH(bool, cambio);
        QFETCH(int, segnata);
        TurnoUmano();
        t().Comando[0] = {-12, false};
        t().Comando[1] = {13, false};
        f->Vista.Evento({.Tipo = TipoEvento::ComandiUmano});
        // Set after the redraw, so only the handling of digits sees the change in progress.
        t().CambioInCorso = cambio;
        // Cards 11..15 face up in positions 1..5.
        for (int p = 1; p <= 5; ++p) {
            const int n = 10 + p;
            t().Mani[1][p] = static_cast<int16_t>(n);
            t().Carte[n] =
                Carta{static_cast<int16_t>(p == 1 ? 1 : p + 6), 1, 1, 0, StatoFaccia, false};
        }
        Tasto(Qt::Key(tasto), Qt::KeyboardModifiers(modificatori));
        for (int p = 1; p <= 5; ++p)
            QCOMPARE(t().Carte[10 + p].Stato,
                     p == segnata ? int32_t(StatoFacciaSelezionata) : int32_t(StatoFaccia));
        QCOMPARE(riga(0)->text(), segnata ? QStringLiteral("Cambio una carta")
                                          : QStringLiteral("Selezionare carte..."));
        // Pressed again, the same digit takes the mark back.
        if (segnata) {
            Tasto(Qt::Key(tasto));
            QCOMPARE(t().Carte[10 + segnata].Stato, int32_t(StatoFaccia));
            QCOMPARE(riga(0)->text(), QStringLiteral("Selezionare carte..."));
        }
        // Marking cards is never an executed action, in any row.
        QVERIFY(eseguiti.isEmpty());
    }
};

QTEST_MAIN(TestBarra)
#include "test_barra.moc"
