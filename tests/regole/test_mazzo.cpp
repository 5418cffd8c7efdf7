// Shuffle, next card, deal, exchange and the human's new hand turned face up.

#include "VistaScriptata.h"
#include "core/Sorte.h"
#include "game/Mazzo.h"
#include "players/SediaComputer.h"

#include <QTest>
#include <set>
#include <vector>

namespace {

struct Tavola {
    VistaScriptata Vista;
    Sorte Caso;
    Tavolo T{Vista, Caso};
    SedieDellaPartita Sedie;
    Tavola() {
        Vista.T = &T;
        Sedie.Siedi(T);
    }
};

// The deck as "Ac 7q ..." from Carte(primo) on: A 7 8 9 10 F D R, suits c q f p.
QString Scrivi(const Carta& c) {
    static const char* ranghi[14] = {"?", "A", "?", "?",  "?", "?", "?",
                                     "7", "8", "9", "10", "F", "D", "R"};
    return QLatin1String(ranghi[c.Valore]) + QLatin1Char("?cqfp"[c.Seme]);
}

QString Carte(const Tavolo& t, int primo, int quante) {
    QStringList s;
    for (int n = primo; n < primo + quante; ++n)
        s << Scrivi(t.Carte[n]);
    return s.join(QLatin1Char(' '));
}

QString Mano(const Tavolo& t, int posto) {
    QStringList s;
    for (int p = 1; p <= 5; ++p)
        s << QString::number(t.Mani[posto][p]);
    return s.join(QLatin1Char(' '));
}

int Selezionate(const Tavolo& t, int posto) {
    int n = 0;
    for (int p = 1; p <= 5; ++p)
        n += t.Carte[t.Mani[posto][p]].Stato > StatoFaccia ? 1 : 0;
    return n;
}

// Cards 1..32 in deck order, unshuffled: every seat in the hand holds a dealt hand as the
// deal leaves it, the rest of the deck free.
void ManiServite(Tavolo& t, const QString& inGioco) {
    for (int n = 1; n <= 32; ++n) {
        Carta& c = t.Carte[n];
        c = Carta{};
        c.Valore = static_cast<int16_t>(n <= 4 ? 1 : 6 + (n + 3) / 4);
        c.Seme = static_cast<int16_t>((n - 1) % 4 + 1);
    }
    t.ProssimaCarta = 1;
    int16_t n = 1;
    for (int s = 1; s <= 4; ++s) {
        t.Posti[s].InGioco = inGioco[s - 1] == QLatin1Char('1');
        for (int p = 1; p <= 5; ++p) {
            if (!t.Posti[s].InGioco) {
                t.Mani[s][p] = 0;
                continue;
            }
            t.Mani[s][p] = n;
            Carta& c = t.Carte[n++];
            c.Possessore = static_cast<int16_t>(s);
            c.Stato = s == 1 ? StatoFaccia : StatoDorso;
        }
    }
    t.ProssimaCarta = n;
}

// Marks four, three... cards for change as the human or the computer's draw choice does:
// the human's by selected faces, a computer seat's by DaTenere false and as many
// selected backs from the left.
void Segna(Tavolo& t, int posto, const QString& segni) {
    int n = 0;
    for (int p = 1; p <= 5; ++p) {
        Carta& c = t.Carte[t.Mani[posto][p]];
        const bool via = segni[p - 1] == QLatin1Char('1');
        n += via ? 1 : 0;
        if (posto == 1) {
            c.Stato = via ? StatoFacciaSelezionata : StatoFaccia;
        } else {
            c.DaTenere = !via;
        }
    }
    if (posto != 1)
        for (int p = 1; p <= 5; ++p)
            t.Carte[t.Mani[posto][p]].Stato = p <= n ? StatoDorsoSelezionato : StatoDorso;
}

// Every card in at most one hand, held by that seat.
void VerificaInvarianti(const Tavolo& t) {
    std::set<int> viste;
    for (int s = 1; s <= 4; ++s) {
        for (int p = 1; p <= 5; ++p) {
            const int n = t.Mani[s][p];
            if (n == 0)
                continue;
            QVERIFY2(viste.insert(n).second, qPrintable(QStringLiteral("card %1 twice").arg(n)));
            QCOMPARE(t.Carte[n].Possessore, s);
        }
    }
    for (int n = 1; n <= 32; ++n)
        if (t.Carte[n].Possessore > 0)
            QVERIFY2(viste.count(n), qPrintable(QStringLiteral("card %1 held in no hand").arg(n)));
    QCOMPARE(t.Carte[0].Stato, 0);
}

std::vector<int> Attese(std::initializer_list<std::pair<int, int>> gruppi) {
    std::vector<int> v;
    for (auto [ms, volte] : gruppi)
        v.insert(v.end(), volte, ms);
    return v;
}

} // namespace

