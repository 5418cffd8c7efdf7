// The message panel inside the real table window: its five layouts, how each closes, the
// answer it leaves, and a leave question asked over another panel.

#include "FinestraDiProva.h"
#include "SegnalazioniRegistrate.h"
#include "core/Cartella.h"
#include "game/Messaggi.h"
#include "table/EtichetteTavolo.h"
#include "table/Forma.h"
#include "table/PannelloMessaggi.h"
#include "table/PulsantiAngolo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegion>
#include <QtTest>

namespace {
// Snapshot of the open panel, taken inside the wait before the panel is closed, so that the test
// can check it after MostraMessaggio has returned.
struct Aspetto {
    int Modo = 0;
    QRect Pannello;
    int AltezzaBordo = 0;
    bool OkVisibile = false;
    int OkX = 0;
    QString OkTesto;
    bool OkPredefinito = false;
    bool AnnullaVisibile = false;
    bool AnnullaPredefinito = false;
    bool BoxVisibile = false;
    QString Testo;
    QRegion Maschera;
};

// Fills every field straight from the panel's widgets. Ok, Annulla and BoxTesto count as shown
// only when they are both visible and enabled. Maschera is the widget's mask in the panel's own
// coordinates, so the test checks it against points measured from the panel's top-left corner.
Aspetto Osserva(const PannelloMessaggi& p) {
    return {p.Modo(),
            p.geometry(),
            p.frameMessageShape->height(),
            p.Ok->isVisible() && p.Ok->isEnabled(),
            p.Ok->x(),
            p.Ok->text(),
            p.Ok->isDefault(),
            p.Annulla->isVisible() && p.Annulla->isEnabled(),
            p.Annulla->isDefault(),
            p.BoxTesto->isVisible() && p.BoxTesto->isEnabled(),
            p.frameMessageTesto->text(),
            p.mask()};
}

// Closes whatever panel is open: its Ok, or the timer of a panel without buttons.
void Chiudi(PannelloMessaggi& p) {
    // A panel whose Ok is disabled has no button to press. Starting Timer1 with zero makes it fire
    // on the next pass of the event loop instead of after its full interval.
    if (p.Ok->isEnabled())
        QTest::mouseClick(p.Ok, Qt::LeftButton);
    else
        p.Timer1.start(0);
}
} // namespace

// Each test opens a panel with MostraMessaggio, which returns only once the panel has closed. So
// anything that must happen while the panel is open (looking, clicking, typing) is queued
// beforehand with Poi and runs inside that wait.
class TestPannello : public QObject {
    Q_OBJECT
    std::unique_ptr<frmMain> f;
    // Counts the beeps. It is created before the window and destroyed after it, so beeps made
    // while the window is built or torn down are still recorded.
    std::unique_ptr<SegnalazioniRegistrate> segnali;

    PannelloMessaggi& pannello() { return *f->frameMessage; }

  private slots:
    // A fresh recorder and a fresh window for every test row, so beeps, focus and panel state
    // never carry over from one row to the next.
    void init() {
        segnali = std::make_unique<SegnalazioniRegistrate>();
        f = FinestraSenzaPartita();
    }
    // The window goes first, while the recorder it may report to still exists.
    void cleanup() {
        f.reset();
        segnali.reset();
    }

