// The card painter and the pictures it relies on: faces from the right cell, selection as
// an AND with grey 127, hands composed through the mask with felt in the corners, one
// transfer per redraw.

#include "VistaScriptata.h"
#include "core/Sorte.h"
#include "game/Tavolo.h"
#include "table/Artwork.h"
#include "table/PittoreCarte.h"
#include "table/Trasferimento.h"

#include <QPainter>
#include <QTest>
#include <vector>

namespace {

constexpr QRgb Nero = 0xff000000;
constexpr QRgb Bianco = 0xffffffff;
constexpr QRgb Rosso = 0xffff0000;

// Card n of the fixture's deck: eight values by suit, hearts first (1 = ace of hearts,
// 32 = king of spades).
int16_t ValoreDi(int n) {
    static const int16_t valori[8] = {1, 7, 8, 9, 10, 11, 12, 13};
    return valori[(n - 1) % 8];
}
int16_t SemeDi(int n) {
    return static_cast<int16_t>((n - 1) / 8 + 1);
}

bool DentroMaschera(const QImage& maschera, int x, int y) {
    return maschera.pixel(x, y) == Nero;
}

// The card's own picture as the table shows it: the cell of P or the back, ANDed with the
// selection grey when selected.
QImage Sorgente(const Artwork& a, const Carta& c) {
    QImage carta;
    if (c.Stato == StatoFaccia || c.Stato == StatoFacciaSelezionata) {
        const int colonna = c.Valore == 1 ? 0 : c.Valore - 6;
        carta = a.P.copy(colonna * LarghezzaCarta, (c.Seme - 1) * AltezzaCarta, LarghezzaCarta,
                         AltezzaCarta);
    } else {
        carta = a.picBack.copy();
    }
    if (c.Stato == StatoDorsoSelezionato || c.Stato == StatoFacciaSelezionata)
        for (int y = 0; y < AltezzaCarta; ++y)
            for (int x = 0; x < LarghezzaCarta; ++x)
                carta.setPixel(x, y, carta.pixel(x, y) & a.picSel.pixel(x, y));
    return carta;
}

struct Banco {
    VistaScriptata vista;
    Sorte sorte;
    Tavolo t{vista, sorte};
    Superficie finestra{QSize(1023, 723)};
    PittoreCarte pittore{Disegni(), finestra};
    std::vector<QRect> transferimenti;

    Banco() {
        vista.T = &t;
        for (int n = 1; n <= 32; ++n) {
            t.Carte[n].Valore = ValoreDi(n);
            t.Carte[n].Seme = SemeDi(n);
        }
        // The window shows the table before any card, as after the load.
        Trasferisci(finestra.Immagine, QPoint(0, 0), Disegni().Tavolo, Raster::Copia);
        finestra.Invalida = [this](const QRect& r) { transferimenti.push_back(r); };
    }

    // Deals cards primo..primo+4 to the seat at their normal places with the given states.
    void Mano(int posto, int primo, const QList<int>& stati) {
        for (int p = 1; p <= 5; ++p) {
            const int n = primo + p - 1;
            t.Mani[posto][p] = static_cast<int16_t>(n);
            t.Carte[n].Stato = stati[p - 1];
        }
    }

    QRect Posto(int posto) const {
        return {PosizioneCarte[posto].X, PosizioneCarte[posto].Y, LarghezzaMano, AltezzaCarta};
    }

    QImage Feltro(int posto) const { return Disegni().Tavolo.copy(Posto(posto)); }

    // The hand as it must look, composed pixel by pixel: inside each card's outline the
    // card, elsewhere what lay there before.
    QImage Atteso(int posto) const {
        const Artwork& a = Disegni();
        QImage img = Feltro(posto).convertToFormat(QImage::Format_RGB32);
        for (int p = 1; p <= 5; ++p) {
            const Carta& c = t.Carte[t.Mani[posto][p]];
            if (c.Stato <= 0)
                continue;
            const QImage carta = Sorgente(a, c);
            const int dx = pittore.XCarta(posto, p) - PosizioneCarte[posto].X;
            for (int y = 0; y < AltezzaCarta; ++y)
                for (int x = 0; x < LarghezzaCarta; ++x)
                    if (DentroMaschera(a.picMask, x, y) && dx + x >= 0 && dx + x < LarghezzaMano)
                        img.setPixel(dx + x, y, carta.pixel(x, y));
        }
        return img;
    }
};

} // namespace