class TestMazzo : public QObject {
    Q_OBJECT

  private slots:

    void mescolaSeme_data();
    void mescolaSeme();
    void mescolaComeIlRiferimento();
    void mescolaForzata_data();
    void mescolaForzata();
    void pescaCarta_data();
    void pescaCarta();
    void distribuisci_data();
    void distribuisci();
    void cambioNullo_data();
    void cambioNullo();
    void cambioUmano_data();
    void cambioUmano();
    void cambioUmanoQuattro();
    void cambioComputer_data();
    void cambioComputer();
    void cambioTuttiQuattro_data();
    void cambioTuttiQuattro();
    void scopriMano();
};

void TestMazzo::mescolaSeme_data() {
    QTest::addColumn<uint>("seme");
    QTest::newRow("1") << 1u;
    QTest::newRow("42") << 42u;
    QTest::newRow("20240229") << 20240229u;
}

void TestMazzo::mescolaSeme() {
    QFETCH(uint, seme);
    Tavola f;
    f.Caso.Semina(seme);
    Tavolo& t = f.T;
    for (int n = 1; n <= 32; ++n) {
        Carta& c = t.Carte[n];
        c.Possessore = -1;
        c.ScartataDa = 3;
        c.Stato = StatoFacciaSelezionata;
        c.DaTenere = n % 2 == 0;
    }
    t.ProssimaCarta = 29;

    Mescola(t);

    QCOMPARE(t.ProssimaCarta, 1);
    std::set<std::pair<int, int>> coppie;
    for (int n = 1; n <= 32; ++n) {
        const Carta& c = t.Carte[n];
        QVERIFY(c.Valore == 1 || (c.Valore >= 7 && c.Valore <= 13));
        QVERIFY(c.Seme >= 1 && c.Seme <= 4);
        coppie.insert({c.Valore, c.Seme});
        QCOMPARE(c.Possessore, 0);
        QCOMPARE(c.ScartataDa, 0);
        QCOMPARE(c.Stato, 0);
        // The mark stays as it was.
        QCOMPARE(c.DaTenere, n % 2 == 0);
    }
    QCOMPARE(int(coppie.size()), 32);
    QCOMPARE(t.Carte[0].Valore, 0);

    // A real shuffle: the same seed gives the same deck, another seed another one.
    const QString mazzo = Carte(t, 1, 32);
    f.Caso.Semina(seme);
    Mescola(t);
    QCOMPARE(Carte(t, 1, 32), mazzo);
    f.Caso.Semina(seme + 1);
    Mescola(t);
    QVERIFY(Carte(t, 1, 32) != mazzo);
}

// The shuffle as the rules describe it, one draw at a time: 100 passes exchanging each entry
// with a drawn one, then each card taken from a drawn entry or the next free one after it.
namespace {
QString MescolaDiRiferimento(Sorte& caso) {
    std::vector<std::pair<int16_t, int16_t>> voci(33);
    std::vector<bool> prese(33, false);
    int k = 1;
    for (int16_t valore : {1, 7, 8, 9, 10, 11, 12, 13})
        for (int16_t seme = 1; seme <= 4; ++seme)
            voci[k++] = {valore, seme};
    for (int giro = 0; giro < 100; ++giro)
        for (int i = 1; i <= 32; ++i)
            std::swap(voci[i], voci[caso.CasualeTra(1, 32)]);
    QStringList mazzo;
    for (k = 1; k <= 32; ++k) {
        int j = caso.CasualeTra(1, 32);
        while (prese[j])
            j = j == 32 ? 1 : j + 1;
        prese[j] = true;
        Carta c;
        c.Valore = voci[j].first;
        c.Seme = voci[j].second;
        mazzo << Scrivi(c);
    }
    return mazzo.join(QLatin1Char(' '));
}
} // namespace

