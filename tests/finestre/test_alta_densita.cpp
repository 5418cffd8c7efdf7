// The table on a screen of double density (run with QT_SCALE_FACTOR=2): every picture is
// painted with twice the pixels each way rather than enlarged, the card masking holds pixel
// for pixel at that scale, the transfers work in the game's pixels over the larger images,
// and the window shows its image on screen without reducing or enlarging it.

#include "CarteDiProva.h"
#include "ConfrontoImmagini.h"
#include "FinestraDiProva.h"
#include "VistaScriptata.h"
#include "core/Sorte.h"
#include "game/Tavolo.h"
#include "table/Artwork.h"
#include "table/BarraComandi.h"
#include "table/DisegniComuni.h"
#include "table/Fumetto.h"
#include "table/PittoreCarte.h"
#include "table/Trasferimento.h"

#include <QLabel>
#include <QPainter>
#include <QtTest>
#include <cstdlib>
#include <vector>

namespace {

constexpr QRgb Nero = 0xff000000;
constexpr QRgb Bianco = 0xffffffff;
constexpr int S = 2; // the scale under test

const QImage& Figura(const Artwork& a, const QString& nome) {
    if (nome == QLatin1String("Tavolo"))
        return a.Tavolo;
    if (nome == QLatin1String("P"))
        return a.P;
    if (nome == QLatin1String("picBack"))
        return a.picBack;
    if (nome == QLatin1String("picMask"))
        return a.picMask;
    if (nome == QLatin1String("picSel"))
        return a.picSel;
    if (nome == QLatin1String("Mazzo"))
        return a.Mazzo;
    if (nome.startsWith(QLatin1String("ToolBotPic")))
        return a.ToolBotPic[nome.back().digitValue()];
    if (nome == QLatin1String("labUltimaMano"))
        return a.labUltimaMano;
    if (nome == QLatin1String("pictEsci"))
        return a.pictEsci;
    if (nome == QLatin1String("pictAbout"))
        return a.pictAbout;
    if (nome == QLatin1String("SfondoTool"))
        return a.SfondoTool;
    return a.SfondoMessaggio;
}

const char* const Figure[] = {
    "Tavolo",   "P",           "picBack",     "picMask",        "picSel",
    "Mazzo",    "ToolBotPic1", "ToolBotPic2", "ToolBotPic3",    "labUltimaMano",
    "pictEsci", "pictAbout",   "SfondoTool",  "SfondoMessaggio"};

// Card n of the fixture's deck: eight values by suit, hearts first.
int16_t ValoreDi(int n) {
    static const int16_t valori[8] = {1, 7, 8, 9, 10, 11, 12, 13};
    return valori[(n - 1) % 8];
}
int16_t SemeDi(int n) {
    return static_cast<int16_t>((n - 1) / 8 + 1);
}

// The card's own picture at the scale: its cell of P or the back, ANDed with the selection
// grey when selected, pixel by pixel.
QImage Sorgente(const Artwork& a, const Carta& c) {
    QImage carta;
    if (c.Stato == StatoFaccia || c.Stato == StatoFacciaSelezionata) {
        const int colonna = c.Valore == 1 ? 0 : c.Valore - 6;
        carta = a.P.copy(colonna * LarghezzaCarta * S, (c.Seme - 1) * AltezzaCarta * S,
                         LarghezzaCarta * S, AltezzaCarta * S);
    } else {
        carta = a.picBack.copy();
    }
    if (c.Stato == StatoDorsoSelezionato || c.Stato == StatoFacciaSelezionata)
        for (int y = 0; y < carta.height(); ++y)
            for (int x = 0; x < carta.width(); ++x)
                carta.setPixel(x, y, carta.pixel(x, y) & a.picSel.pixel(x, y));
    return carta;
}

// Pixels drawn from a fixed seed, so a transfer that takes the wrong pixel shows.
QImage Casuale(QSize dimensione, int scala, uint32_t seme) {
    QImage img = NuovaImmagine(dimensione, scala);
    for (int y = 0; y < img.height(); ++y) {
        auto* riga = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            seme = seme * 1664525u + 1013904223u;
            riga[x] = 0xff000000u | (seme >> 8);
        }
    }
    return img;
}

} // namespace

