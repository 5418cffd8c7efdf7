// The table window: labels, names, bubbles, decks, the corner buttons, the blinking name,
// the window's image, and the match started once and closing the window.

#include "FinestraDiProva.h"
#include "SegnalazioniRegistrate.h"
#include "core/Cartella.h"
#include "table/Artwork.h"
#include "table/BarraComandi.h"
#include "table/EtichetteTavolo.h"
#include "table/Forma.h"
#include "table/Fumetto.h"
#include "table/Lampeggio.h"
#include "table/PannelloMessaggi.h"
#include "table/PulsantiAngolo.h"
#include "table/Stile.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// Each test gets a fresh recorder of warnings from init, and cleanup releases it.
class TestFinestra : public QObject {
    Q_OBJECT
    std::unique_ptr<SegnalazioniRegistrate> segnali;

  private slots:
    // The Italian locale groups thousands with '.', which every expected amount below assumes, for
    // example "€ 1.250".
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
    void init() { segnali = std::make_unique<SegnalazioniRegistrate>(); }
    void cleanup() { segnali.reset(); }

    void testiDegliImporti_data() {
        QTest::addColumn<int>("importo");
        QTest::addColumn<QString>("soldi");
        QTest::addColumn<QString>("piatto");
        // The pot and the last bet use the same text as a seat's money, with one space of padding
        // on each side.
        QTest::newRow("migliaia") << 1250 << QString("€ 1.250") << QString(" € 1.250 ");
        QTest::newRow("zero") << 0 << QString("€ 0") << QString(" € 0 ");
        QTest::newRow("negativo") << -1250 << QString("€ -1.250") << QString(" € -1.250 ");
        QTest::newRow("piatto grande")
            << 1234567 << QString("€ 1.234.567") << QString(" € 1.234.567 ");
    }
    void testiDegliImporti() {
        QFETCH(int, importo);
        QFETCH(QString, soldi);
        QFETCH(QString, piatto);
        auto f = FinestraSenzaPartita();
        // Seat 2's money appears in LSoldi[1], because the label arrays count seats from zero.
        AggiornaSoldi(f->T, 2, importo);
        AggiornaPiatto(f->T, importo);
        AggiornaUltima(f->T, importo);
        QCOMPARE(f->Etichette->LSoldi[1]->text(), soldi);
        QCOMPARE(f->Etichette->LPiatto->text(), piatto);
        QCOMPARE(f->Etichette->LUltima->text(), piatto);
        // Every digit of the pot and of the bet shows, around the same centre.
        for (QLabel* l : {f->Etichette->LPiatto, f->Etichette->LUltima}) {
            QVERIFY(l->sizeHint().width() <= l->width());
            // The pot and the last bet must fit their labels and stay centred on x = 518, within
            // one pixel.
            QVERIFY(qAbs(l->geometry().center().x() - 518) <= 1);
        }
    }

    void nomeEPosto_data() {
        QTest::addColumn<int>("posto");
        QTest::addColumn<bool>("visibile");
        QTest::newRow("al tavolo") << 3 << true;
        QTest::newRow("lascia il tavolo") << 2 << false;
    }
    void nomeEPosto() {
        QFETCH(int, posto);
        QFETCH(bool, visibile);
        auto f = FinestraSenzaPartita();
        f->T.Nome[posto] = QStringLiteral("Ornella");
        f->T.NomeVisibile[posto] = visibile;
        f->Vista.Evento(Di(TipoEvento::PostoSeduto, posto));
        // Seat 3 uses labels at index 2, and seat 2 uses index 1.
        const int i = posto - 1;
        QCOMPARE(f->Etichette->NomeFront[i]->text(), QStringLiteral("Ornella"));
        QCOMPARE(f->Etichette->NomeShad[i]->text(), QStringLiteral("Ornella"));
        QCOMPARE(f->Etichette->NomeFront[i]->isVisible(), visibile);
        QCOMPARE(f->Etichette->NomeShad[i]->isVisible(), visibile);
        // A seat whose name is hidden also hides its background and its money, not only the text
        // and the shadow.
        QCOMPARE(f->Etichette->NomeBack[i]->isVisible(), visibile);
        QCOMPARE(f->Etichette->LSoldi[i]->isVisible(), visibile);
        // The shadow lies 2 pixels right of and below the name.
        QCOMPARE(f->Etichette->NomeShad[i]->pos(),
                 f->Etichette->NomeFront[i]->pos() + QPoint(2, 2));
    }

    void mazzo_data() {
        QTest::addColumn<int>("posto");
        QTest::newRow("nessuno") << 0;
        QTest::newRow("1") << 1;
        QTest::newRow("4") << 4;
    }
    void mazzo() {
        QFETCH(int, posto);
        auto f = FinestraSenzaPartita();
        // Seat 3 is made dealer first, so the second event must move the deck or hide it.
        f->Vista.Evento(Di(TipoEvento::Mazziere, 3));
        f->Vista.Evento(Di(TipoEvento::Mazziere, posto));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(f->Etichette->Mazzo[i]->isVisible(), i == posto - 1);
    }

