// The bank, the leaderboard and the information window on a screen of double density (run
// with QT_SCALE_FACTOR=2): every picture they show is painted with twice the pixels each
// way rather than enlarged, and each window shows its pictures pixel for pixel.

#include "BancaDiProva.h"
#include "ConfrontoImmagini.h"
#include "bank/ArtworkBanca.h"
#include "bank/ContainerCodice.h"
#include "bank/ContainerPrelievo.h"
#include "bank/DisegniBanca.h"
#include "bank/PulsanteBanca.h"
#include "bank/frmBank.h"
#include "core/Densita.h"
#include "core/Sorte.h"
#include "leaderboard/DisegniWeb.h"
#include "leaderboard/PulsanteFigura.h"
#include "leaderboard/frmClassifica.h"
#include "leaderboard/frmInfo.h"
#include "table/Trasferimento.h"

#include <QLabel>
#include <QPainter>
#include <QtTest>
#include <functional>

namespace {

constexpr int S = 2; // the scale under test

using Pittore = std::function<QImage(int scala)>;

// Each picture by the scale it is painted at.
const QList<QPair<const char*, Pittore>>& Figure() {
    static const QList<QPair<const char*, Pittore>> figure{
        {"bancone", [](int s) { return DisegniBanca(s).Sfondo; }},
        {"pannello codice",
         [](int s) { return DisegnoBanca::DisegnaPannelloCodice(DisegniBanca(s).Sfondo); }},
        {"pannello prelievo",
         [](int s) { return DisegnoBanca::DisegnaPannelloPrelievo(DisegniBanca(s).Sfondo); }},
        {"Nuova partita", [](int s) { return DisegniBanca(s).pButtonOff[0]; }},
        {"Classifica accesa", [](int s) { return DisegniBanca(s).pButtonOn[3]; }},
        {"Salva conto spento", [](int s) { return DisegniBanca(s).pSalvaDisabled; }},
        {"Nuovo conto spento", [](int s) { return DisegniBanca(s).pNuovoDisabled; }},
        {"Informazioni", [](int s) { return DisegniBanca(s).pictAbout; }},
        {"classifica", [](int s) { return DisegniWeb::SfondoClassifica(s); }},
        {"Chiudi", [](int s) { return DisegniWeb::PulsanteClassifica(false, s); }},
        {"Chiudi acceso", [](int s) { return DisegniWeb::PulsanteClassifica(true, s); }},
        {"informazioni", [](int s) { return DisegniWeb::SfondoInfo(s); }},
    };
    return figure;
}

// What the widget shows in r (its own pixels), as an image at the screen's density.
QImage Vista(QWidget& w, const QRect& r) {
    return w.grab(r).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage Atteso(const QImage& figura, const QRect& r) {
    return Ritaglio(figura, r).convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestAltaDensitaFinestre : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QCOMPARE(qGuiApp->devicePixelRatio(), qreal(S));
        QCOMPARE(ScalaSchermo(), S);
        QCOMPARE(DisegniBanca().Scala, S);
        QCOMPARE(&DisegniBanca(), &DisegniBanca(S));
        QCOMPARE(DisegniBanca(1).Scala, 1);
        QCOMPARE(DisegniBanca(1).Sfondo.devicePixelRatio(), 1.0);
    }

    void figure_data() {
        QTest::addColumn<int>("indice");
        for (int i = 0; i < Figure().size(); ++i)
            QTest::newRow(Figure()[i].first) << i;
    }

    // The same size in the game's pixels as at scale 1, twice the pixels each way, and the
    // same picture: reduced, it comes close to the one painted at 1. Not that one enlarged:
    // many blocks of 2 x 2 have pixels of their own.
    void figure() {
        QFETCH(int, indice);
        const Pittore& dipingi = Figure()[indice].second;
        const QImage uno = dipingi(1);
        const QImage due = dipingi(S);
        QCOMPARE(uno.devicePixelRatio(), 1.0);
        QCOMPARE(due.devicePixelRatio(), qreal(S));
        QCOMPARE(due.size(), uno.size() * S);
        QCOMPARE(due.deviceIndependentSize(), QSizeF(uno.size()));
        QCOMPARE(due.format(), uno.format());
        const double scarto = DifferenzaMedia(Ridotta(due, S), uno);
        QVERIFY2(scarto < 10.0, qPrintable(QString::number(scarto)));
        const double blocchi = BlocchiConDettaglio(due, S);
        QVERIFY2(blocchi >= 0.05, qPrintable(QString::number(blocchi)));
    }

    // A soft shadow is as soft and as dark at either scale: reduced, the 2x one is the 1x
    // one (the bank's shadows are blurred at a fraction of their size for a quick start-up).
    void ombra_data() {
        QTest::addColumn<int>("raggio");
        QTest::newRow("sfocata per intero") << 3;
        QTest::newRow("sfocata ridotta") << 10;
    }
    void ombra() {
        QFETCH(int, raggio);
        QPainterPath forma;
        forma.addRoundedRect(QRectF(20, 20, 80, 40), 8, 8);
        const QImage uno = DisegnoBanca::Ombra(QSize(120, 80), forma, raggio, 200, 1);
        const QImage due = DisegnoBanca::Ombra(QSize(120, 80), forma, raggio, 200, S);
        QCOMPARE(due.size(), QSize(240, 160));
        QCOMPARE(due.devicePixelRatio(), qreal(S));
        const double scarto = DifferenzaMedia(Ridotta(due, S), uno);
        QVERIFY2(scarto < 2.0, qPrintable(QString::number(scarto)));
        // Dark in the middle of the shape, clear well outside it.
        QVERIFY(qAlpha(due.pixel(120, 80)) > 150);
        QCOMPARE(qAlpha(due.pixel(2, 2)), 0);
    }

    // The bank shows its counter, its plaques and the lit "Informazioni" at full resolution.
    void banca() {
        CartellaBanca c;
        c.Scrivi(ContoDiProva{QStringLiteral("Bianchi")});
        auto b = BancaAperta(c);
        QCOMPARE(b->devicePixelRatio(), qreal(S));
        const ArtworkBanca& d = DisegniBanca();

        // The header with the name plate: no widget over it.
        const QRect testata(200, 10, 400, 60);
        QTRY_VERIFY(!b->grab(testata).isNull());
        const QImage vista = Vista(*b, testata);
        QCOMPARE(vista.size(), testata.size() * S);
        QCOMPARE(vista, Atteso(d.Sfondo, testata));

        PulsanteBanca* esci = b->Esci;
        const QRect targa(8, 8, 234, 34); // the opaque inside of the plaque
        QCOMPARE(Vista(*esci, targa), Atteso(esci->Immagine(), targa));
        QCOMPARE(esci->Immagine().devicePixelRatio(), qreal(S));

        b->pictAbout->show();
        const QImage lampo = b->grab(Banca::RettAbout)
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(lampo.size(), Banca::RettAbout.size() * S);
        QImage attesa =
            Atteso(d.Sfondo, Banca::RettAbout).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter(&attesa).drawImage(0, 0, d.pictAbout);
        QVERIFY2(DifferenzaMedia(lampo, attesa) < 1.0,
                 qPrintable(QString::number(DifferenzaMedia(lampo, attesa))));
    }

    // The two panels open over the counter with their pictures at full resolution.
    void pannelli_data() {
        QTest::addColumn<bool>("codice");
        QTest::newRow("codice segreto") << true;
        QTest::newRow("prelievo") << false;
    }
    void pannelli() {
        QFETCH(bool, codice);
        QWidget finestra;
        finestra.setFixedSize(Banca::Dimensione);
        QWidget* pannello = codice ? static_cast<QWidget*>(new ContainerCodice(&finestra))
                                   : static_cast<QWidget*>(new ContainerPrelievo(&finestra));
        pannello->show();
        const QImage& figura = codice ? SfondoCodice() : SfondoPrelievo();
        QCOMPARE(figura.devicePixelRatio(), qreal(S));
        // The left strip of the panel: the shaded counter, no control over it.
        const QRect striscia(10, 10, 100, 380);
        QCOMPARE(Vista(*pannello, striscia), Atteso(figura, striscia));
    }

    // The leaderboard and the information window show their pictures pixel for pixel (taken
    // without showing them: shown, they would go to the network).
    void finestreWeb() {
        frmClassifica classifica;
        QCOMPARE(classifica.devicePixelRatio(), qreal(S));
        const QImage sfondo = DisegniWeb::SfondoClassifica(S);
        const QRect titolo(200, 20, 400, 70);
        QCOMPARE(Vista(classifica, titolo), Atteso(sfondo, titolo));
        PulsanteFigura* chiudi = classifica.findChild<PulsanteFigura*>();
        QVERIFY(chiudi);
        // The button's picture sits in its middle at its size in the game's pixels.
        const QImage bottone = Vista(*chiudi, chiudi->rect());
        QCOMPARE(bottone.size(), chiudi->size() * S);
        const QImage figura = DisegniWeb::PulsanteClassifica(false, S);
        const QPoint angolo((chiudi->width() - 85) / 2, (chiudi->height() - 30) / 2);
        const QRect dentro(10, 6, 65, 18); // opaque: the background does not show through
        QCOMPARE(bottone.copy(QRect((angolo + dentro.topLeft()) * S, dentro.size() * S)),
                 figura.copy(QRect(dentro.topLeft() * S, dentro.size() * S))
                     .convertToFormat(QImage::Format_RGB32));

        const Sorte sorte;
        frmInfo info(false, sorte);
        const QRect nome(60, 40, 380, 70);
        QCOMPARE(Vista(info, nome), Atteso(DisegniWeb::SfondoInfo(S), nome));
    }
};

QTEST_MAIN(TestAltaDensitaFinestre)
#include "test_alta_densita_finestre.moc"