class TestAltaDensita : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void figure_data();
    void figure();
    void convenzioniCarte_data();
    void convenzioniCarte();
    void selezione_data();
    void selezione();
    void mano_data();
    void mano();
    void trasferimenti_data();
    void trasferimenti();
    void finestraSulloSchermo();
    void figureDelleEtichette();
};

// The run is on a screen of double density, and the table takes its scale from it.
void TestAltaDensita::initTestCase() {
    QCOMPARE(qGuiApp->devicePixelRatio(), qreal(S));
    QCOMPARE(ScalaSchermo(), S);
    QCOMPARE(Disegni().Scala, S);
    QCOMPARE(&Disegni(), &Disegni(S));
    QCOMPARE(Disegni(1).Scala, 1);
}

void TestAltaDensita::figure_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<double>("dettaglio"); // least share of blocks with detail of their own
    for (const char* nome : Figure) {
        // The mask and the selection are flat but for their rounded corners.
        const bool piatta = qstrcmp(nome, "picMask") == 0 || qstrcmp(nome, "picSel") == 0;
        QTest::newRow(nome) << QString::fromLatin1(nome) << (piatta ? 0.001 : 0.05);
    }
}

// Each picture has the same size in the game's pixels as at scale 1, twice the pixels each
// way, and is the same picture: reduced, it comes close to the one painted at scale 1. It is
// not that one enlarged: many blocks of 2 x 2 have pixels that differ.
void TestAltaDensita::figure() {
    QFETCH(QString, nome);
    QFETCH(double, dettaglio);
    const QImage& uno = Figura(Disegni(1), nome);
    const QImage& due = Figura(Disegni(S), nome);
    QCOMPARE(uno.devicePixelRatio(), 1.0);
    QCOMPARE(due.devicePixelRatio(), qreal(S));
    QCOMPARE(due.size(), uno.size() * S);
    QCOMPARE(due.deviceIndependentSize(), QSizeF(uno.size()));
    QCOMPARE(due.format(), uno.format());

    const double scarto = DifferenzaMedia(Ridotta(due), uno);
    // Fine patterns (the check of the back, the small buttons) reduce a little differently.
    QVERIFY2(scarto < 10.0, qPrintable(QString::number(scarto)));
    const double blocchi = BlocchiConDettaglio(due);
    QVERIFY2(blocchi >= dettaglio, qPrintable(QString::number(blocchi)));
}

void TestAltaDensita::convenzioniCarte_data() {
    QTest::addColumn<int>("colonna"); // cell of P, -1 for the back
    QTest::addColumn<int>("riga");
    QTest::newRow("dorso") << -1 << 0;
    for (int riga = 0; riga < 4; ++riga)
        for (int colonna = 0; colonna < 8; ++colonna)
            QTest::addRow("P %d,%d", colonna, riga) << colonna << riga;
}

// At the scale too, every card picture is black exactly where the mask is white, the
// selection grey 127 exactly where the mask is black, and the edge of the card never black.
// The corners stay rounded with the radius of the game's pixels: four times the area.
void TestAltaDensita::convenzioniCarte() {
    QFETCH(int, colonna);
    QFETCH(int, riga);
    const Artwork& a = Disegni(S);
    const int w = LarghezzaCarta * S;
    const int h = AltezzaCarta * S;
    const QImage carta = colonna < 0 ? a.picBack : a.P.copy(colonna * w, riga * h, w, h);
    auto dentro = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && a.picMask.pixel(x, y) == Nero;
    };
    int angoli = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const QRgb m = a.picMask.pixel(x, y);
            QVERIFY2(m == Nero || m == Bianco, qPrintable(QString("maschera %1,%2").arg(x).arg(y)));
            if (m == Bianco) {
                ++angoli;
                QCOMPARE(carta.pixel(x, y), Nero);
                QCOMPARE(a.picSel.pixel(x, y), Nero);
                continue;
            }
            QCOMPARE(a.picSel.pixel(x, y), qRgb(127, 127, 127));
            const bool sulBordo =
                !dentro(x - 1, y) || !dentro(x + 1, y) || !dentro(x, y - 1) || !dentro(x, y + 1);
            if (sulBordo)
                QVERIFY2(carta.pixel(x, y) != Nero,
                         qPrintable(QString("bordo nero a %1,%2").arg(x).arg(y)));
        }
    }
    int angoliUno = 0;
    for (int y = 0; y < AltezzaCarta; ++y)
        for (int x = 0; x < LarghezzaCarta; ++x)
            angoliUno += Disegni(1).picMask.pixel(x, y) == Bianco ? 1 : 0;
    QVERIFY2(angoli > 3 * angoliUno && angoli < 5 * angoliUno,
             qPrintable(QString("%1 against %2 at scale 1").arg(angoli).arg(angoliUno)));
    QVERIFY(!dentro(0, 0) && !dentro(w - 1, 0) && !dentro(0, h - 1) && !dentro(w - 1, h - 1));
}