class TestPittoreCarte : public QObject {
    Q_OBJECT

  private slots:
    void disegniConvenzioni_data();
    void disegniConvenzioni();
    void fumettiLeggibili_data();
    void fumettiLeggibili();
    void cartaDallaCella_data();
    void cartaDallaCella();
    void selezioneScurisce_data();
    void selezioneScurisce();
    void mano_data();
    void mano();
    void cancellaMano_data();
    void cancellaMano();
    void cartaSenzaFigura();
};

// Every card picture is black exactly where the mask is white, and never black on the
// inside of its outline (which would leave a dark fringe on the felt).
void TestPittoreCarte::disegniConvenzioni_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("colonna"); // cell of P, -1 for the back
    QTest::addColumn<int>("riga");
    QTest::newRow("dorso") << "picBack" << -1 << 0;
    for (int riga = 0; riga < 4; ++riga)
        for (int colonna = 0; colonna < 8; ++colonna)
            QTest::addRow("P %d,%d", colonna, riga) << "P" << colonna << riga;
}

void TestPittoreCarte::disegniConvenzioni() {
    QFETCH(int, colonna);
    QFETCH(int, riga);
    const Artwork& a = Disegni();
    QCOMPARE(a.P.size(), QSize(624, 488));
    QCOMPARE(a.P.format(), QImage::Format_RGB32);
    QCOMPARE(a.picMask.size(), QSize(LarghezzaCarta, AltezzaCarta));
    QCOMPARE(a.picSel.size(), QSize(LarghezzaCarta, AltezzaCarta));
    const QImage carta = colonna < 0 ? a.picBack
                                     : a.P.copy(colonna * LarghezzaCarta, riga * AltezzaCarta,
                                                LarghezzaCarta, AltezzaCarta);
    QCOMPARE(carta.size(), QSize(LarghezzaCarta, AltezzaCarta));
    int angoli = 0;
    for (int y = 0; y < AltezzaCarta; ++y) {
        for (int x = 0; x < LarghezzaCarta; ++x) {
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
                x == 0 || y == 0 || x == LarghezzaCarta - 1 || y == AltezzaCarta - 1 ||
                !DentroMaschera(a.picMask, x - 1, y) || !DentroMaschera(a.picMask, x + 1, y) ||
                !DentroMaschera(a.picMask, x, y - 1) || !DentroMaschera(a.picMask, x, y + 1);
            if (sulBordo)
                QVERIFY2(carta.pixel(x, y) != Nero,
                         qPrintable(QString("bordo nero a %1,%2").arg(x).arg(y)));
        }
    }
    // The corners are rounded, and only the corners are cut.
    QVERIFY(!DentroMaschera(a.picMask, 0, 0) && !DentroMaschera(a.picMask, 77, 0) &&
            !DentroMaschera(a.picMask, 0, 121) && !DentroMaschera(a.picMask, 77, 121));
    QVERIFY(angoli > 4 && angoli < 80);
    // A white card stays pure white in its white areas (top margin, back border).
    QCOMPARE(carta.pixel(39, 3), Bianco);
}

// White text on the bubble needs a dark, opaque ground under the whole text box; outside
// the bubble the table must show through.
void TestPittoreCarte::fumettiLeggibili_data() {
    QTest::addColumn<int>("k");
    QTest::addColumn<QPoint>("fuori");
    QTest::newRow("posto 2") << 1 << QPoint(211, 95);
    QTest::newRow("posto 3") << 2 << QPoint(211, 95);
    QTest::newRow("posto 4") << 3 << QPoint(0, 95);
}