void TestMazzo::mescolaComeIlRiferimento() {
    Tavola f;
    for (uint32_t seme = 1; seme <= 300; ++seme) {
        f.Caso.Semina(seme);
        const QString atteso = MescolaDiRiferimento(f.Caso);
        const float dopo = f.Caso.Casuale();
        f.Caso.Semina(seme);
        Mescola(f.T);
        QCOMPARE(Carte(f.T, 1, 32), atteso);
        // The next hand's draws start where they would have.
        QCOMPARE(f.Caso.Casuale(), dopo);
    }
}

// With every draw forced, the deck follows by hand: each round of exchanges with one fixed
// entry turns the list one step to the right, so 100 rounds turn it by 4; then the cards
// are taken from the drawn entry onwards, 32 being followed by 1.
void TestMazzo::mescolaForzata_data() {
    QTest::addColumn<float>("estrazione");
    QTest::addColumn<QString>("primeCarte");
    QTest::addColumn<QString>("ultimeCarte");

    // Always entry 1: Carte(k) is entry k of the turned list.
    QTest::newRow("sempre 1") << 0.0f << "Rc Rq Rf Rp Ac Aq"
                              << "Dc Dq Df Dp";
    // Always entry 32: entry 32 first, then the search wraps round to 1, 2, 3...
    QTest::newRow("sempre 32") << 0.99999f << "Dp Rc Rq Rf Rp Ac"
                               << "Fp Dc Dq Df";
}

void TestMazzo::mescolaForzata() {
    QFETCH(float, estrazione);
    QFETCH(QString, primeCarte);
    QFETCH(QString, ultimeCarte);
    Tavola f;
    f.Caso.ImpostaSorgente([estrazione] { return estrazione; });
    Mescola(f.T);
    QCOMPARE(Carte(f.T, 1, 6), primeCarte);
    QCOMPARE(Carte(f.T, 29, 4), ultimeCarte);
}

void TestMazzo::pescaCarta_data() {
    // One letter per card 1..32: '.' in the deck, 'h' held by a seat, 'm' discarded by the
    // seat in Turno (1), 'a' discarded by another seat, 'M' back in the deck after being
    // discarded by the seat in Turno.
    QTest::addColumn<QString>("carte");
    QTest::addColumn<int>("prossima");
    QTest::addColumn<int>("attesa");
    QTest::addColumn<int>("prossimaDopo");
    QTest::addColumn<bool>("riciclo");

    const QString libere(32, QLatin1Char('.'));
    QTest::newRow("la carta a cui si e' arrivati") << libere << 1 << 1 << 1 << false;
    QTest::newRow("salta le carte in mano")
        << "hhhhh........................hhh" << 1 << 6 << 6 << false;
    QTest::newRow("salta una carta che il posto ha scartato e ritrovato")
        << "hhhhhM.........................." << 6 << 7 << 7 << false;
    QTest::newRow("mazzo finito: tornano gli scarti altrui, in ordine")
        << "mmahhhhhhhhhhhhhhhhhhhhhhhhhhhhh" << 30 << 3 << 3 << true;
    QTest::newRow("mazzo finito: mai i propri scarti")
        << "mhhhhhhhhhhhhhhhhhhhhhhhhhhhhmah" << 31 << 31 << 31 << true;
}

void TestMazzo::pescaCarta() {
    QFETCH(QString, carte);
    QFETCH(int, prossima);
    QFETCH(int, attesa);
    QFETCH(int, prossimaDopo);
    QFETCH(bool, riciclo);
    Tavola f;
    Tavolo& t = f.T;
    t.Turno = 1;
    for (int n = 1; n <= 32; ++n) {
        Carta& c = t.Carte[n];
        switch (carte[n - 1].toLatin1()) {
        case 'h':
            c.Possessore = 2;
            break;
        case 'm':
            c.Possessore = -1;
            c.ScartataDa = 1;
            break;
        case 'a':
            c.Possessore = -1;
            c.ScartataDa = 3;
            break;
        case 'M':
            c.ScartataDa = 1;
            break;
        default:
            break;
        }
        c.Stato = c.Possessore == 0 ? 0 : StatoDorso;
    }
    t.ProssimaCarta = static_cast<int16_t>(prossima);

    QCOMPARE(PescaCarta(t), attesa);
    QCOMPARE(t.ProssimaCarta, prossimaDopo);
    QCOMPARE(t.Carte[attesa].Possessore, 0); // the caller takes it
    for (int n = 1; n <= 32; ++n) {
        const QChar k = carte[n - 1];
        if (k == QLatin1Char('m') || k == QLatin1Char('a')) {
            // Discards come back to the deck only when it runs out, keeping who threw them.
            QCOMPARE(t.Carte[n].Possessore, riciclo ? 0 : -1);
            QCOMPARE(t.Carte[n].Stato, riciclo ? 0 : int(StatoDorso));
            QCOMPARE(t.Carte[n].ScartataDa, k == QLatin1Char('m') ? 1 : 3);
        } else if (k == QLatin1Char('h')) {
            QCOMPARE(t.Carte[n].Possessore, 2);
        }
    }
}