    void fumetto_data() {
        QTest::addColumn<int>("posto");
        QTest::addColumn<QPoint>("testo");
        QTest::newRow("sinistra") << 2 << QPoint(107, 158);
        QTest::newRow("sopra") << 3 << QPoint(635, 16);
        QTest::newRow("destra") << 4 << QPoint(731, 158);
    }
    void fumetto() {
        QFETCH(int, posto);
        QFETCH(QPoint, testo);
        auto f = FinestraSenzaPartita();
        // The turn and the bubble's owner are set to the speaking seat before the event.
        f->T.Turno = static_cast<int16_t>(posto);
        f->T.FumettoPosto = static_cast<int16_t>(posto);
        EventoGioco detto = Di(TipoEvento::Parla, posto);
        detto.Parola = Detto::Buio;
        detto.Importo = 20;
        f->Vista.Evento(detto);
        QVERIFY(f->Fumetti->ToolBotText->isVisible());
        QCOMPARE(f->Fumetti->ToolBotText->pos(), testo);
        QCOMPARE(f->Fumetti->ToolBotText->text(), QStringLiteral("Buio (20 €)"));
        for (int k = 1; k <= 3; ++k)
            QCOMPARE(f->Fumetti->ToolBotPic[k]->isVisible(), k == posto - 1);
        QVERIFY(!f->Tool->isVisible());

        // With no seat owning the bubble, the next event for the human's commands hides the text
        // and every picture.
        f->T.FumettoPosto = 0;
        f->Vista.Evento({.Tipo = TipoEvento::ComandiUmano});
        QVERIFY(!f->Fumetti->ToolBotText->isVisible());
        for (int k = 1; k <= 3; ++k)
            QVERIFY(!f->Fumetti->ToolBotPic[k]->isVisible());
    }

    void pulsantiDellAngolo_data() {
        QTest::addColumn<bool>("esci");
        QTest::addColumn<QString>("suggerimento");
        QTest::newRow("Termina partita") << true << "Termina partita";
        QTest::newRow("Informazioni") << false << "Informazioni";
    }
    void pulsantiDellAngolo() {
        QFETCH(bool, esci);
        QFETCH(QString, suggerimento);
        auto f = FinestraSenzaPartita();
        PulsanteAngolo* pulsante = esci ? f->Angolo->buttEsci : f->Angolo->buttAbout;
        QLabel* evidenza = esci ? f->Angolo->pictEsci : f->Angolo->pictAbout;
        QCOMPARE(pulsante->toolTip(), suggerimento);
        QVERIFY(!evidenza->isVisible());
        QTest::mouseMove(pulsante);
        QVERIFY(evidenza->isVisible());
        // (700, 100) is on the felt, away from both corner buttons.
        QTest::mouseMove(f.get(), QPoint(700, 100));
        QVERIFY(!evidenza->isVisible());

        // Straight from this button onto the other, without crossing the felt: only the
        // button under the pointer is lit.
        PulsanteAngolo* altro = esci ? f->Angolo->buttAbout : f->Angolo->buttEsci;
        QLabel* altraEvidenza = esci ? f->Angolo->pictAbout : f->Angolo->pictEsci;
        QTest::mouseMove(pulsante);
        QVERIFY(evidenza->isVisible());
        QTest::mouseMove(altro);
        QVERIFY(altraEvidenza->isVisible());
        QVERIFY(!evidenza->isVisible());
        QTest::mouseMove(f.get(), QPoint(700, 100));
        QVERIFY(!altraEvidenza->isVisible());
    }

    void informazioni() {
        auto f = FinestraSenzaPartita();
        QSignalSpy richieste(f.get(), &frmMain::InformazioniRichieste);
        QTest::mouseClick(f->Angolo->buttAbout, Qt::LeftButton);
        QCOMPARE(richieste.size(), 1);
        // A click emits the request once and opens no message panel of its own.
        QVERIFY(!f->frameMessage->Aperto());
    }

    void lampeggio() {
        auto f = FinestraSenzaPartita();
        QLabel* nome = f->Etichette->NomeFront[2];
        const QColor giallo(238, 238, 34);
        // The third seat's name rests in yellow before any win.
        QCOMPARE(ColoreTesto(nome), giallo);
        QSignalSpy scatti(&f->Lampeggi->Timer2, &QTimer::timeout);
        QElapsedTimer tempo;
        tempo.start();
        f->Vista.Evento(Di(TipoEvento::PiattoVinto, 3));

        // The ticks alternate white, red-orange and white.
        const QColor attesi[] = {Qt::white, QColor(255, 96, 64), Qt::white};
        for (const QColor& atteso : attesi) {
            QVERIFY(scatti.wait(1000));
            QCOMPARE(ColoreTesto(nome), atteso);
        }
        // Three half-second ticks.
        QVERIFY2(tempo.elapsed() >= 1450, qPrintable(QString::number(tempo.elapsed())));
        // Another seat's name is left alone.
        QCOMPARE(ColoreTesto(f->Etichette->NomeFront[1]), giallo);

        // Collecting the pot stops the timer and restores the yellow. The 700 ms wait proves that
        // no late tick recolours the name.
        f->Vista.Evento({.Tipo = TipoEvento::PiattoIncassato});
        QCOMPARE(ColoreTesto(nome), giallo);
        QVERIFY(!f->Lampeggi->Timer2.isActive());
        QVERIFY(!scatti.wait(700));
        QCOMPARE(ColoreTesto(nome), giallo);
    }