void TestPittoreCarte::fumettiLeggibili() {
    QFETCH(int, k);
    QFETCH(QPoint, fuori);
    const QImage& f = Disegni().ToolBotPic[k];
    QCOMPARE(f.size(), QSize(212, 96));
    QVERIFY(f.hasAlphaChannel());
    QCOMPARE(qAlpha(f.pixel(fuori)), 0);
    for (int y = 9; y < 9 + 48; ++y) {
        for (int x = 10; x < 10 + 185; ++x) {
            const QRgb c = f.pixel(x, y);
            QVERIFY2(qAlpha(c) >= 220 && qGray(c) < 90,
                     qPrintable(QString("fondo chiaro a %1,%2").arg(x).arg(y)));
        }
    }
}

void TestPittoreCarte::cartaDallaCella_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QPoint>("cella");
    QTest::newRow("asso di cuori") << 1 << QPoint(0, 0);
    QTest::newRow("re di picche") << 32 << QPoint(546, 366);
    QTest::newRow("sette di quadri") << 10 << QPoint(78, 122);
    QTest::newRow("dieci di fiori") << 21 << QPoint(312, 244);
    QTest::newRow("fante di cuori") << 6 << QPoint(390, 0);
    QTest::newRow("asso di picche") << 25 << QPoint(0, 366);
}

// A face comes from its own cell of P, both alone and laid in a hand.
void TestPittoreCarte::cartaDallaCella() {
    QFETCH(int, n);
    QFETCH(QPoint, cella);
    Banco b;
    const QImage attesa = Disegni().P.copy(QRect(cella, QSize(LarghezzaCarta, AltezzaCarta)));
    Carta c = b.t.Carte[n];
    c.Stato = StatoFaccia;
    b.pittore.DisegnaCarta(c, b.pittore.C);
    QCOMPARE(b.pittore.C, attesa);

    // In a hand, alone at position 1, inside its outline.
    b.t.Mani[1][1] = static_cast<int16_t>(n);
    b.t.Carte[n].Stato = StatoFaccia;
    b.pittore.DisegnaMano(b.t, 1);
    const QImage posto = b.finestra.Immagine.copy(b.Posto(1));
    for (int y = 0; y < AltezzaCarta; ++y)
        for (int x = 0; x < LarghezzaCarta; ++x)
            if (DentroMaschera(Disegni().picMask, x, y))
                QCOMPARE(posto.pixel(x, y), attesa.pixel(x, y));
    // Neighbouring cells differ, so the comparisons above pin the cell down.
    const QPoint vicina =
        cella.x() == 0 ? cella + QPoint(LarghezzaCarta, 0) : cella - QPoint(LarghezzaCarta, 0);
    QVERIFY(attesa != Disegni().P.copy(QRect(vicina, QSize(LarghezzaCarta, AltezzaCarta))));
}

void TestPittoreCarte::selezioneScurisce_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("stato");
    QTest::addColumn<bool>("rossa");
    QTest::newRow("asso di cuori") << 1 << int(StatoFacciaSelezionata) << true;
    QTest::newRow("nove di quadri") << 12 << int(StatoFacciaSelezionata) << true;
    QTest::newRow("regina di cuori") << 7 << int(StatoFacciaSelezionata) << true;
    QTest::newRow("re di picche") << 32 << int(StatoFacciaSelezionata) << false;
    QTest::newRow("dorso") << 20 << int(StatoDorsoSelezionato) << false;
}