void TestMazzo::distribuisci_data() {
    QTest::addColumn<QString>("inGioco"); // seats 1..4
    QTest::addColumn<int>("primo");
    QTest::addColumn<QStringList>("mani"); // deck numbers of seats 1..4, positions 1..5

    QTest::newRow("quattro posti, il primo di mano e' il 2")
        << "1111" << 2
        << QStringList{"4 8 12 16 20", "1 5 9 13 17", "2 6 10 14 18", "3 7 11 15 19"};
    QTest::newRow("tre posti: il 2 fuori, il 3 prende le carte seguenti")
        << "1011" << 1 << QStringList{"1 4 7 10 13", "0 0 0 0 0", "2 5 8 11 14", "3 6 9 12 15"};
    QTest::newRow("tre posti, l'umano fuori")
        << "0111" << 4 << QStringList{"0 0 0 0 0", "2 5 8 11 14", "3 6 9 12 15", "1 4 7 10 13"};
    QTest::newRow("due posti") << "1001" << 3
                               << QStringList{"2 4 6 8 10", "0 0 0 0 0", "0 0 0 0 0", "1 3 5 7 9"};
}

void TestMazzo::distribuisci() {
    QFETCH(QString, inGioco);
    QFETCH(int, primo);
    QFETCH(QStringList, mani);
    Tavola f;
    f.Caso.Semina(7);
    Tavolo& t = f.T;
    for (int s = 1; s <= 4; ++s) {
        t.Posti[s].InGioco = inGioco[s - 1] == QLatin1Char('1');
        for (int p = 1; p <= 5; ++p)
            t.Mani[s][p] = static_cast<int16_t>(s * 5 + p); // left over from the last hand
    }
    t.PrimoDiMano = static_cast<int16_t>(primo);

    // Each redraw and pause sees complete records: a repaint may run in any wait.
    int pause = 0;
    f.Vista.DopoAttesa = [&](int) {
        ++pause;
        VerificaInvarianti(t);
    };
    DistribuisciCarte(t);

    const int posti = inGioco.count(QLatin1Char('1'));
    for (int s = 1; s <= 4; ++s)
        QCOMPARE(Mano(t, s), mani[s - 1]);
    VerificaInvarianti(t);
    int nelMazzo = 0;
    for (int n = 1; n <= 32; ++n)
        nelMazzo += t.Carte[n].Possessore == 0 ? 1 : 0;
    QCOMPARE(nelMazzo, 32 - 5 * posti);
    QCOMPARE(t.ProssimaCarta, 5 * posti); // the last card dealt; the next search moves on

    QCOMPARE(t.Turno, primo);
    for (int s = 1; s <= 4; ++s)
        for (int p = 1; p <= 5 && t.Posti[s].InGioco; ++p)
            QCOMPARE(t.Carte[t.Mani[s][p]].Stato, s == 1 ? StatoFaccia : StatoDorso);

    // One card at a time: redraw its seat, then 150 ms; busy pointer around it all.
    QStringList atteso{QStringLiteral("PuntatoreAttesa 1")};
    int16_t s = static_cast<int16_t>(primo);
    for (int p = 1; p <= 5; ++p)
        for (int giro = 0; giro < 4; ++giro, PostoSuccessivo(s))
            if (t.Posti[s].InGioco)
                atteso << QStringLiteral("DisegnaMano %1").arg(s) << QStringLiteral("Attendi 150");
    atteso << QStringLiteral("PuntatoreAttesa 0");
    QCOMPARE(f.Vista.Registro, atteso);
    QCOMPARE(pause, 5 * posti);
}

void TestMazzo::cambioNullo_data() {
    QTest::addColumn<int>("posto");
    QTest::addColumn<QString>("segni");
    QTest::newRow("umano, nessuna segnata") << 1 << "00000";
    QTest::newRow("umano, tutte segnate") << 1 << "11111";
    QTest::newRow("computer, nessuna da cambiare") << 3 << "00000";
    QTest::newRow("computer, tutte da cambiare") << 3 << "11111";
}

