// The hand score: the worked examples with their words, marks and order, then every
// five-card hand of the deck against the category table.

#include "VistaScriptata.h"
#include "core/Sorte.h"
#include "game/Parole.h"
#include "game/Punteggio.h"
#include "game/ValutaMano.h"

#include <QTest>
#include <algorithm>
#include <array>
#include <vector>

namespace {

// Valore is 1 for the ace and 7 to 13 otherwise; Seme is 1 to 4 in the order c, q, f, p.
struct CartaScritta {
    int16_t Valore;
    int16_t Seme;
};

// "Rc" king of hearts, "10q" ten of diamonds, "Ap" ace of spades: A 7 8 9 10 F(ante) D(onna)
// R(e), then c(uori) q(uadri) f(iori) p(icche).
CartaScritta Leggi(const QString& testo) {
    // The rank is everything but the last character, so "10q" gives "10" and "Ac" gives "A".
    const QString rango = testo.left(testo.size() - 1);
    // An unknown suit letter makes indexOf return -1, which becomes 0 and fails the check below.
    const int16_t seme = static_cast<int16_t>(QStringLiteral("cqfp").indexOf(testo.back()) + 1);
    int16_t valore = 0;
    if (rango == QLatin1String("A"))
        valore = 1;
    else if (rango == QLatin1String("F"))
        valore = 11;
    else if (rango == QLatin1String("D"))
        valore = 12;
    else if (rango == QLatin1String("R"))
        valore = 13;
    else
        valore = static_cast<int16_t>(rango.toInt());
    // toInt returns 0 for a rank it cannot read, so a bad rank stops the test here too.
    if (seme < 1 || valore < 1)
        qFatal("bad card in test data: %s", qPrintable(testo));
    return {valore, seme};
}

std::array<CartaScritta, 5> LeggiMano(const QString& testo) {
    const QStringList parti = testo.split(QLatin1Char(' '));
    if (parti.size() != 5)
        qFatal("a hand needs five cards: %s", qPrintable(testo));
    std::array<CartaScritta, 5> mano{};
    for (int i = 0; i < 5; ++i)
        mano[i] = Leggi(parti[i]);
    return mano;
}

// The reverse of Leggi: the array is indexed by Valore 1..13, with empty entries for 2 to 6, and
// Seme - 1 picks the letter.
QString Scrivi(const Carta& c) {
    static const char* ranghi[14] = {"",  "A", "",  "",   "",  "",  "",
                                     "7", "8", "9", "10", "F", "D", "R"};
    return QLatin1String(ranghi[c.Valore]) + QLatin1Char("cqfp"[c.Seme - 1]);
}

// Seat s holds cards (s-1)*5+1 .. (s-1)*5+5, laid out as the deal lays them, every mark set
// so that the evaluation has to clear the ones it does not want.
void Siedi(Tavolo& t, int posto, const std::array<CartaScritta, 5>& mano) {
    for (int p = 1; p <= 5; ++p) {
        const int16_t n = static_cast<int16_t>((posto - 1) * 5 + p);
        t.Mani[posto][p] = n;
        Carta& c = t.Carte[n];
        c.Valore = mano[p - 1].Valore;
        c.Seme = mano[p - 1].Seme;
        c.Possessore = static_cast<int16_t>(posto);
        c.Stato = p; // any value: it must stay with the record
        // Every card starts marked, so any 0 that Segni later shows was cleared by the evaluation
        // itself.
        c.DaTenere = true;
    }
}

// Reads the cards through Mani in position order, so it shows the order left by any sorting.
QString ManoSulTavolo(const Tavolo& t, int posto) {
    QStringList carte;
    for (int p = 1; p <= 5; ++p)
        carte << Scrivi(t.Carte[t.Mani[posto][p]]);
    return carte.join(QLatin1Char(' '));
}

// One character per position: '1' for a card marked to keep, '0' otherwise.
QString Segni(const Tavolo& t, int posto) {
    QString s;
    for (int p = 1; p <= 5; ++p)
        s += t.Carte[t.Mani[posto][p]].DaTenere ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

// Maps deck ranks to 1..8 with the ace on top: 7 gives 1, jack 11 gives 5, king 13 gives 7, ace 1
// gives 8.
int RangoV(int16_t valore) {
    return valore == 1 ? 8 : valore - 6;
}

} // namespace

class TestValutaMano : public QObject {
    Q_OBJECT