// A selected card is its picture ANDed with grey 127: white turns grey 127, pure red turns
// RGB(127, 0, 0).
void TestPittoreCarte::selezioneScurisce() {
    QFETCH(int, n);
    QFETCH(int, stato);
    QFETCH(bool, rossa);
    Banco b;
    Carta c = b.t.Carte[n];
    c.Stato = stato;
    const bool faccia = stato == StatoFacciaSelezionata;
    Carta chiara = c;
    chiara.Stato = faccia ? StatoFaccia : StatoDorso;
    QImage originale(LarghezzaCarta, AltezzaCarta, QImage::Format_RGB32);
    b.pittore.DisegnaCarta(chiara, originale);
    b.pittore.DisegnaCarta(c, b.pittore.C);

    int bianchi = 0;
    int rossi = 0;
    for (int y = 0; y < AltezzaCarta; ++y) {
        for (int x = 0; x < LarghezzaCarta; ++x) {
            const QRgb prima = originale.pixel(x, y);
            const QRgb dopo = b.pittore.C.pixel(x, y);
            QCOMPARE(dopo, prima & qRgb(127, 127, 127));
            if (prima == Bianco) {
                ++bianchi;
                QCOMPARE(dopo, qRgb(127, 127, 127));
            } else if (prima == Rosso) {
                ++rossi;
                QCOMPARE(dopo, qRgb(127, 0, 0));
            }
        }
    }
    QVERIFY(bianchi > 0);
    if (rossa)
        QVERIFY2(rossi > 0, "la carta rossa non ha rosso puro");
}

void TestPittoreCarte::mano_data() {
    QTest::addColumn<int>("posto");
    QTest::addColumn<QList<int>>("stati");
    QTest::addColumn<QList<int>>("x"); // offsets from the seat's X, empty for the normal places
    QTest::newRow("umano, facce") << 1 << QList<int>{2, 2, 2, 2, 2} << QList<int>{};
    QTest::newRow("umano, due selezionate") << 1 << QList<int>{2, 4, 2, 4, 2} << QList<int>{};
    QTest::newRow("sinistra, dorsi") << 2 << QList<int>{1, 1, 1, 1, 1} << QList<int>{};
    QTest::newRow("alto, dorsi selezionati") << 3 << QList<int>{1, 3, 3, 1, 3} << QList<int>{};
    QTest::newRow("destra, misti") << 4 << QList<int>{2, 1, 4, 3, 2} << QList<int>{};
    QTest::newRow("carta di mezzo non disegnata") << 1 << QList<int>{2, 2, 0, 2, 2} << QList<int>{};
    QTest::newRow("buco di tre") << 4 << QList<int>{1, 0, 0, 0, 1} << QList<int>{};
    QTest::newRow("nessuna") << 2 << QList<int>{0, 0, 0, 0, 0} << QList<int>{};
    QTest::newRow("scoperta, a metà")
        << 1 << QList<int>{2, 2, 0, 0, 1} << QList<int>{0, 25, 50, 75, 62};
    QTest::newRow("scoperta, oltre il bordo")
        << 1 << QList<int>{2, 2, 2, 2, 1} << QList<int>{0, 25, 50, 75, 125};
    QTest::newRow("raccolte all'abbandono")
        << 3 << QList<int>{1, 1, 1, 1, 1} << QList<int>{40, 40, 45, 50, 50};
}