void TestMazzo::cambioNullo() {
    QFETCH(int, posto);
    QFETCH(QString, segni);
    Tavola f;
    Tavolo& t = f.T;
    ManiServite(t, QStringLiteral("1111"));
    Segna(t, posto, segni);
    t.Turno = static_cast<int16_t>(posto);
    t.ToolVisibile = posto == 1;
    const auto prima = t.Carte;
    const QString mano = Mano(t, posto);

    CambiaCarte(t);

    QCOMPARE(Mano(t, posto), mano);
    QCOMPARE(t.ProssimaCarta, 21);
    for (int n = 0; n <= 32; ++n) {
        QCOMPARE(t.Carte[n].Possessore, prima[n].Possessore);
        QCOMPARE(t.Carte[n].Stato, prima[n].Stato);
    }
    QVERIFY(f.Vista.Registro.isEmpty());
    QCOMPARE(t.ToolVisibile, posto == 1); // the turn is not over
}

void TestMazzo::cambioUmano_data() {
    QTest::addColumn<QString>("segni");
    QTest::addColumn<QString>("manoDopo"); // deck numbers: the deal left 21.. in the deck
    QTest::newRow("una") << "00100"
                         << "1 2 21 4 5";
    QTest::newRow("due") << "10001"
                         << "21 2 3 4 22";
    QTest::newRow("tre") << "01110"
                         << "1 21 22 23 5";
}

void TestMazzo::cambioUmano() {
    QFETCH(QString, segni);
    QFETCH(QString, manoDopo);
    Tavola f;
    Tavolo& t = f.T;
    ManiServite(t, QStringLiteral("1111"));
    Segna(t, 1, segni);
    t.Turno = 1;
    t.ToolVisibile = true;
    t.CarteInGioco = true;

    // The hand turns back up card by card, the marked ones selected.
    QStringList stati;
    f.Vista.DopoAttesa = [&](int ms) {
        if (ms != 50)
            return;
        QString s;
        for (int p = 1; p <= 5; ++p)
            s += QString::number(t.Carte[t.Mani[1][p]].Stato);
        stati << s;
    };
    CambiaCarte(t);

    QCOMPARE(t.ToolVisibile, false);
    QCOMPARE(Mano(t, 1), manoDopo);
    // After the p-th card: positions 1..p back up (selected if marked), the others still
    // face up as before.
    QStringList attesi;
    for (int p = 1; p <= 5; ++p) {
        QString s;
        for (int q = 1; q <= 5; ++q) {
            const bool segnata = segni[q - 1] == QLatin1Char('1');
            s += QString::number(q <= p ? (segnata ? 3 : 1) : (segnata ? 4 : 2));
        }
        attesi << s;
    }
    QCOMPARE(stati, attesi);

    for (int p = 1; p <= 5; ++p) {
        const bool cambiata = segni[p - 1] == QLatin1Char('1');
        const int vecchia = p;
        QCOMPARE(t.Carte[vecchia].Possessore, cambiata ? -1 : 1);
        QCOMPARE(t.Carte[vecchia].ScartataDa, cambiata ? 1 : 0);
        QCOMPARE(t.Carte[t.Mani[1][p]].Stato, StatoFaccia);
    }
    VerificaInvarianti(t);
    QCOMPARE(t.CarteInGioco, false);
    QCOMPARE(f.Vista.Attese, Attese({{50, 5}, {200, 1}, {200, 1}, {20, 100}, {700, 1}}));
}