  private slots:
    void esempi_data();
    void esempi();
    void confronti_data();
    void confronti();
    // Runs every five-card hand of the 32-card deck through ValutaMano and checks it against
    // Classifica.
    void tutteLeMani();
};

void TestValutaMano::esempi_data() {
    QTest::addColumn<QString>("mano");
    QTest::addColumn<int>("punteggio");
    QTest::addColumn<QString>("descrizione");
    QTest::addColumn<QString>("segniUmano");    // marks in the human's own order
    QTest::addColumn<QString>("ordinata");      // a computer seat's hand afterwards
    QTest::addColumn<QString>("segniComputer"); // marks on the sorted hand

    // Ace, 7, 8, 9, 10 is the lowest straight; a computer seat puts the ace last, and all five
    // cards stay marked.
    QTest::newRow("scala minima, asso basso") << "10q Ac 8f 9p 7c" << 3658 << "una scala minima"
                                              << "11111"
                                              << "7c 8f 9p 10q Ac"
                                              << "11111";
    QTest::newRow("scala massima") << "Ac Rp Dq Ff 10c" << 3675 << "una scala massima"
                                   << "11111"
                                   << "10c Ff Dq Rp Ac"
                                   << "11111";
    QTest::newRow("scala massima, asso di picche")
        << "10c Fq Df Rc Ap" << 3672 << "una scala massima"
        << "11111"
        << "10c Fq Df Rc Ap"
        << "11111";
    QTest::newRow("scala media, sette al fante") << "7c 8q 9f 10p Fq" << 3662 << "una scala media"
                                                 << "11111"
                                                 << "7c 8q 9f 10p Fq"
                                                 << "11111";
    QTest::newRow("scala reale, asso basso") << "Af 7f 8f 9f 10f" << 400000 << "una scala reale"
                                             << "11111"
                                             << "7f 8f 9f 10f Af"
                                             << "11111";
    QTest::newRow("scala reale massima") << "Rq Aq 10q Dq Fq" << 400000 << "una scala reale"
                                         << "11111"
                                         << "10q Fq Dq Rq Aq"
                                         << "11111";
    // No wrap past the ace except ace to ten: only the ace counts.
    QTest::newRow("fante donna re asso sette non e' scala")
        << "Fc Dq Rf Ap 7c" << 29 << "nessuna coppia"
        << "00001"
        << "7c Fc Dq Rf Ap"
        << "00001";
    QTest::newRow("colore") << "7c Rc 9c Fc 8c" << 251532 << "un colore"
                            << "11111"
                            << "7c 8c 9c Fc Rc"
                            << "11111";
    QTest::newRow("full di re") << "Rc 7q Rf 7p Rq" << 3682 << "un full di re"
                                << "11111"
                                << "7q 7p Rc Rf Rq"
                                << "11111";
    QTest::newRow("full di sette") << "7c Rq 7f Rp 7q" << 3676 << "un full di sette"
                                   << "11111"
                                   << "7c 7f 7q Rq Rp"
                                   << "11111";
    QTest::newRow("doppia coppia donne e otto, nove di fiori")
        << "Dc 8q 9f Dp 8c" << 2386 << "una doppia coppia di donne"
        << "11011"
        << "8q 8c 9f Dc Dp"
        << "11011";
    // Human marks follow the dealt positions and computer marks the sorted ones: the 9 sits fourth
    // as dealt but third after sorting, hence "11101" against "11011".
    QTest::newRow("doppia coppia assi e sette")
        << "Ac 7f Aq 9c 7p" << 3148 << "una doppia coppia di assi"
        << "11101"
        << "7f 7p 9c Ac Aq"
        << "11011";
    // Four of a kind marks only the four nines; the king is left unmarked.
    QTest::newRow("poker di nove") << "9c Rq 9f 9p 9q" << 300002 << "un poker di nove"
                                   << "10111"
                                   << "9c 9f 9p 9q Rq"
                                   << "11110";
    QTest::newRow("tris di assi") << "Ac 9c Aq Af 7p" << 3655 << "un tris di assi"
                                  << "10110"
                                  << "7p 9c Ac Aq Af"
                                  << "00111";
    QTest::newRow("coppia di fanti, re di cuori")
        << "Fc 7f Rc Fq 9p" << 228 << "una coppia di fanti"
        << "10010"
        << "7f 9p Fc Fq Rc"
        << "00110";
    QTest::newRow("coppia di assi, re di cuori") << "Ap Rc 7q Ac 8f" << 348 << "una coppia di assi"
                                                 << "10010"
                                                 << "7q 8f Rc Ap Ac"
                                                 << "00011";
    QTest::newRow("coppia di sette, la piu' bassa")
        << "7c 7q 8p 9p Dp" << 61 << "una coppia di sette"
        << "11000"
        << "7c 7q 8p 9p Dp"
        << "11000";
    // For a computer seat the highest card is at position 5; the human's stays where it is.
    QTest::newRow("nessuna coppia, re di cuori in testa")
        << "Rc 8f 10p 7q Fq" << 28 << "nessuna coppia"
        << "00001"
        << "7q 8f 10p Fq Rc"
        << "00001";
    QTest::newRow("nessuna coppia, re di fiori in testa")
        << "8c 9c Fc Dc Rf" << 26 << "nessuna coppia"
        << "00001"
        << "8c 9c Fc Dc Rf"
        << "00001";
}

void TestValutaMano::esempi() {
    QFETCH(QString, mano);
    QFETCH(int, punteggio);
    QFETCH(QString, descrizione);
    QFETCH(QString, segniUmano);
    QFETCH(QString, ordinata);
    QFETCH(QString, segniComputer);

    VistaScriptata v;
    Sorte sorte;
    Tavolo t(v, sorte);
    v.T = &t;
    const auto carte = LeggiMano(mano);

    Siedi(t, 1, carte);
    // ValutaMano returns the score and fills t.Esito, which Parole::DescrizioneMano turns into
    // words.
    QCOMPARE(ValutaMano(t, 1), punteggio);
    QCOMPARE(Parole::DescrizioneMano(t.Esito), descrizione);
    QCOMPARE(Segni(t, 1), segniUmano);
    QCOMPARE(ManoSulTavolo(t, 1), mano); // the human's order is untouched

    // Seats 2 to 4 each get the same hand; Esito is cleared first so that a leftover outcome from
    // the previous seat cannot pass the description check.
    for (int posto = 2; posto <= 4; ++posto) {
        Siedi(t, posto, carte);
        t.Esito = {};
        QCOMPARE(ValutaMano(t, posto), punteggio);
        QCOMPARE(Parole::DescrizioneMano(t.Esito), descrizione);
        QCOMPARE(ManoSulTavolo(t, posto), ordinata);
        QCOMPARE(Segni(t, posto), segniComputer);
        // Rank and suit moved; the records kept their number and state.
        for (int p = 1; p <= 5; ++p) {
            // Sorting leaves the card numbers in Mani where they were and moves rank and suit
            // between the records.
            QCOMPARE(t.Mani[posto][p], (posto - 1) * 5 + p);
            const Carta& c = t.Carte[t.Mani[posto][p]];
            QCOMPARE(c.Stato, p);
        }
    }
    QCOMPARE(ManoSulTavolo(t, 1), mano); // the other seats left the human's cards alone
}

void TestValutaMano::confronti_data() {
    QTest::addColumn<QString>("migliore");
    QTest::addColumn<QString>("peggiore");

    // Each row's first hand must score strictly higher; seats 2 and 3 hold different card numbers,
    // so both hands can sit at once.
    QTest::newRow("colore batte full di assi") << "7c 8c 9c Fc Dc"
                                               << "Ac Aq Af Rc Rq";
    // Suit weight is 5 - Seme, so hearts weigh 4 and clubs 2: the king of hearts wins when no pair
    // is present.
    QTest::newRow("re di cuori batte re di fiori, qualunque le altre") << "Rc 7q 8f 9p Fq"
                                                                       << "Rf Dc 10c 9c 8q";
    QTest::newRow("coppia: decide la carta piu' alta, non la seconda") << "Fc Fq Rq 7c 8c"
                                                                       << "Ff Fp Rf Dc 10c";
    QTest::newRow("scala minima batte tris di assi") << "Ac 7q 8f 9p 10c"
                                                     << "Aq Af Ap Rc Dq";
    QTest::newRow("full batte scala massima") << "7c 7q 7f 8c 8q"
                                              << "10c Fq Dc Rc Ac";
    QTest::newRow("poker di sette batte il colore piu' alto") << "7c 7q 7f 7p 8c"
                                                              << "9c Fc Dc Rc Ac";
    QTest::newRow("scala reale batte poker d'assi") << "7p 8p 9p 10p Fp"
                                                    << "Ac Aq Af Ap Rc";
    // By Classifica, jacks and sevens with the 8 of clubs give 2000 + 40 - 104 + 6 = 1942, and
    // tens and nines with the ace of hearts give 1600 + 120 - 104 + 32 = 1648, on either side of
    // the 1900 threshold checked at the end.
    QTest::newRow("doppia coppia di fanti sopra la soglia, di dieci sotto") << "Fc Fq 7c 7q 8f"
                                                                            << "10c 10q 9c 9q Ac";
}

void TestValutaMano::confronti() {
    QFETCH(QString, migliore);
    QFETCH(QString, peggiore);
    VistaScriptata v;
    Sorte sorte;
    Tavolo t(v, sorte);
    v.T = &t;
    Siedi(t, 2, LeggiMano(migliore));
    Siedi(t, 3, LeggiMano(peggiore));
    QVERIFY2(ValutaMano(t, 2) > ValutaMano(t, 3), qPrintable(migliore + " / " + peggiore));
}

namespace {

// Indexed by RangoV, 1 for sevens to 8 for aces; entry 0 is unused.
const char* const NomiRanghi[9] = {"",      "sette", "otto", "nove", "dieci",
                                   "fanti", "donne", "re",   "assi"};

// What the category table says of a hand, worked out from rank counts rather than from
// the letter texts the evaluation uses.
struct Atteso {
    CategoriaMano Categoria;
    int Punteggio;
    QString Descrizione;
};

// Works out the expected category, score and words from rank counts alone, as a reference
// independent of ValutaMano.
Atteso Classifica(const std::array<CartaScritta, 5>& mano) {
    int v[5];
    int w[5];
    int copie[9]{};
    for (int i = 0; i < 5; ++i) {
        v[i] = RangoV(mano[i].Valore);
        w[i] = 5 - mano[i].Seme;
        ++copie[v[i]];
    }
    // Card strength 1..32 from rank and suit: the seven of spades is 1, the ace of hearts (8 - 1)
    // * 4 + 4 = 32.
    auto c = [&](int i) { return (v[i] - 1) * 4 + w[i]; };
    // The highest card whose rank is none of the given ones.
    auto piuAlta = [&](int a, int b) {
        int migliore = 0;
        for (int i = 0; i < 5; ++i)
            if (v[i] != a && v[i] != b)
                migliore = std::max(migliore, c(i));
        return migliore;
    };
    const bool colore = std::all_of(mano.begin(), mano.end(),
                                    [&](const CartaScritta& k) { return k.Seme == mano[0].Seme; });
    int basso = 9, alto = 0, distinti = 0;
    for (int x = 1; x <= 8; ++x) {
        if (copie[x] > 0) {
            ++distinti;
            basso = std::min(basso, x);
            alto = std::max(alto, x);
        }
    }
    // Ace, 7, 8, 9, 10 means RangoV values 1 to 4 plus 8, which a span of 4 cannot catch.
    const bool asso7 = distinti == 5 && copie[1] && copie[2] && copie[3] && copie[4] && copie[8];
    const bool scala = distinti == 5 && (alto - basso == 4 || asso7);

    if (scala && colore)
        return {CategoriaScalaReale, 400000, QStringLiteral("una scala reale")};
    if (scala) {
        // Example: 10q Ac 8f 9p 7c has cima 4 and the ten of diamonds weighing 3, so 3643 + 12 + 3
        // = 3658; Ac Rp Dq Ff 10c has the ace of hearts on top, so 3643 + 28 + 4 = 3675.
        const int cima = asso7 ? 4 : alto; // the ten heads ace to ten
        int wCima = 0;
        for (int i = 0; i < 5; ++i)
            if (v[i] == cima)
                wCima = w[i];
        const QString forma = asso7       ? QStringLiteral(" minima")
                              : alto == 8 ? QStringLiteral(" massima")
                                          : QStringLiteral(" media");
        return {CategoriaScala, 3643 + 4 * (cima - 1) + wCima, QStringLiteral("una scala") + forma};
    }
    int poker = 0, tris = 0, coppie[2] = {0, 0}, nCoppie = 0;
    for (int x = 1; x <= 8; ++x) {
        if (copie[x] == 4)
            poker = x;
        if (copie[x] == 3)
            tris = x;
        if (copie[x] == 2)
            coppie[nCoppie++] = x;
    }
    // Score 300000 + rank - 1: four nines (rank 3) give 300002.
    if (poker)
        return {CategoriaPoker, 300000 + poker - 1,
                QStringLiteral("un poker di ") + QLatin1String(NomiRanghi[poker])};
    // Sorted ranks weighted by powers of 8 plus the suit weight; 7c 8c 9c Fc Rc gives 4 + 8*1 +
    // 64*2 + 512*3 + 4096*5 + 32768*7 = 251532.
    if (colore) {
        std::sort(v, v + 5);
        int w1 = 0;
        for (int i = 0; i < 5; ++i)
            if (RangoV(mano[i].Valore) == v[0])
                w1 = 5 - mano[i].Seme;
        int somma = w1, potenza = 8;
        for (int i = 0; i < 5; ++i, potenza *= 8)
            somma += potenza * v[i];
        return {CategoriaColore, somma, QStringLiteral("un colore")};
    }
    // A full is 3675 plus the rank of its three: kings give 3682, sevens 3676.
    if (tris && nCoppie)
        return {CategoriaFull, 3675 + tris,
                QStringLiteral("un full di ") + QLatin1String(NomiRanghi[tris])};
    // 25 * rank + 3455, so three jacks give exactly 3580 and three aces 3655.
    if (tris)
        return {CategoriaTris, 25 * tris + 3455,
                QStringLiteral("un tris di ") + QLatin1String(NomiRanghi[tris])};
    // The ascending loop fills coppie low first, so h is the higher pair; Dc 8q 9f Dp 8c gives
    // 2400 + 80 - 104 + 10 = 2386.
    if (nCoppie == 2) {
        const int p = coppie[0], h = coppie[1];
        return {CategoriaDoppiaCoppia, 400 * h + 40 * p + piuAlta(p, h) - 104,
                QStringLiteral("una doppia coppia di ") + QLatin1String(NomiRanghi[h])};
    }
    // Fc 7f Rc Fq 9p gives 40 * 5 + 28 (king of hearts) = 228.
    if (nCoppie == 1)
        return {CategoriaCoppia, 40 * coppie[0] + piuAlta(coppie[0], coppie[0]),
                QStringLiteral("una coppia di ") + QLatin1String(NomiRanghi[coppie[0]])};
    // With nothing else, the score is the strongest single card, 21 to 32 over the whole deck.
    return {CategoriaNessunaCoppia, piuAlta(0, 0), QStringLiteral("nessuna coppia")};
}

// The number of cards ValutaMano should leave marked; full, straight, flush and straight flush
// keep all five.
int SegniAttesi(CategoriaMano c) {
    switch (c) {
    case CategoriaNessunaCoppia:
        return 1;
    case CategoriaCoppia:
        return 2;
    case CategoriaTris:
        return 3;
    case CategoriaDoppiaCoppia:
    case CategoriaPoker:
        return 4;
    default:
        return 5;
    }
}

} // namespace

void TestValutaMano::tutteLeMani() {
    // Lowest..highest of each category, weakest first.
    constexpr std::array<std::array<int, 2>, 9> fasce{{{21, 32},
                                                       {53, 348},
                                                       {745, 3400},
                                                       {3480, 3655},
                                                       {3656, 3675},
                                                       {3676, 3683},
                                                       {214665, 294236},
                                                       {300000, 300007},
                                                       {400000, 400000}}};
    std::array<int, 9> minimo;
    std::array<int, 9> massimo;
    std::array<int, 9> quante{};
    // Starting from the extremes lets the first hand in each category set both its bounds.
    minimo.fill(INT32_MAX);
    massimo.fill(INT32_MIN);

    // Card k is rank valori[k / 4] in suit k % 4 + 1, and the same k is its bit in insieme.
    CartaScritta mazzo[32];
    constexpr int16_t valori[8] = {1, 7, 8, 9, 10, 11, 12, 13};
    for (int k = 0; k < 32; ++k)
        mazzo[k] = {valori[k / 4], static_cast<int16_t>(k % 4 + 1)};

    VistaScriptata vista;
    Sorte sorte;
    Tavolo t(vista, sorte);
    vista.T = &t;
    std::vector<std::pair<int, uint32_t>> perPunteggio; // score, the hand's 32-bit card set
    // 201376 is the number of five-card sets from 32 cards, C(32, 5).
    perPunteggio.reserve(201376);

    int a[5];
    // Strictly increasing indices visit each five-card set exactly once.
    for (a[0] = 0; a[0] < 32; ++a[0])
        for (a[1] = a[0] + 1; a[1] < 32; ++a[1])
            for (a[2] = a[1] + 1; a[2] < 32; ++a[2])
                for (a[3] = a[2] + 1; a[3] < 32; ++a[3])
                    for (a[4] = a[3] + 1; a[4] < 32; ++a[4]) {
                        std::array<CartaScritta, 5> mano{};
                        uint32_t insieme = 0;
                        for (int i = 0; i < 5; ++i) {
                            mano[i] = mazzo[a[i]];
                            insieme |= 1u << a[i];
                        }
                        const Atteso atteso = Classifica(mano);

                        // Seat 2 is reused for every hand; Siedi rewrites all five records and
                        // their marks each time.
                        Siedi(t, 2, mano);
                        const int punteggio = ValutaMano(t, 2);
                        const QString descrizione = Parole::DescrizioneMano(t.Esito);
                        if (punteggio != atteso.Punteggio || descrizione != atteso.Descrizione)
                            QFAIL(qPrintable(QStringLiteral("%1: %2 \"%3\", expected %4 \"%5\"")
                                                 .arg(ManoSulTavolo(t, 2))
                                                 .arg(punteggio)
                                                 .arg(descrizione)
                                                 .arg(atteso.Punteggio)
                                                 .arg(atteso.Descrizione)));
                        int segni = 0;
                        for (int p = 1; p <= 5; ++p) {
                            segni += t.Carte[t.Mani[2][p]].DaTenere ? 1 : 0;
                            // After the evaluation a computer seat's cards must run in
                            // non-decreasing RangoV order.
                            if (p > 1 && RangoV(t.Carte[t.Mani[2][p]].Valore) <
                                             RangoV(t.Carte[t.Mani[2][p - 1]].Valore))
                                QFAIL(qPrintable("not sorted: " + ManoSulTavolo(t, 2)));
                        }
                        if (segni != SegniAttesi(atteso.Categoria))
                            QFAIL(qPrintable("marks: " + ManoSulTavolo(t, 2) + " " + Segni(t, 2)));

                        const int k = atteso.Categoria;
                        if (punteggio < fasce[k][0] || punteggio > fasce[k][1])
                            QFAIL(qPrintable(QStringLiteral("%1 out of its range: %2")
                                                 .arg(descrizione)
                                                 .arg(punteggio)));
                        minimo[k] = std::min(minimo[k], punteggio);
                        massimo[k] = std::max(massimo[k], punteggio);
                        ++quante[k];
                        perPunteggio.emplace_back(punteggio, insieme);
                    }

    QCOMPARE(int(perPunteggio.size()), 201376);
    for (int k = 0; k < 9; ++k) {
        QVERIFY(quante[k] > 0);
        // Each category's bounds are reached, not just respected.
        QCOMPARE(minimo[k], fasce[k][0]);
        QCOMPARE(massimo[k], fasce[k][1]);
        // Each category's range must lie wholly above the previous one.
        if (k > 0)
            QVERIFY2(massimo[k - 1] < minimo[k], qPrintable(QString::number(k)));
    }
    // Straight flushes: 5 straights in each of 4 suits.
    QCOMPARE(quante[CategoriaScalaReale], 20);

    // Hands that can meet at one table hold no card in common: two such hands never tie,
    // except two straight flushes. Hands sharing a score must therefore share a card.
    std::sort(perPunteggio.begin(), perPunteggio.end());
    for (size_t inizio = 0; inizio < perPunteggio.size();) {
        size_t fine = inizio;
        // comuni ANDs the card sets of every hand with this score; a non-zero result means one
        // card is in all of them, so the pairwise search is skipped.
        uint32_t comuni = ~0u;
        while (fine < perPunteggio.size() && perPunteggio[fine].first == perPunteggio[inizio].first)
            comuni &= perPunteggio[fine++].second;
        // All 20 straight flushes share 400000 and are left out of the check.
        if (perPunteggio[inizio].first != 400000 && comuni == 0) {
            for (size_t i = inizio; i < fine; ++i)
                for (size_t j = i + 1; j < fine; ++j)
                    if ((perPunteggio[i].second & perPunteggio[j].second) == 0)
                        QFAIL(qPrintable(QStringLiteral("two separate hands tie at %1")
                                             .arg(perPunteggio[i].first)));
        }
        inizio = fine;
    }

    // The thresholds the players' decisions rely on.
    for (const auto& [punteggio, insieme] : perPunteggio) {
        std::array<CartaScritta, 5> mano{};
        int i = 0;
        for (int k = 0; k < 32; ++k)
            if (insieme & (1u << k))
                mano[i++] = mazzo[k];
        const Atteso h = Classifica(mano);
        auto rangoNominato = [&]() {
            // Takes the last word of the description and finds its rank, giving 0 when it is no
            // rank name, as with "un colore".
            const int pos = h.Descrizione.lastIndexOf(QLatin1Char(' ')) + 1;
            for (int x = 1; x <= 8; ++x)
                if (h.Descrizione.mid(pos) == QLatin1String(NomiRanghi[x]))
                    return x;
            return 0;
        };
        const int c = h.Categoria;
        const bool coppiaDiFanti =
            c > CategoriaCoppia || (c == CategoriaCoppia && rangoNominato() >= 5);
        const bool doppiaDiFanti =
            c > CategoriaDoppiaCoppia || (c == CategoriaDoppiaCoppia && rangoNominato() >= 5);
        const bool trisDiFanti = c > CategoriaTris || (c == CategoriaTris && rangoNominato() >= 5);
        // The thresholds: above 200 is a pair of jacks or better, above 1900 two pair led by jacks
        // or better, from 3480 three of a kind, from 3580 three jacks or better, and from 3656 a
        // straight or better.
        if ((punteggio > 200) != coppiaDiFanti || (punteggio > 1900) != doppiaDiFanti ||
            (punteggio >= 3480) != (c >= CategoriaTris) || (punteggio >= 3580) != trisDiFanti ||
            (punteggio >= 3656) != (c >= CategoriaScala))
            QFAIL(qPrintable(
                QStringLiteral("threshold broken by %1 (%2)").arg(h.Descrizione).arg(punteggio)));
    }
}

QTEST_GUILESS_MAIN(TestValutaMano)
#include "test_valutamano.moc"
