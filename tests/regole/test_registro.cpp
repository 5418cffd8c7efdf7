// The hand log: each game event to the line a player reads, the hands kept apart, and the
// cards of a hand that nobody turned kept out of it.

#include "core/Sorte.h"
#include "game/RegistroMano.h"
#include "game/Tavolo.h"
#include "game/VistaSenzaSchermo.h"

#include <QtTest>
#include <functional>
#include <vector>

namespace {

using Eventi = std::vector<EventoGioco>;
using Prepara = std::function<void(Tavolo&)>;

// Builds an event from only its type and seat, with the seat narrowed to int8_t; every other field
// keeps the default it gets from the designated initializer.
EventoGioco Ev(TipoEvento tipo, int posto = 0) {
    return {.Tipo = tipo, .Posto = static_cast<int8_t>(posto)};
}

EventoGioco Fatto(int posto, CodiceAzione azione, int64_t importo = 0) {
    EventoGioco e = Ev(TipoEvento::Azione, posto);
    e.Azione = azione;
    e.Importo = importo;
    return e;
}

// Takes the event by value and returns the changed copy. Quante defaults to 0, so calling it
// without a count clears any count the event carried.
EventoGioco ConImporto(EventoGioco e, int64_t importo, int quante = 0) {
    e.Importo = importo;
    e.Quante = static_cast<int8_t>(quante);
    return e;
}

// A spoken announcement of a draw. In the rows below it writes no line itself; the later Cambio
// action of the same seat takes its count from it.
EventoGioco DiceCambio(int posto, int quante) {
    EventoGioco e = Ev(TipoEvento::Parla, posto);
    e.Parola = Detto::Cambio;
    e.Quante = static_cast<int8_t>(quante);
    return e;
}

// Seat 2 holds K♠ K♥ 9♦ 9♣ 7♠ (cards 1..5), seat 3 A♥ A♦ 10♣ 8♠ 7♥ (cards 6..10); both face
// down until a test turns them.
void Distribuisci(Tavolo& t) {
    const int16_t carte[10][2] = {{13, 4}, {13, 1}, {9, 2},  {9, 3}, {7, 4},
                                  {1, 1},  {1, 2},  {10, 3}, {8, 4}, {7, 1}};
    for (int i = 0; i < 10; ++i) {
        // Slot 0 of Carte is never filled, so card numbers run 1..10 and a zero in Mani can stand
        // for no card.
        Carta& c = t.Carte[static_cast<size_t>(i + 1)];
        c.Valore = carte[i][0];
        c.Seme = carte[i][1];
        c.Stato = StatoDorso;
        // i / 5 sends the first five cards to seat 2 and the rest to seat 3, and i % 5 + 1 gives
        // the hand slot. For example, i = 7 lands on seat 3, slot 3, as card 8.
        const int posto = 2 + i / 5;
        t.Mani[posto][i % 5 + 1] = static_cast<int16_t>(i + 1);
        c.Possessore = static_cast<int16_t>(posto);
    }
}

EsitoMano Esito(CategoriaMano categoria, int rango) {
    EsitoMano e;
    e.Categoria = categoria;
    e.Rango = rango;
    return e;
}

// Turns all five of the seat's cards face up. It sets t.Esito for the whole table, not per seat,
// so a later Mostra overwrites the result of an earlier one.
void Mostra(Tavolo& t, int posto, const EsitoMano& esito) {
    for (int p = 1; p <= 5; ++p)
        t.Carte[static_cast<size_t>(t.Mani[posto][p])].Stato = StatoFaccia;
    t.Esito = esito;
}

// The member order matters, because members are built in declaration order. vista and sorte must
// exist before t is built from them, and t before registro.
struct Tavola {
    VistaSenzaSchermo vista;
    Sorte sorte;
    Tavolo t{vista, sorte};
    RegistroMano registro{t};

    Tavola() {
        // Names are indexed by seat with slot 0 left empty. They are stored in lower case, while
        // the expected lines begin with a capital, so the log does the capitalising.
        t.Nome = {QString(), QStringLiteral("mario"), QStringLiteral("ornella"),
                  QStringLiteral("nives"), QStringLiteral("ruggero")};
        t.Mazziere = 2;
        Distribuisci(t);
    }