void TestAltaDensita::selezione_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("stato");
    QTest::newRow("asso di cuori") << 1 << int(StatoFacciaSelezionata);
    QTest::newRow("donna di quadri") << 15 << int(StatoFacciaSelezionata);
    QTest::newRow("re di picche") << 32 << int(StatoFacciaSelezionata);
    QTest::newRow("dorso") << 20 << int(StatoDorsoSelezionato);
}

// A selected card is its picture ANDed with grey 127 in every one of its pixels: white turns
// grey 127, pure red RGB(127, 0, 0).
void TestAltaDensita::selezione() {
    QFETCH(int, n);
    QFETCH(int, stato);
    const Artwork& a = Disegni(S);
    Superficie finestra(QSize(1023, 723), S);
    PittoreCarte pittore(a, finestra);
    QCOMPARE(pittore.C.size(), QSize(LarghezzaCarta, AltezzaCarta) * S);
    Carta c;
    c.Valore = ValoreDi(n);
    c.Seme = SemeDi(n);
    c.Stato = stato;
    Carta chiara = c;
    chiara.Stato = stato == StatoFacciaSelezionata ? StatoFaccia : StatoDorso;
    QImage originale = NuovaImmagine(QSize(LarghezzaCarta, AltezzaCarta), S);
    pittore.DisegnaCarta(chiara, originale);
    pittore.DisegnaCarta(c, pittore.C);
    QCOMPARE(originale, Sorgente(a, chiara));

    int bianchi = 0;
    int rossi = 0;
    for (int y = 0; y < pittore.C.height(); ++y) {
        for (int x = 0; x < pittore.C.width(); ++x) {
            const QRgb prima = originale.pixel(x, y);
            const QRgb dopo = pittore.C.pixel(x, y);
            QCOMPARE(dopo, prima & qRgb(127, 127, 127));
            bianchi += prima == Bianco ? 1 : 0;
            rossi += prima == qRgb(255, 0, 0) ? 1 : 0;
        }
    }
    QVERIFY(bianchi > 0);
    if (SemeDi(n) <= 2 && stato == StatoFacciaSelezionata)
        QVERIFY(rossi > 0);
}

void TestAltaDensita::mano_data() {
    QTest::addColumn<int>("posto");
    QTest::addColumn<QList<int>>("stati");
    QTest::addColumn<QList<int>>("x"); // offsets from the seat's X, empty for the normal places
    QTest::newRow("umano, due selezionate") << 1 << QList<int>{2, 4, 2, 4, 2} << QList<int>{};
    QTest::newRow("sinistra, dorsi") << 2 << QList<int>{1, 1, 1, 1, 1} << QList<int>{};
    QTest::newRow("destra, misti, buco") << 4 << QList<int>{2, 0, 4, 3, 2} << QList<int>{};
    QTest::newRow("scoperta, oltre il bordo")
        << 1 << QList<int>{2, 2, 2, 2, 1} << QList<int>{0, 25, 50, 75, 125};
    QTest::newRow("raccolte, passi dispari")
        << 3 << QList<int>{1, 1, 1, 1, 1} << QList<int>{3, 17, 41, 66, 99};
}