void TestMazzo::cambioUmanoQuattro() {
    Tavola f;
    Tavolo& t = f.T;
    ManiServite(t, QStringLiteral("1111"));
    Segna(t, 1, QStringLiteral("11011"));
    t.Turno = 1;
    t.ToolVisibile = true;

    CambiaCarte(t);

    // Three at the turn; the fourth waits with its selected back, the hand back up.
    QCOMPARE(Mano(t, 1), QStringLiteral("21 22 3 23 5"));
    QCOMPARE(Selezionate(t, 1), 1);
    QCOMPARE(t.Carte[5].Stato, StatoDorsoSelezionato);
    for (int p = 1; p <= 4; ++p)
        QCOMPARE(t.Carte[t.Mani[1][p]].Stato, StatoDorso);
    QCOMPARE(f.Vista.Attese, Attese({{50, 5}, {200, 1}}));
    QCOMPARE(f.Vista.Registro.last(), QStringLiteral("DisegnaMano 1"));
    VerificaInvarianti(t);

    // The second call, after the other seats' draw: only the fourth goes, then the sweep.
    t.ProssimaCarta = 27; // other seats took 24..26
    f.Vista.Attese.clear();
    CambiaCarte(t);
    QCOMPARE(Mano(t, 1), QStringLiteral("21 22 3 23 27"));
    QCOMPARE(t.Carte[5].Possessore, -1);
    QCOMPARE(t.Carte[5].ScartataDa, 1);
    for (int p = 1; p <= 5; ++p)
        QCOMPARE(t.Carte[t.Mani[1][p]].Stato, StatoFaccia);
    QCOMPARE(f.Vista.Attese, Attese({{50, 5}, {200, 1}, {200, 1}, {20, 100}, {700, 1}}));

    // Nothing left to change: a third call does nothing.
    f.Vista.Registro.clear();
    CambiaCarte(t);
    QVERIFY(f.Vista.Registro.isEmpty());
}

void TestMazzo::cambioComputer_data() {
    QTest::addColumn<QString>("segni");
    QTest::addColumn<QString>("manoDopo");
    QTest::addColumn<QList<int>>("selezionate"); // selected backs after each step
    QTest::addColumn<QString>("manoFinale");     // after the second call

    QTest::newRow("una") << "00001"
                         << "6 7 8 9 21" << QList<int>{0} << "6 7 8 9 21";
    QTest::newRow("tre") << "11100"
                         << "21 22 23 9 10" << QList<int>{2, 1, 0} << "21 22 23 9 10";
    QTest::newRow("quattro: l'ultima al secondo giro")
        << "01111"
        << "6 21 22 23 10" << QList<int>{3, 2, 1} << "6 21 22 23 24";
}

void TestMazzo::cambioComputer() {
    QFETCH(QString, segni);
    QFETCH(QString, manoDopo);
    QFETCH(QList<int>, selezionate);
    QFETCH(QString, manoFinale);
    Tavola f;
    Tavolo& t = f.T;
    ManiServite(t, QStringLiteral("1111"));
    Segna(t, 2, segni);
    t.Turno = 2;
    t.FumettoPosto = 2;
    const int daCambiare = segni.count(QLatin1Char('1'));
    QCOMPARE(Selezionate(t, 2), daCambiare);

    QList<int> viste;
    f.Vista.DopoAttesa = [&](int) {
        const int n = Selezionate(t, 2);
        viste << n;
        // Shown from the left.
        for (int p = 1; p <= 5; ++p)
            QCOMPARE(t.Carte[t.Mani[2][p]].Stato, p <= n ? StatoDorsoSelezionato : StatoDorso);
    };
    CambiaCarte(t);

    QCOMPARE(viste, selezionate);
    QCOMPARE(f.Vista.Attese, std::vector<int>(selezionate.size(), 150));
    QCOMPARE(f.Vista.Conta(QStringLiteral("DisegnaMano 2")), selezionate.size());
    QCOMPARE(Mano(t, 2), manoDopo);
    QCOMPARE(t.FumettoPosto, 0); // the turn is over
    VerificaInvarianti(t);
    for (int p = 1; p <= 5; ++p) {
        const bool cambiata = segni[p - 1] == QLatin1Char('1');
        QCOMPARE(t.Carte[5 + p].Possessore, t.Mani[2][p] == 5 + p ? 2 : -1);
        QCOMPARE(t.Carte[5 + p].ScartataDa, t.Mani[2][p] == 5 + p ? 0 : 2);
        if (cambiata && t.Mani[2][p] != 5 + p)
            QVERIFY(t.Carte[t.Mani[2][p]].DaTenere);
    }

    f.Vista.Attese.clear();
    viste.clear();
    CambiaCarte(t);
    QCOMPARE(Mano(t, 2), manoFinale);
    QCOMPARE(Selezionate(t, 2), 0);
    QCOMPARE(viste, daCambiare == 4 ? QList<int>{0} : QList<int>{});
    VerificaInvarianti(t);
}

void TestMazzo::cambioTuttiQuattro_data() {
    QTest::addColumn<int>("primo");
    QTest::newRow("dal 1") << 1;
    QTest::newRow("dal 3") << 3;
}