    // Prepares the table (when given) before each event, as the rules change it first.
    void Gioca(const Eventi& eventi, const Prepara& prima = {}) {
        for (const EventoGioco& e : eventi) {
            // The preparation runs before every event, not once per call. Any preparation given to
            // Gioca must therefore be harmless when it is repeated.
            if (prima)
                prima(t);
            registro.Evento(e);
        }
    }

    QStringList Testi() const {
        QStringList l;
        for (const RigaRegistro& r : registro.Righe())
            l << r.Testo;
        return l;
    }
};

} // namespace

// These declarations let QTest data columns hold the vector and the std::function types.
Q_DECLARE_METATYPE(Eventi)
Q_DECLARE_METATYPE(Prepara)

class TestRegistro : public QObject {
    Q_OBJECT
  private slots:
    // The Italian locale supplies the thousands dot that the rows expect, as in "1.250 €".
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
    void righe_data();
    void righe();
    void carteMaiMostrate();
    void maniSeparateENumerate();
    void cambioDellUmanoConLaQuartaCarta();
};

void TestRegistro::righe_data() {
    QTest::addColumn<Eventi>("eventi");
    QTest::addColumn<Prepara>("prima");
    QTest::addColumn<QStringList>("attese");

    const EventoGioco mano3{.Tipo = TipoEvento::ManoIniziata, .Numero = 3};
    const EventoGioco ultima = Ev(TipoEvento::UltimaPuntata);

    QTest::newRow("hand opens with its number")
        << Eventi{mano3} << Prepara{} << QStringList{"Mano 3"};
    // The second UltimaPuntata, worth 40, adds nothing. The event carries seat 0, yet the line
    // names Ornella, who sits in seat 2, the fixture's Mazziere.
    QTest::newRow("the ante, said once")
        << Eventi{mano3, ConImporto(ultima, 20), ConImporto(ultima, 40)} << Prepara{}
        << QStringList{"Mano 3", "Ornella chiede un invito di 20 €"};
    // Without a ManoIniziata first, the ante is not written at all.
    QTest::newRow("no ante line before a hand")
        << Eventi{ConImporto(ultima, 20)} << Prepara{} << QStringList{};
    QTest::newRow("blind and counter-blind")
        << Eventi{Fatto(3, CodiceAzione::Buio, 40), Fatto(4, CodiceAzione::Controbuio, 80)}
        << Prepara{}
        << QStringList{"Nives mette il buio di 40 €", "Ruggero mette il controbuio di 80 €"};
    QTest::newRow("opening with thousands") << Eventi{Fatto(2, CodiceAzione::Apro, 1250)}
                                            << Prepara{} << QStringList{"Ornella apre con 1.250 €"};
    QTest::newRow("passes, before and after the bet")
        << Eventi{Fatto(3, CodiceAzione::Passo), Fatto(1, CodiceAzione::PassoDopoLaScommessa)}
        << Prepara{} << QStringList{"Nives passa", "Mario passa"};
    QTest::newRow("raises") << Eventi{Fatto(4, CodiceAzione::RilancioInApertura, 80),
                                      Fatto(2, CodiceAzione::Rilancio, 120),
                                      Fatto(3, CodiceAzione::RilancioLaScommessa, 200)}
                            << Prepara{}
                            << QStringList{"Ruggero rilancia a 80 €", "Ornella rilancia a 120 €",
                                           "Nives rilancia la scommessa a 200 €"};
    // The article stays "i" whatever the amount, even before 80.
    QTest::newRow("calls") << Eventi{Fatto(1, CodiceAzione::AccettoInApertura, 40),
                                     Fatto(2, CodiceAzione::Accetto, 80),
                                     Fatto(3, CodiceAzione::AccettoLaScommessa, 100)}
                           << Prepara{}
                           << QStringList{"Mario accetta i 40 €", "Ornella accetta i 80 €",
                                          "Nives accetta i 100 €"};
    QTest::newRow("fold, stand pat, bet, check")
        << Eventi{Fatto(4, CodiceAzione::Rinuncio), Fatto(2, CodiceAzione::Servito),
                  Fatto(3, CodiceAzione::Scommetto, 60), Fatto(1, CodiceAzione::Parola)}
        << Prepara{}
        << QStringList{"Ruggero rinuncia", "Ornella servito", "Nives scommette 60 €",
                       "Mario dice parola"};
    // The Parla events leave no line. Each Cambio line takes its count from what that same seat
    // said before it, 2 for seat 4 and 1 for seat 3.
    QTest::newRow("a computer's draw, by what it said")
        << Eventi{DiceCambio(4, 2), Fatto(4, CodiceAzione::Cambio), DiceCambio(3, 1),
                  Fatto(3, CodiceAzione::Cambio)}
        << Prepara{} << QStringList{"Ruggero cambia due carte", "Nives cambia una carta"};
    // For the human seat, the count comes from the Quante of CarteCambiate rather than from a
    // spoken announcement.
    QTest::newRow("the human's draw of three")
        << Eventi{ConImporto(Ev(TipoEvento::CarteCambiate, 1), 0, 3),
                  Fatto(1, CodiceAzione::Cambio)}
        << Prepara{} << QStringList{"Mario cambia tre carte"};
    // The cards are listed in hand-slot order, and the hand is described from t.Esito, which the
    // preparation has just set.
    QTest::newRow("a shown hand, its words and cards")
        << Eventi{ConImporto(Ev(TipoEvento::ManoMostrata, 2), 500)}
        << Prepara{[](Tavolo& t) { Mostra(t, 2, Esito(CategoriaDoppiaCoppia, 7)); }}
        << QStringList{"Ornella mostra una doppia coppia di re: K♠ K♥ 9♦ 9♣ 7♠"};
    QTest::newRow("the winner of a showdown, with the hand it showed")
        << Eventi{ConImporto(Ev(TipoEvento::ManoMostrata, 3), 500), Ev(TipoEvento::ManoScartata, 2),
                  ConImporto(Ev(TipoEvento::PiattoVinto, 3), 160)}
        << Prepara{[](Tavolo& t) {
               // Card 6 is the first card of seat 3. The hand is therefore turned only before the
               // first of the three events and left as it is for the others.
               if (t.Carte[6].Stato != StatoFaccia)
                   Mostra(t, 3, Esito(CategoriaCoppia, 8));
           }}
        << QStringList{"Nives mostra una coppia di assi: A♥ A♦ 10♣ 8♠ 7♥",
                       "Ornella non mostra le carte", "Nives vince 160 € con una coppia di assi"};
    QTest::newRow("a pot won when everyone else folded says no hand")
        << Eventi{Fatto(3, CodiceAzione::Rinuncio), ConImporto(Ev(TipoEvento::PiattoVinto, 2), 90)}
        << Prepara{[](Tavolo& t) { t.Esito = Esito(CategoriaFull, 5); }}
        << QStringList{"Nives rinuncia", "Ornella vince 90 €"};
    // Quante carries the number of ways the pot is split, here 2.
    QTest::newRow("a split pot") << Eventi{ConImporto(Ev(TipoEvento::PiattoDiviso), 300, 2)}
                                 << Prepara{} << QStringList{"Il piatto di 300 € è diviso in 2"};
    QTest::newRow("a carried pot")
        << Eventi{ConImporto(Ev(TipoEvento::PiattoRiportato), 120)} << Prepara{}
        << QStringList{"Il piatto di 120 € passa alla mano successiva"};
    QTest::newRow("a seat leaving") << Eventi{Ev(TipoEvento::PostoLasciato, 4)} << Prepara{}
                                    << QStringList{"Ruggero lascia il tavolo"};
    QTest::newRow("events no player reads leave no line")
        << Eventi{Ev(TipoEvento::CartaDistribuita, 2), Ev(TipoEvento::Turno, 3),
                  Ev(TipoEvento::CarteDaCambiare, 4),
                  ConImporto(Ev(TipoEvento::SoldiCambiati, 2), 5),
                  ConImporto(Ev(TipoEvento::PiattoCambiato), 40)}
        << Prepara{} << QStringList{};
}