// A hand at the scale is the felt with each card laid through the mask, in every pixel;
// the corners show the felt or the card beneath; the window gets one transfer of the hand's
// place in the game's pixels, and nothing else of it changes.
void TestAltaDensita::mano() {
    QFETCH(int, posto);
    QFETCH(QList<int>, stati);
    QFETCH(QList<int>, x);
    const Artwork& a = Disegni(S);
    VistaScriptata vista;
    Sorte sorte;
    Tavolo t(vista, sorte);
    vista.T = &t;
    Superficie finestra(QSize(1023, 723), S);
    Trasferisci(finestra.Immagine, QPoint(0, 0), a.Tavolo, Raster::Copia);
    std::vector<QRect> trasferimenti;
    finestra.Invalida = [&](const QRect& r) { trasferimenti.push_back(r); };
    PittoreCarte pittore(a, finestra);
    const int x0 = PosizioneCarte[posto].X;
    for (int p = 1; p <= 5; ++p) {
        const int n = 7 * posto - 6 + p - 1;
        t.Mani[posto][p] = static_cast<int16_t>(n);
        t.Carte[n].Valore = ValoreDi(n);
        t.Carte[n].Seme = SemeDi(n);
        t.Carte[n].Stato = stati[p - 1];
        // Where an animation has moved the card, from the seat's corner.
        pittore.Scarto[posto][p] = x.isEmpty() ? 0 : x[p - 1] - (p - 1) * PassoCarte;
    }
    const QImage prima = finestra.Immagine.copy();

    pittore.DisegnaMano(t, posto);

    const QRect posto1(x0, PosizioneCarte[posto].Y, LarghezzaMano, AltezzaCarta);
    QCOMPARE(trasferimenti.size(), size_t(1));
    QCOMPARE(trasferimenti.front(), posto1);
    const QRect postoS(posto1.topLeft() * S, posto1.size() * S);
    QImage atteso = a.Tavolo.copy(postoS);
    for (int p = 1; p <= 5; ++p) {
        const Carta& c = t.Carte[t.Mani[posto][p]];
        if (c.Stato <= 0)
            continue;
        const QImage carta = Sorgente(a, c);
        const int dx = (pittore.XCarta(posto, p) - x0) * S;
        for (int y = 0; y < carta.height(); ++y)
            for (int xx = 0; xx < carta.width(); ++xx)
                if (a.picMask.pixel(xx, y) == Nero && dx + xx < atteso.width())
                    atteso.setPixel(dx + xx, y, carta.pixel(xx, y));
    }
    const QImage disegnato = finestra.Immagine.copy(postoS);
    QCOMPARE(disegnato.convertToFormat(QImage::Format_RGB32),
             atteso.convertToFormat(QImage::Format_RGB32));
    for (int y = 0; y < disegnato.height(); ++y)
        for (int xx = 0; xx < disegnato.width(); ++xx)
            QVERIFY2(disegnato.pixel(xx, y) != Nero,
                     qPrintable(QString("nero a %1,%2").arg(xx).arg(y)));

    QImage resto = finestra.Immagine.copy();
    QPainter(&resto).drawImage(posto1.topLeft(), prima.copy(postoS));
    QCOMPARE(resto, prima);
}

void TestAltaDensita::trasferimenti_data() {
    QTest::addColumn<int>("scala");
    QTest::addColumn<int>("op");
    QTest::addColumn<QPoint>("dove");
    QTest::addColumn<QRect>("da");
    for (int scala : {1, S}) {
        for (int op : {int(Raster::Copia), int(Raster::And), int(Raster::Or)}) {
            const char* nome = op == int(Raster::Copia) ? "copia"
                               : op == int(Raster::And) ? "and"
                                                        : "or";
            QTest::addRow("%dx %s, dentro", scala, nome)
                << scala << op << QPoint(7, 5) << QRect(3, 2, 11, 9);
            QTest::addRow("%dx %s, oltre il bordo della destinazione", scala, nome)
                << scala << op << QPoint(33, 21) << QRect(0, 0, 20, 20);
            QTest::addRow("%dx %s, sopra e a sinistra della destinazione", scala, nome)
                << scala << op << QPoint(-6, -3) << QRect(4, 4, 16, 12);
            QTest::addRow("%dx %s, fuori dalla sorgente", scala, nome)
                << scala << op << QPoint(10, 10) << QRect(-4, 18, 12, 12);
        }
    }
}