// The hand is the felt with each card laid through the mask, later positions on top;
// cards reaching past the place are cut at its edge; the corners never show black; the
// window gets one transfer, of the hand's place only.
void TestPittoreCarte::mano() {
    QFETCH(int, posto);
    QFETCH(QList<int>, stati);
    QFETCH(QList<int>, x);
    Banco b;
    b.Mano(posto, 7 * posto - 6, stati);
    for (int p = 1; p <= 5 && !x.isEmpty(); ++p)
        b.pittore.Scarto[posto][p] = x[p - 1] - (p - 1) * PassoCarte;
    const QImage prima = b.finestra.Immagine.copy();

    b.pittore.DisegnaMano(b.t, posto);

    QCOMPARE(b.transferimenti.size(), size_t(1));
    QCOMPARE(b.transferimenti.front(), b.Posto(posto));
    const QImage atteso = b.Atteso(posto);
    const QImage disegnato = b.finestra.Immagine.copy(b.Posto(posto));
    QCOMPARE(disegnato, atteso);

    // The corners of every card show what lies beneath: never black.
    const QImage& maschera = Disegni().picMask;
    for (int p = 1; p <= 5; ++p) {
        const Carta& c = b.t.Carte[b.t.Mani[posto][p]];
        if (c.Stato <= 0)
            continue;
        const int dx = b.pittore.XCarta(posto, p) - PosizioneCarte[posto].X;
        for (int y = 0; y < AltezzaCarta; ++y)
            for (int xx = 0; xx < LarghezzaCarta; ++xx)
                if (!DentroMaschera(maschera, xx, y) && dx + xx < LarghezzaMano)
                    QVERIFY2(disegnato.pixel(dx + xx, y) != Nero,
                             qPrintable(QString("angolo nero a %1,%2").arg(dx + xx).arg(y)));
    }
    // Where no card lies, the felt.
    if (stati == QList<int>{1, 0, 0, 0, 1})
        for (int y = 0; y < AltezzaCarta; ++y)
            for (int xx = LarghezzaCarta; xx < 4 * PassoCarte; ++xx)
                QCOMPARE(disegnato.pixel(xx, y), b.Feltro(posto).pixel(xx, y));

    // Nothing outside the hand's place changed.
    QImage resto = b.finestra.Immagine.copy();
    QPainter(&resto).drawImage(b.Posto(posto).topLeft(), prima.copy(b.Posto(posto)));
    QCOMPARE(resto, prima);
}

void TestPittoreCarte::cancellaMano_data() {
    QTest::addColumn<int>("posto");
    QTest::addColumn<QList<int>>("stati");
    QTest::newRow("facce selezionate") << 1 << QList<int>{4, 4, 2, 4, 2};
    QTest::newRow("dorsi") << 2 << QList<int>{1, 1, 1, 1, 1};
    QTest::newRow("dorsi selezionati") << 3 << QList<int>{3, 1, 3, 1, 3};
    QTest::newRow("non disegnate") << 4 << QList<int>{0, 0, 0, 0, 0};
}

// After clearing, the seat shows the table's own felt, whatever the cards' states, in one
// transfer.
void TestPittoreCarte::cancellaMano() {
    QFETCH(int, posto);
    QFETCH(QList<int>, stati);
    Banco b;
    b.Mano(posto, 7 * posto - 6, stati);
    b.pittore.DisegnaMano(b.t, posto);
    b.transferimenti.clear();

    b.pittore.CancellaMano(posto);

    QCOMPARE(b.transferimenti.size(), size_t(1));
    QCOMPARE(b.transferimenti.front(), b.Posto(posto));
    QCOMPARE(b.finestra.Immagine.copy(b.Posto(posto)),
             b.Feltro(posto).convertToFormat(QImage::Format_RGB32));
    // The felt under a hand has no pure black of its own, so black corners would show.
    const QImage feltro = b.Feltro(posto);
    for (int y = 0; y < feltro.height(); ++y)
        for (int x = 0; x < feltro.width(); ++x)
            QVERIFY(feltro.pixel(x, y) != Nero);
}

// A card that shows nothing leaves both a surface and a hand untouched, including a
// record that names no card of the deck.
void TestPittoreCarte::cartaSenzaFigura() {
    Banco b;
    b.pittore.C.fill(qRgb(10, 20, 30));
    const QImage prima = b.pittore.C.copy();
    Carta nascosta = b.t.Carte[5];
    nascosta.Stato = StatoNonDisegnata;
    b.pittore.DisegnaCarta(nascosta, b.pittore.C);
    QCOMPARE(b.pittore.C, prima);

    b.Mano(2, 1, {1, 1, 1, 1, 1});
    b.t.Carte[3].Valore = 0;
    b.t.Carte[3].Stato = StatoFaccia;
    b.pittore.DisegnaMano(b.t, 2);
    b.t.Carte[3].Stato = StatoNonDisegnata;
    QCOMPARE(b.finestra.Immagine.copy(b.Posto(2)), b.Atteso(2));
}

QTEST_MAIN(TestPittoreCarte)
#include "test_pittore_carte.moc"