void TestRegistro::righe() {
    QFETCH(Eventi, eventi);
    QFETCH(Prepara, prima);
    QFETCH(QStringList, attese);
    // A new fixture per row keeps one row's events from reaching the next.
    Tavola tavola;
    tavola.Gioca(eventi, prima);
    QCOMPARE(tavola.Testi(), attese);
}

// A beaten hand thrown away, and a hand won with no showdown: however many cards the log
// may write, none of a hand that stayed face down.
void TestRegistro::carteMaiMostrate() {
    Tavola tavola;
    // A poker is recorded, yet no hand is ever turned face up, so neither the category nor any
    // card may reach the text.
    tavola.t.Esito = Esito(CategoriaPoker, 1);
    tavola.Gioca({{.Tipo = TipoEvento::ManoIniziata, .Numero = 1},
                  Fatto(2, CodiceAzione::Apro, 40),
                  Fatto(3, CodiceAzione::Accetto, 40),
                  Fatto(2, CodiceAzione::Servito),
                  Fatto(3, CodiceAzione::Servito),
                  Ev(TipoEvento::ManoScartata, 3),
                  ConImporto(Ev(TipoEvento::PiattoVinto, 2), 80)});
    const QString tutto = tavola.Testi().join(QLatin1Char('\n'));
    // The two hands between them use all four suits. Checking every card's suit therefore rejects
    // any suit symbol at all in the log.
    for (int i = 1; i <= 10; ++i) {
        const Carta& c = tavola.t.Carte[static_cast<size_t>(i)];
        // Seme runs 1..4 and indexes this list directly; entry 0 is never used.
        const QString seme = QStringList{"", "♥", "♦", "♣", "♠"}[c.Seme];
        QVERIFY2(!tutto.contains(seme), qPrintable(tutto));
    }
    QVERIFY2(!tutto.contains(QStringLiteral("poker")), qPrintable(tutto));
    QVERIFY(tutto.contains(QStringLiteral("Nives non mostra le carte")));
}