    // One row per mode. Mode 1 is 300 by 198 at y 255; modes 2 to 5 are 300 by 235 at y 236. In
    // each row the border is one pixel shorter than the panel (197, 234). Modes 2, 4 and 5 beep
    // once; modes 1 and 3 do not.
    void disposizione_data() {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QRect>("rettangolo");
        QTest::addColumn<int>("bordo");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("okX");
        QTest::addColumn<QString>("okTesto");
        QTest::addColumn<bool>("no");
        QTest::addColumn<bool>("box");
        QTest::addColumn<int>("beep");
        QTest::newRow("1 temporaneo") << 1 << QRect(367, 255, 300, 198) << 197 << false << 0
                                      << QString() << false << false << 0;
        QTest::newRow("2 avviso") << 2 << QRect(367, 236, 300, 235) << 234 << true << 112 << "&Ok"
                                  << false << false << 1;
        QTest::newRow("3 importo")
            << 3 << QRect(367, 236, 300, 235) << 234 << true << 192 << "&Ok" << false << true << 0;
        QTest::newRow("4 domanda")
            << 4 << QRect(367, 236, 300, 235) << 234 << true << 168 << "&Si" << true << false << 1;
        QTest::newRow("5 fisso") << 5 << QRect(367, 236, 300, 235) << 234 << true << 112 << "&Ok"
                                 << false << false << 1;
    }
    void disposizione() {
        QFETCH(int, modo);
        QFETCH(QRect, rettangolo);
        QFETCH(int, bordo);
        QFETCH(bool, ok);
        QFETCH(int, okX);
        QFETCH(QString, okTesto);
        QFETCH(bool, no);
        QFETCH(bool, box);
        QFETCH(int, beep);

        Aspetto visto;
        // Runs once the panel is up, inside MostraMessaggio's wait. The panel is observed first
        // and then closed, because every field would read differently after the close.
        Poi(0, [&] {
            visto = Osserva(pannello());
            Chiudi(pannello());
        });
        // Two lines of text, so the check on Testo also shows that the line break is kept.
        f->Vista.MostraMessaggio(QStringLiteral("Riga uno\nRiga due"), modo);

        QCOMPARE(visto.Modo, modo);
        QCOMPARE(visto.Pannello, rettangolo);
        QCOMPARE(visto.AltezzaBordo, bordo);
        QCOMPARE(visto.OkVisibile, ok);
        QCOMPARE(visto.BoxVisibile, box);
        QCOMPARE(visto.AnnullaVisibile, no);
        QCOMPARE(visto.Testo, QStringLiteral("Riga uno\nRiga due"));
        // Position, label and default only mean something when Ok is shown, so mode 1 skips them.
        if (ok) {
            QCOMPARE(visto.OkX, okX);
            QCOMPARE(visto.OkTesto, okTesto);
            // The default button: "&No" when asking, "&Ok" otherwise.
            QCOMPARE(visto.OkPredefinito, !no);
            QCOMPARE(visto.AnnullaPredefinito, no);
        }
        QCOMPARE(segnali->Beeps, beep);
        QVERIFY(!pannello().Aperto());
        // The panel's shape is its white border's: what lies under the rounded corners is
        // the table's, the middle of each side the panel's.
        const int w = rettangolo.width();
        // These are the four corners of the border's height, not the panel's full height. With w
        // 300 and bordo 234 they are (0,0), (299,0), (0,233) and (299,233), all under rounded
        // corners.
        for (QPoint fuori :
             {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, bordo - 1), QPoint(w - 1, bordo - 1)})
            QVERIFY2(!visto.Maschera.contains(fuori),
                     qPrintable(QString("%1,%2").arg(fuori.x()).arg(fuori.y())));
        for (QPoint dentro : {QPoint(w / 2, 0), QPoint(0, bordo / 2), QPoint(w - 1, bordo / 2),
                              QPoint(w / 2, bordo - 1)})
            QVERIFY2(visto.Maschera.contains(dentro),
                     qPrintable(QString("%1,%2").arg(dentro.x()).arg(dentro.y())));
    }

    // The brass line inside the picture's wooden frame runs below the buttons' row, never
    // through the buttons (192 to 221).
    void filoSottoIPulsanti() {
        // Samples column x 150 of the background image across rows 186 to 227, the band around the
        // buttons.
        const QPixmap sfondo = pannello().frameMessageBackground->pixmap();
        const QImage img = sfondo.toImage();
        // Logical points are scaled by the pixmap's device pixel ratio. At a ratio of 2, logical
        // row 200 is read at image row 400, so the check holds on high-density screens too.
        const qreal s = sfondo.devicePixelRatio();
        const int fondoPulsanti = pannello().Ok->y() + pannello().Ok->height();
        // The buttons' bottom edge is pinned at 221, so the test fails here if the layout moves,
        // rather than passing against a moved limit.
        QCOMPARE(fondoPulsanti, 221);
        QList<int> righeOttone;
        for (int y = 186; y < 228; ++y) {
            const QColor c = img.pixelColor(QPoint(150, y) * s);
            // Brass is told apart by colour alone: red above 150, green above 120, blue below 140.
            if (c.red() > 150 && c.green() > 120 && c.blue() < 140)
                righeOttone << y;
        }
        QVERIFY(!righeOttone.isEmpty());
        QVERIFY2(righeOttone.first() > fondoPulsanti,
                 qPrintable(QString::number(righeOttone.first())));
    }

    void temporaneoSiChiudeDaSolo() {
        QElapsedTimer tempo;
        tempo.start();
        const QString risposta = f->Vista.MostraMessaggio(
            QStringLiteral("Apertura minima: coppia di Donne"), MessaggioTemporaneo);
        // The blocking call itself is timed. An elapsed time from 1950 ms up to, but not
        // including, 3000 ms passes.
        const qint64 durata = tempo.elapsed();
        QVERIFY2(durata >= 1950 && durata < 3000, qPrintable(QString::number(durata)));
        QVERIFY(!pannello().Aperto());
        // Nobody answered it.
        QCOMPARE(risposta, QStringLiteral("0"));
        QCOMPARE(segnali->Beeps, 0);
    }

    // Mode 2 is shown as mode 1 when the player's name is hidden. Mode 5 is shown unchanged either
    // way.
    void avvisoSenzaIlNomeDelGiocatore_data() {
        QTest::addColumn<int>("modo");
        QTest::addColumn<bool>("nomeVisibile");
        QTest::addColumn<int>("modoMostrato");
        QTest::newRow("avviso al tavolo") << 2 << true << 2;
        QTest::newRow("avviso fuori dal tavolo") << 2 << false << 1;
        QTest::newRow("fisso fuori dal tavolo") << 5 << false << 5;
    }
    void avvisoSenzaIlNomeDelGiocatore() {
        QFETCH(int, modo);
        QFETCH(bool, nomeVisibile);
        QFETCH(int, modoMostrato);
        // Sets the flag and then sends the seat event, so that the name label is redrawn. The
        // check below confirms that the label follows the flag.
        f->T.NomeVisibile[1] = nomeVisibile;
        f->Vista.Evento(Di(TipoEvento::PostoSeduto, 1));
        QCOMPARE(f->Etichette->NomeFront[0]->isVisible(), nomeVisibile);

        int modoVisto = 0;
        bool okVisto = false;
        Poi(0, [&] {
            modoVisto = pannello().Modo();
            okVisto = pannello().Ok->isVisible();
            // A panel with buttons is left to its button; one without must close alone.
            if (okVisto)
                QTest::mouseClick(pannello().Ok, Qt::LeftButton);
        });
        MostraMessaggio(f->T, QStringLiteral("Hai vinto il piatto"), modo);

        QCOMPARE(modoVisto, modoMostrato);
        // Every mode shown here except 1 has an Ok button. A mode 1 panel must return by itself,
        // or the call would never come back.
        QCOMPARE(okVisto, modoMostrato != 1);
        QVERIFY(!pannello().Aperto());
    }

    // The proposal arrives fully selected and the box has focus, so the first key typed replaces
    // it instead of adding to it.
    void importoPropostoSelezionato() {
        QString selezionato;
        bool fuoco = false;
        Poi(0, [&] {
            selezionato = pannello().BoxTesto->selectedText();
            fuoco = pannello().BoxTesto->hasFocus();
            QTest::mouseClick(pannello().Ok, Qt::LeftButton);
        });
        const QString risposta = f->Vista.MostraMessaggio(QStringLiteral("Quanto apri?"),
                                                          MessaggioImporto, QStringLiteral("150"));
        QCOMPARE(selezionato, QStringLiteral("150"));
        QVERIFY(fuoco);
        // Ok without typing gives back the proposal.
        QCOMPARE(risposta, QStringLiteral("150"));
    }

    void importoDigitato_data() {
        QTest::addColumn<QString>("digitato");
        QTest::newRow("vuoto") << QString();
        QTest::newRow("cifre") << QStringLiteral("90");
        QTest::newRow("non un numero") << QStringLiteral("tanti");
        QTest::newRow("con spazi e testo") << QStringLiteral("1 500 euro");
    }
    // The answer is the box's text exactly as typed, not a parsed number. "tanti" and "1 500 euro"
    // come back verbatim. A Backspace over the selected "150" gives an empty answer.
    void importoDigitato() {
        QFETCH(QString, digitato);
        Poi(0, [&] {
            QLineEdit* box = pannello().BoxTesto;
            // Typing replaces the selected proposal; an empty entry deletes it.
            if (digitato.isEmpty())
                QTest::keyClick(box, Qt::Key_Backspace);
            else
                QTest::keyClicks(box, digitato);
            QTest::keyClick(box, Qt::Key_Return);
        });
        const QString risposta = f->Vista.MostraMessaggio(QStringLiteral("Quanto apri?"),
                                                          MessaggioImporto, QStringLiteral("150"));
        QCOMPARE(risposta, digitato);
    }

    // A click elsewhere in the window leaves the keyboard with the panel: what is typed next
    // goes into the box, and a press on the felt still moves the window.
    void ilFuocoRestaAlPannello_data() {
        QTest::addColumn<QPoint>("clic"); // in the window
        QTest::addColumn<bool>("sposta");
        QTest::newRow("sul feltro") << QPoint(300, 150) << true;
        // The panel's top-left corner is at 367,236, as in the rows of modes 2 to 5. Adding 150
        // reaches the middle of its 300-pixel width; adding 12 lands near its top edge and adding
        // 100 lands in its text.
        QTest::newRow("sul fondo del pannello") << QPoint(367 + 150, 236 + 12) << true;
        QTest::newRow("sul testo del pannello") << QPoint(367 + 150, 236 + 100) << true;
    }
    void ilFuocoRestaAlPannello() {
        QFETCH(QPoint, clic);
        QFETCH(bool, sposta);
        // Starting from 100,80, a drag of 20,10 should leave the window at 120,90.
        f->move(100, 80);
        QString nelBox;
        bool fuocoAlBox = false;
        QPoint spostata;
        Poi(0, [&] {
            QTest::mousePress(f.get(), Qt::LeftButton, {}, clic);
            QTest::mouseMove(f.get(), clic + QPoint(20, 10));
            QTest::mouseRelease(f.get(), Qt::LeftButton, {}, clic + QPoint(20, 10));
            spostata = f->pos();
            fuocoAlBox = pannello().BoxTesto->hasFocus();
            // The keys go to whatever widget holds focus, not to the box directly, so the text
            // reaching the box proves where the keyboard went.
            QWidget* fuoco = QApplication::focusWidget();
            QVERIFY(fuoco);
            QTest::keyClicks(fuoco, QStringLiteral("75"));
            nelBox = pannello().BoxTesto->text();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        const QString risposta = f->Vista.MostraMessaggio(QStringLiteral("Quanto apri?"),
                                                          MessaggioImporto, QStringLiteral("150"));
        QVERIFY(fuocoAlBox);
        QCOMPARE(nelBox, QStringLiteral("75"));
        QCOMPARE(risposta, QStringLiteral("75"));
        QCOMPARE(spostata, sposta ? QPoint(120, 90) : QPoint(100, 80));
    }

    void rispostaAllaDomanda_data() {
        QTest::addColumn<int>("tasto");
        QTest::addColumn<int>("modificatori");
        QTest::addColumn<QString>("risposta");
        // Only Alt+S and a click on Si give "1". Return and keypad Enter press the default button,
        // which in question mode is Annulla.
        QTest::newRow("Invio") << int(Qt::Key_Return) << int(Qt::NoModifier) << "0";
        QTest::newRow("Invio del tastierino")
            << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "0";
        QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier) << "0";
        QTest::newRow("Alt+N") << int(Qt::Key_N) << int(Qt::AltModifier) << "0";
        QTest::newRow("Alt+S") << int(Qt::Key_S) << int(Qt::AltModifier) << "1";
        QTest::newRow("clic su Si") << 0 << 0 << "1";
    }
    void rispostaAllaDomanda() {
        QFETCH(int, tasto);
        QFETCH(int, modificatori);
        QFETCH(QString, risposta);
        Poi(0, [&] {
            // A key value of 0 marks the row that clicks Si with the mouse.
            if (tasto == 0) {
                QTest::mouseClick(pannello().Ok, Qt::LeftButton);
                return;
            }
            QWidget* fuoco = QApplication::focusWidget();
            QVERIFY(fuoco);
            QTest::keyClick(fuoco, Qt::Key(tasto), Qt::KeyboardModifiers(modificatori));
        });
        const QString data = f->Vista.MostraMessaggio(QStringLiteral("Vuoi inviare il punteggio?"),
                                                      MessaggioDomanda);
        QVERIFY(!pannello().Aperto());
        QCOMPARE(data, risposta);
    }

    void dopoUnaDomandaTornaOk_data() {
        QTest::addColumn<int>("modo");
        QTest::newRow("avviso") << 2;
        QTest::newRow("importo") << 3;
        QTest::newRow("fisso") << 5;
    }
    // A question relabels Ok as "&Si". The panel that follows it, of any other mode, must show
    // "&Ok" again.
    void dopoUnaDomandaTornaOk() {
        QFETCH(int, modo);
        Poi(0, [&] { QTest::mouseClick(pannello().Ok, Qt::LeftButton); });
        f->Vista.MostraMessaggio(QStringLiteral("Domanda"), MessaggioDomanda);
        QString testo;
        Poi(0, [&] {
            testo = pannello().Ok->text();
            QTest::mouseClick(pannello().Ok, Qt::LeftButton);
        });
        f->Vista.MostraMessaggio(QStringLiteral("Avviso"), modo);
        QCOMPARE(testo, QStringLiteral("&Ok"));
    }

    void domandaDiAbbandonoSopraUnAltroPannello_data() {
        QTest::addColumn<bool>("si");
        QTest::newRow("risponde si") << true;
        QTest::newRow("risponde no") << false;
    }
    void domandaDiAbbandonoSopraUnAltroPannello() {
        QFETCH(bool, si);
        f->T.Posti[1].Soldi = 800;
        QString domanda;
        int modoInterno = 0;
        // At 10 ms the exit button is clicked while the amount panel is open, which opens a second
        // question over it.
        Poi(10, [&] { QTest::mouseClick(f->Angolo->buttEsci, Qt::LeftButton); });
        // Runs inside the nested question's wait.
        Poi(100, [&] {
            domanda = pannello().frameMessageTesto->text();
            modoInterno = pannello().Modo();
            QTest::mouseClick(si ? pannello().Ok : pannello().Annulla, Qt::LeftButton);
        });
        const QString risposta = f->Vista.MostraMessaggio(QStringLiteral("Quanto apri?"),
                                                          MessaggioImporto, QStringLiteral("150"));

        QCOMPARE(modoInterno, int(MessaggioDomanda));
        QVERIFY(domanda.startsWith(QStringLiteral("Vuoi veramente terminare la partita?")));
        // The outer request ends with the inner answer and reads it as "0", whatever the
        // inner answer was.
        QVERIFY(!pannello().Aperto());
        QCOMPARE(risposta, QStringLiteral("0"));
        // Only a yes records the request to leave and shows the last-hand label.
        QCOMPARE(f->T.AbbandonoRichiesto, si);
        QCOMPARE(f->Etichette->labUltimaMano->isVisible(), si);
    }
};

// QTEST_MAIN builds the application and runs each private slot, once per data row. The moc include
// is needed because the Q_OBJECT class is defined in this file.
QTEST_MAIN(TestPannello)
#include "test_pannello.moc"