// Four seats each changing four: the deck runs out in the first round, and in the second
// round the fourth cards come from the other seats' discards.
void TestMazzo::cambioTuttiQuattro() {
    QFETCH(int, primo);
    Tavola f;
    f.Caso.Semina(11);
    Tavolo& t = f.T;
    for (int s = 1; s <= 4; ++s)
        t.Posti[s].InGioco = true;
    t.PrimoDiMano = static_cast<int16_t>(primo);
    DistribuisciCarte(t);
    for (int s = 1; s <= 4; ++s)
        Segna(t, s, QStringLiteral("11110"));

    std::vector<int> scartate[5];
    for (int s = 1; s <= 4; ++s)
        for (int p = 1; p <= 4; ++p)
            scartate[s].push_back(t.Mani[s][p]);

    t.Turno = t.PrimoDiMano;
    for (int giro = 0; giro < 4; ++giro, PostoSuccessivo(t.Turno))
        CambiaCarte(t);
    for (int s = 1; s <= 4; ++s)
        QCOMPARE(Selezionate(t, s), 1);
    VerificaInvarianti(t);

    std::vector<int> ricevute;
    for (int giro = 0; giro < 4; ++giro, PostoSuccessivo(t.Turno)) {
        const int s = t.Turno;
        CambiaCarte(t);
        QCOMPARE(Selezionate(t, s), 0);
        int nuova = 0;
        for (int p = 1; p <= 5; ++p) {
            const int n = t.Mani[s][p];
            QVERIFY(n != 0);
            // Never a card the seat threw away itself.
            QVERIFY2(std::find(scartate[s].begin(), scartate[s].end(), n) == scartate[s].end(),
                     qPrintable(QStringLiteral("seat %1 got back card %2").arg(s).arg(n)));
            if (t.Carte[n].ScartataDa != 0)
                nuova = n;
        }
        // The fourth card is a discard of another seat, taken in deck order.
        QVERIFY2(nuova != 0, qPrintable(QStringLiteral("seat %1").arg(s)));
        QVERIFY(t.Carte[nuova].ScartataDa != s);
        if (!ricevute.empty())
            QVERIFY(nuova > ricevute.back());
        ricevute.push_back(nuova);
    }
    VerificaInvarianti(t);
    for (int s = 1; s <= 4; ++s)
        for (int p = 1; p <= 5; ++p)
            QCOMPARE(t.Carte[t.Mani[s][p]].Stato, s == 1 ? StatoFaccia : StatoDorso);
}

// The new hand turns face up: hidden but for the back of the fifth card while the sweep is
// about to start, the sweep itself a beat the table plays, then the whole hand face up. The
// cards are the human's no more until the next turn.
void TestMazzo::scopriMano() {
    Tavola f;
    Tavolo& t = f.T;
    ManiServite(t, QStringLiteral("1000"));
    for (int p = 1; p <= 5; ++p)
        t.Carte[p].Stato = StatoDorso;
    t.CarteInGioco = true;

    QStringList passi;
    f.Vista.AllaPausa = [&](Battito b) {
        QString stati;
        for (int p = 1; p <= 5; ++p)
            stati += QString::number(t.Carte[p].Stato);
        passi << QStringLiteral("%1:%2").arg(static_cast<int>(b)).arg(stati);
        QCOMPARE(t.CarteInGioco, false);
    };
    ScopriMano(t);

    const auto battito = [](Battito b, const char* stati) {
        return QStringLiteral("%1:%2").arg(static_cast<int>(b)).arg(QLatin1String(stati));
    };
    QCOMPARE(passi, (QStringList{battito(Battito::PrimaDellaScoperta, "00001"),
                                 battito(Battito::Scoperta, "00001"),
                                 battito(Battito::DopoLaScoperta, "22222")}));
    // The sweep is announced for the human's hand before its beat, and the hand shown whole
    // once it is over.
    QStringList eventi;
    for (const EventoGioco& e : f.Vista.Eventi)
        eventi << QStringLiteral("%1 %2").arg(static_cast<int>(e.Tipo)).arg(e.Posto);
    QCOMPARE(eventi, (QStringList{QStringLiteral("%1 1").arg(int(TipoEvento::ScopertaIniziata)),
                                  QStringLiteral("%1 1").arg(int(TipoEvento::ManoAggiornata))}));
}

QTEST_GUILESS_MAIN(TestMazzo)
#include "test_mazzo.moc"