// Each hand opens with its number; the state of one hand (a draw said, a hand shown) does
// not carry into the next.
void TestRegistro::maniSeparateENumerate() {
    Tavola tavola;
    std::vector<RigaRegistro> scritte;
    // The callback records each line as it is written. The size check further down shows that
    // every stored row was also handed out.
    tavola.registro.NuovaRiga = [&](const RigaRegistro& r) { scritte.push_back(r); };
    tavola.Gioca({{.Tipo = TipoEvento::ManoIniziata, .Numero = 1},
                  DiceCambio(4, 3),
                  ConImporto(Ev(TipoEvento::ManoMostrata, 2), 1)},
                 [](Tavolo& t) { Mostra(t, 2, Esito(CategoriaTris, 2)); });
    tavola.Gioca({{.Tipo = TipoEvento::ManoIniziata, .Numero = 2},
                  ConImporto(Ev(TipoEvento::UltimaPuntata), 10),
                  Fatto(4, CodiceAzione::Cambio),
                  ConImporto(Ev(TipoEvento::PiattoVinto, 2), 50)});
    const auto& righe = tavola.registro.Righe();
    QCOMPARE(righe.size(), scritte.size());
    QStringList intestazioni;
    for (const RigaRegistro& r : righe) {
        if (r.Intestazione)
            intestazioni << r.Testo;
    }
    QCOMPARE(intestazioni, (QStringList{"Mano 1", "Mano 2"}));
    // Each row is tagged with the number of the hand it belongs to.
    QCOMPARE(righe.front().Mano, 1);
    QCOMPARE(righe.back().Mano, 2);
    // Hand 1 wrote two lines, "Mano 1" and the shown hand, since the Parla event writes none, so
    // mid(2) starts at "Mano 2". Seat 4's draw of three from hand 1 is not carried over, which
    // leaves "cambia carte" with no count.
    QCOMPARE(tavola.Testi().mid(2), (QStringList{"Mano 2", "Ornella chiede un invito di 10 €",
                                                 "Ruggero cambia carte", "Ornella vince 50 €"}));
}

// Four marked cards: three are replaced in the first pass, the fourth waits with its back
// still selected, and the line counts both.
void TestRegistro::cambioDellUmanoConLaQuartaCarta() {
    Tavola tavola;
    Tavolo& t = tavola.t;
    // Gives seat 1 cards 11..15. Only slot 5, card 15, is left face down and still selected.
    for (int p = 1; p <= 5; ++p) {
        const auto n = static_cast<int16_t>(10 + p);
        t.Mani[1][p] = n;
        t.Carte[static_cast<size_t>(n)].Stato = p == 5 ? StatoDorsoSelezionato : StatoDorso;
    }
    tavola.Gioca(
        {ConImporto(Ev(TipoEvento::CarteCambiate, 1), 0, 3), Fatto(1, CodiceAzione::Cambio)});
    QCOMPARE(tavola.Testi(), QStringList{"Mario cambia quattro carte"});
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestRegistro)
#include "test_registro.moc"