// A transfer of a rectangle in the game's pixels combines exactly the block of pixels
// behind it with the block behind the target, clipped at the edges of both images.
void TestAltaDensita::trasferimenti() {
    QFETCH(int, scala);
    QFETCH(int, op);
    QFETCH(QPoint, dove);
    QFETCH(QRect, da);
    const QImage sorgente = Casuale(QSize(24, 26), scala, 7u);
    const QImage prima = Casuale(QSize(40, 30), scala, 99u);
    QImage dopo = prima.copy();
    Trasferisci(dopo, dove, sorgente, da, Raster(op));

    QCOMPARE(dopo.size(), prima.size());
    QCOMPARE(dopo.devicePixelRatio(), qreal(scala));
    int toccati = 0;
    for (int y = 0; y < prima.height(); ++y) {
        for (int x = 0; x < prima.width(); ++x) {
            // The source pixel under (x, y), if the transfer covers it.
            const int sx = x - dove.x() * scala + da.x() * scala;
            const int sy = y - dove.y() * scala + da.y() * scala;
            const bool coperto = sx >= da.x() * scala && sx < (da.x() + da.width()) * scala &&
                                 sy >= da.y() * scala && sy < (da.y() + da.height()) * scala &&
                                 sorgente.rect().contains(sx, sy);
            QRgb atteso = prima.pixel(x, y);
            if (coperto) {
                ++toccati;
                const QRgb s = sorgente.pixel(sx, sy);
                atteso = op == int(Raster::Copia) ? s
                         : op == int(Raster::And) ? (atteso & s) | 0xff000000u
                                                  : atteso | s;
            }
            if (dopo.pixel(x, y) != atteso)
                QFAIL(qPrintable(QString("%1,%2: %3 instead of %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(dopo.pixel(x, y), 8, 16)
                                     .arg(atteso, 8, 16)));
        }
    }
    QVERIFY(toccati > 0);
}

// The window on screen is its image pixel for pixel, at twice the game's pixels each way.
void TestAltaDensita::finestraSulloSchermo() {
    auto f = FinestraSenzaPartita();
    QCOMPARE(f->devicePixelRatio(), qreal(S));
    QCOMPARE(f->Finestra.Immagine.size(), frmMain::Dimensione * S);
    QCOMPARE(f->Finestra.Immagine.devicePixelRatio(), qreal(S));
    QCOMPARE(f->Finestra.Immagine,
             Ritaglio(Disegni().Tavolo, QRect(QPoint(0, 0), frmMain::Dimensione)));

    // The human's hand, drawn in its place; then a whole region of felt and cards.
    ManoDiProva(f->T, 1, QStringLiteral("7c 8q 9f 10p Rc"));
    f->T.Carte[2].Stato = StatoFacciaSelezionata;
    f->Vista.DisegnaMano(1);
    const QRect zona(PosizioneCarte[1].X - 10, PosizioneCarte[1].Y - 10, LarghezzaMano + 20,
                     AltezzaCarta + 20);
    QTRY_VERIFY(!f->grab(zona).isNull());
    const QImage vista = f->grab(zona).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage attesa = Ritaglio(f->Finestra.Immagine, zona);
    QCOMPARE(vista.size(), zona.size() * S);
    QCOMPARE(vista.devicePixelRatio(), qreal(S));
    QCOMPARE(vista, attesa);
}

// The pictures the window shows through its labels and widgets (speech bubble, command
// bar) lie on the table at the scale: on screen, the window's image with the 2x picture
// laid over it, not a 1x picture enlarged.
void TestAltaDensita::figureDelleEtichette() {
    auto f = FinestraSenzaPartita();
    f->T.FumettoPosto = 3;
    f->T.ToolVisibile = true;
    f->Vista.Evento({.Tipo = TipoEvento::ComandiUmano});
    QVERIFY(f->Fumetti->ToolBotPic[2]->isVisible());
    QVERIFY(f->Tool->isVisible());

    const QRect bolla(625, 7, 212, 96);
    QImage attesa =
        Ritaglio(f->Finestra.Immagine, bolla).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter(&attesa).drawImage(0, 0, Disegni().ToolBotPic[2]);
    QTRY_VERIFY(!f->grab(bolla).isNull());
    const QImage vista = f->grab(bolla).toImage();
    QCOMPARE(vista.size(), bolla.size() * S);
    const double scarto = DifferenzaMedia(vista, attesa);
    QVERIFY2(scarto < 1.0, qPrintable(QString::number(scarto)));
    QVERIFY(BlocchiConDettaglio(vista) > 0.05);

    // Above the command lines the bar shows its background alone.
    const QRect cima(645, 560, 218, 6);
    QCOMPARE(f->grab(cima).toImage().convertToFormat(QImage::Format_RGB32),
             Ritaglio(Disegni().SfondoTool, QRect(0, 0, 218, 6)));
}

QTEST_MAIN(TestAltaDensita)
#include "test_alta_densita.moc"