    void immagineDellaFinestra() {
        auto f = FinestraSenzaPartita();
        // The window starts as the table's picture...
        const QImage tavolo =
            Disegni().Tavolo.copy(0, 0, 1023, 723).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(f->Finestra.Immagine, tavolo);
        // ...and a transfer shows on screen once the window has painted.
        QImage rosso(30, 20, QImage::Format_RGB32);
        rosso.fill(QColor(200, 0, 0));
        f->Finestra.Trasferisci({150, 100}, rosso, Raster::Copia);
        // QTRY_COMPARE polls until the window has painted. Pixel (29, 19) is the last one of the
        // 30x20 block placed at (150, 100).
        QTRY_COMPARE(f->grab(QRect(150, 100, 30, 20))
                         .toImage()
                         .convertToFormat(QImage::Format_RGB32)
                         .pixelColor(29, 19),
                     QColor(200, 0, 0));
        // The column at x = 180, just past the block, keeps the table's pixel, so the copy covers
        // exactly x = 150 to 179.
        QCOMPARE(f->grab(QRect(180, 100, 1, 1)).toImage().pixelColor(0, 0),
                 tavolo.pixelColor(180, 100));
    }

    void puntatoreDiAttesa() {
        auto f = FinestraSenzaPartita();
        f->Vista.Evento({.Tipo = TipoEvento::DistribuzioneIniziata});
        // Two starts are followed by one finish that clears the pointer, so the window does not
        // push a cursor for each start.
        f->Vista.Evento({.Tipo = TipoEvento::DistribuzioneIniziata});
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        f->Vista.Evento({.Tipo = TipoEvento::DistribuzioneFinita});
        QVERIFY(!QGuiApplication::overrideCursor());
        // A window closed while busy takes its pointer with it.
        f->Vista.Evento({.Tipo = TipoEvento::DistribuzioneIniziata});
        // Destroying the window while busy must restore the pointer as well.
        f.reset();
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void partitaUnaSolaVoltaPoiSiChiude() {
        int partite = 0;
        bool visibileDurante = false;
        frmMain* finestra = nullptr;
        // The match function receives the table and runs when the window is shown. Hiding and
        // showing it again inside the match must not start a second match.
        frmMain f(
            [&](Tavolo& t) {
                ++partite;
                visibileDurante = finestra->isVisible();
                QVERIFY(t.PartitaAvviata);
                // Hidden and shown again in the middle of the match (another window on top):
                // no second match.
                finestra->hide();
                finestra->show();
                t.Vista->Pausa(Battito::CartaDistribuita);
            },
            SorteDiProva());
        // The pointer is set before show(), which is the earliest point the match function reads
        // it.
        finestra = &f;
        QSignalSpy finita(&f, &QDialog::accepted);
        f.show();
        // When the match returns, the window closes itself as Accepted within 2 s.
        QVERIFY(finita.wait(2000));
        QCOMPARE(partite, 1);
        QVERIFY(visibileDurante);
        QVERIFY(!f.isVisible());
        QCOMPARE(f.result(), int(QDialog::Accepted));
    }

    void chiusuraDuranteLaPartitaChiedeDiLasciare_data() {
        QTest::addColumn<bool>("si");
        QTest::newRow("no") << false;
        QTest::newRow("si") << true;
    }
    void chiusuraDuranteLaPartitaChiedeDiLasciare() {
        QFETCH(bool, si);
        auto f = FinestraSenzaPartita();
        f->T.Posti[1].Soldi = 0;
        QString domanda;
        // The answer is queued before close(), because close() waits on the question; the queued
        // call reads the question and clicks Ok or Cancel.
        Poi(0, [&] {
            domanda = f->frameMessage->frameMessageTesto->text();
            QTest::mouseClick(si ? f->frameMessage->Ok : f->frameMessage->Annulla, Qt::LeftButton);
        });
        // Either answer refuses the close and keeps the window open. Only Ok records the request
        // to leave and shows the last-hand label.
        QVERIFY(!f->close());
        QCOMPARE(domanda, QStringLiteral("Vuoi veramente terminare la partita?"));
        QVERIFY(f->isVisible());
        QCOMPARE(f->T.AbbandonoRichiesto, si);
        QCOMPARE(f->Etichette->labUltimaMano->isVisible(), si);
        // Once confirmed, asking again does nothing.
        if (si) {
            // Once the player has confirmed, the exit button opens no second question.
            QTest::mouseClick(f->Angolo->buttEsci, Qt::LeftButton);
            QVERIFY(!f->frameMessage->Aperto());
        }
    }
};

QTEST_MAIN(TestFinestra)
#include "test_finestra.moc"
