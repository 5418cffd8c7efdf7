// The human's actions: the amount dialogues, every refusal, the blind chain, the fold and
// the marked-card checks of the draw.

#include "CarteDiProva.h"
#include "TavoloDiProva.h"
#include "game/Azioni.h"

#include <QLocale>
#include <QtTest>
#include <functional>

using Preparazione = std::function<void(TavoloDiProva&)>;
// QFETCH can only carry registered types, so this lets a setup lambda travel in a data column.
Q_DECLARE_METATYPE(Preparazione)

namespace {

// "3 [100] text" for an amount request with what it proposed, "2 text" for the others.
QStringList Dialogo(const VistaScriptata& v) {
    // Modo is printed as its number, so a notice appears as "2 …". For amount requests Prefisso is
    // the proposed entry, which may be text the player typed, as in "3 [abc] …".
    QStringList righe;
    for (const auto& m : v.Messaggi) {
        righe << (m.Modo == MessaggioImporto ? QStringLiteral("3 [%1] %2").arg(m.Prefisso, m.Testo)
                                             : QStringLiteral("%1 %2").arg(m.Modo).arg(m.Testo));
    }
    return righe;
}

// SoloRisposteScritte is set before the answers are queued in order. The amount tests then check
// that the queue is empty, so every answer listed must be taken by a prompt.
void Rispondi(VistaScriptata& v, const QStringList& risposte) {
    v.SoloRisposteScritte = true;
    for (const auto& r : risposte)
        v.Risposte.push_back(r);
}

// What a refused action must leave as it found it.
struct Istantanea {
    // Indexed 0 to 4 to mirror the Posti entries copied in the constructor.
    int32_t Soldi[5];
    int32_t Puntata[5];
    bool InGioco[5];
    int32_t Piatto, Corrente;
    int16_t Apertore, UltimoBuio;
    bool Aperto, BuioGiocato, ControbuioAmmesso, ToolVisibile;

    // Copies every field the refusal tests require to stay put: per-seat money, bet and in-game
    // flag, plus the pot, current bet, opener, last blind seat and four flags.
    explicit Istantanea(const Tavolo& t)
        : Piatto(t.Piatto), Corrente(t.PuntataCorrente), Apertore(t.Apertore),
          UltimoBuio(t.UltimoBuio), Aperto(t.Aperto), BuioGiocato(t.BuioGiocato),
          ControbuioAmmesso(t.ControbuioAmmesso), ToolVisibile(t.ToolVisibile) {
        for (int s = 0; s <= 4; ++s) {
            Soldi[s] = t.Posti[s].Soldi;
            Puntata[s] = t.Posti[s].Puntata;
            InGioco[s] = t.Posti[s].InGioco;
        }
    }
    // Compares field by field. QVERIFY is used on the result because QCOMPARE could not print this
    // type.
    bool operator==(const Istantanea& o) const {
        for (int s = 0; s <= 4; ++s) {
            if (Soldi[s] != o.Soldi[s] || Puntata[s] != o.Puntata[s] || InGioco[s] != o.InGioco[s])
                return false;
        }
        return Piatto == o.Piatto && Corrente == o.Corrente && Apertore == o.Apertore &&
               UltimoBuio == o.UltimoBuio && Aperto == o.Aperto && BuioGiocato == o.BuioGiocato &&
               ControbuioAmmesso == o.ControbuioAmmesso && ToolVisibile == o.ToolVisibile;
    }
};

// Hand positions are 1-based, so positions 1 to quante of seat 1 are marked face up; quante 0
// marks nothing.
void Segna(Tavolo& t, int quante) {
    for (int p = 1; p <= quante; ++p)
        t.Carte[t.Mani[1][p]].Stato = StatoFacciaSelezionata;
}

// A hand with three aces, used wherever seat 1 needs a hand that passes the opening score.
const QString TreAssi = QStringLiteral("Ac Aq Af 7p 9c");

} // namespace

class TestAzioni : public QObject {
    Q_OBJECT
  private slots:
    // Amounts are expected with Italian grouping, so QLocale().toString(1000) gives "1.000" in the
    // texts.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

    // Code 4: the failed check becomes the next prompt and proposes the figure exceeded.
    void aperturaUmana_data() {
        QTest::addColumn<int>("piatto");
        QTest::addColumn<int>("soldi");
        QTest::addColumn<QStringList>("risposte");
        QTest::addColumn<QStringList>("dialogo");
        QTest::addColumn<int>("apertura");
        // The first prompt always proposes 0.
        const QString chiede = "3 [0] Mario, inserisci la tua puntata di apertura.";
        // Pot 200 and money 150. The entry 300 is over the pot, so the next prompt proposes 200.
        // Then 180 is over the money, so it proposes 150. Finally 150 is taken, leaving money 0
        // and pot 350.
        QTest::newRow("piatto poi soldi")
            << 200 << 150 << QStringList{"300", "180", "150"}
            << QStringList{chiede,
                           "3 [200] L'apertura non può superare la somma nel piatto (200 €).",
                           "3 [150] Non hai abbastanza soldi. Inserisci una puntata di "
                           "apertura valida."}
            << 150;
        // 1500 is over the 1000 limit. The notice groups the limit as "1.000", the proposal is
        // 1000, and 1000 itself is accepted.
        QTest::newRow("limite formattato")
            << 3000 << 5000 << QStringList{"1500", "1000"}
            << QStringList{chiede,
                           "3 [1000] L'apertura non può superare il limite massimo di 1.000 €."}
            << 1000;
        // 5000 breaks the pot, the money and the limit, yet only the limit prompt appears, so the
        // limit is checked first.
        QTest::newRow("solo il primo controllo fallito")
            << 200 << 150 << QStringList{"5000", "100"}
            << QStringList{chiede,
                           "3 [1000] L'apertura non può superare il limite massimo di 1.000 €."}
            << 100;
        // A 20-digit entry, beyond any 32-bit value, is treated as over the limit rather than as
        // unreadable text.
        QTest::newRow("fuori scala oltre il limite")
            << 3000 << 5000 << QStringList{"99999999999999999999", "20"}
            << QStringList{chiede,
                           "3 [1000] L'apertura non può superare il limite massimo di 1.000 €."}
            << 20;
        // Nothing valid typed: the same prompt again, proposing what was typed.
        QTest::newRow("zero e testo chiedono ancora")
            << 200 << 150 << QStringList{"0", "abc", "50"}
            << QStringList{chiede, "3 [0] Mario, inserisci la tua puntata di apertura.",
                           "3 [abc] Mario, inserisci la tua puntata di apertura."}
            << 50;
        // The typed "1.000" is read as 1 and accepted at the first prompt.
        QTest::newRow("1.000 vale uno")
            << 200 << 150 << QStringList{"1.000"} << QStringList{chiede} << 1;
        // An opening equal to the whole pot is allowed.
        QTest::newRow("tutto il piatto")
            << 200 << 5000 << QStringList{"200"} << QStringList{chiede} << 200;
    }
    void aperturaUmana() {
        QFETCH(int, piatto);
        QFETCH(int, soldi);
        QFETCH(QStringList, risposte);
        QFETCH(QStringList, dialogo);
        QFETCH(int, apertura);
        TavoloDiProva p;
        ManoDiProva(p.t, 1, TreAssi);
        p.t.Fase = FaseApertura;
        p.t.Piatto = piatto;
        p.t.Posti[1].Soldi = soldi;
        p.Turno(1);
        Rispondi(p.v, risposte);

        // Code 4 is the opening action. Afterwards the money moves from seat 1 to the pot, the
        // opening becomes seat 1's bet and the current bet, seat 1 is the opener, and the tool is
        // hidden.
        EseguiAzione(p.t, 4);

        QCOMPARE(Dialogo(p.v), dialogo);
        QVERIFY(p.v.Risposte.empty());
        QCOMPARE(p.t.Posti[1].Soldi, soldi - apertura);
        QCOMPARE(p.t.Piatto, piatto + apertura);
        QCOMPARE(p.t.Posti[1].Puntata, apertura);
        QCOMPARE(p.t.PuntataCorrente, apertura);
        // TestoUltima wraps the amount in spaces with locale grouping.
        QCOMPARE(p.v.TestoUltima, QStringLiteral(" € %1 ").arg(QLocale().toString(apertura)));
        QVERIFY(p.t.Aperto);
        QCOMPARE(int(p.t.Apertore), 1);
        QVERIFY(!p.t.ToolVisibile);
    }

    // Codes 7, 10 and 17: the current bet is proposed every time; an entry equal to it is an
    // accept for 10 and 17 and asked again for 7.
    void rilancioUmano_data() {
        QTest::addColumn<int>("codice");
        QTest::addColumn<int>("corrente");
        QTest::addColumn<int>("puntata");
        QTest::addColumn<int>("soldi");
        QTest::addColumn<QStringList>("risposte");
        QTest::addColumn<QStringList>("dialogo");
        QTest::addColumn<int>("nuovaCorrente");
        QTest::addColumn<int>("apertore");
        // Every raise prompt proposes the current bet, 100, even after a notice.
        const QString chiede100 = "3 [100] Mario, inserisci il tuo rilancio.";
        const QString limite = "2 Non puoi superare il limite massimo stabilito di € 1.000.";
        QTest::newRow("10 uguale accetta")
            << 10 << 100 << 0 << 5000 << QStringList{"100"} << QStringList{chiede100} << 100 << 3;
        QTest::newRow("17 uguale accetta")
            << 17 << 100 << 0 << 5000 << QStringList{"100"} << QStringList{chiede100} << 100 << 3;
        // For code 7 an entry equal to the current bet is not a raise, so the same prompt repeats
        // and 150 is then accepted.
        QTest::newRow("7 uguale chiede ancora")
            << 7 << 100 << 0 << 5000 << QStringList{"100", "150"}
            << QStringList{chiede100, chiede100} << 150 << 3;
        // An entry below the current bet repeats the prompt with no notice.
        QTest::newRow("10 sotto chiede ancora")
            << 10 << 100 << 0 << 5000 << QStringList{"50", "120"}
            << QStringList{chiede100, chiede100} << 120 << 3;
        // Unlike the opening, the prompt after the limit notice still proposes 100 and not 1000.
        QTest::newRow("7 oltre il limite") << 7 << 100 << 0 << 5000 << QStringList{"1500", "200"}
                                           << QStringList{chiede100, limite, chiede100} << 200 << 3;
        QTest::newRow("10 oltre il limite")
            << 10 << 100 << 0 << 5000 << QStringList{"1001", "1000"}
            << QStringList{chiede100, limite, chiede100} << 1000 << 3;
        // The huge entry counts as over the limit. A raise above the current bet with code 17 then
        // makes seat 1 the opener.
        QTest::newRow("17 fuori scala")
            << 17 << 100 << 0 << 5000 << QStringList{"99999999999999", "300"}
            << QStringList{chiede100, limite, chiede100} << 300 << 1;
        // Codes 7 and 10 word the money notice differently.
        QTest::newRow("7 soldi insufficienti")
            << 7 << 100 << 0 << 150 << QStringList{"200", "150"}
            << QStringList{chiede100, "2 Non hai abbastanza soldi per questo rilancio.", chiede100}
            << 150 << 3;
        QTest::newRow("10 soldi insufficienti")
            << 10 << 100 << 0 << 150 << QStringList{"200", "150"}
            << QStringList{chiede100, "2 Non hai abbastanza soldi per scommettere questa somma.",
                           chiede100}
            << 150 << 3;
        // A real raise with code 17 moves the opener from 3 to 1, while codes 7 and 10 leave it at
        // 3.
        QTest::newRow("17 rilancio vero fa apertore")
            << 17 << 100 << 0 << 5000 << QStringList{"300"} << QStringList{chiede100} << 300 << 1;
        // The proposal is the current bet, 200, not the 100 still owed. Seat 1 has already bet
        // 100, so 350 costs 250: money 4750, pot 1250.
        QTest::newRow("17 con una puntata gia' fatta")
            << 17 << 200 << 100 << 5000 << QStringList{"350"}
            << QStringList{"3 [200] Mario, inserisci il tuo rilancio."} << 350 << 1;
    }
    void rilancioUmano() {
        QFETCH(int, codice);
        QFETCH(int, corrente);
        QFETCH(int, puntata);
        QFETCH(int, soldi);
        QFETCH(QStringList, risposte);
        QFETCH(QStringList, dialogo);
        QFETCH(int, nuovaCorrente);
        QFETCH(int, apertore);
        TavoloDiProva p;
        ManoDiProva(p.t, 1, TreAssi);
        // Code 7 runs in the opening phase, 10 in acceptance, and anything else (17 here) in
        // betting.
        p.t.Fase = codice == 7 ? FaseApertura : codice == 10 ? FaseAccettazione : FaseScommesse;
        p.t.Aperto = true;
        p.t.Apertore = 3;
        p.t.Piatto = 1000;
        p.t.PuntataCorrente = corrente;
        p.t.Posti[1].Puntata = puntata;
        p.t.Posti[1].Soldi = soldi;
        p.Turno(1);
        Rispondi(p.v, risposte);

        EseguiAzione(p.t, codice);

        QCOMPARE(Dialogo(p.v), dialogo);
        QVERIFY(p.v.Risposte.empty());
        QCOMPARE(p.t.PuntataCorrente, nuovaCorrente);
        QCOMPARE(p.t.Posti[1].Puntata, nuovaCorrente);
        // Only the gap between the new bet and what the seat had already put in leaves the money
        // and reaches the pot.
        QCOMPARE(p.t.Posti[1].Soldi, soldi - (nuovaCorrente - puntata));
        QCOMPARE(p.t.Piatto, 1000 + nuovaCorrente - puntata);
        QCOMPARE(int(p.t.Apertore), apertore);
        QCOMPARE(p.v.TestoUltima, QStringLiteral(" € %1 ").arg(QLocale().toString(nuovaCorrente)));
        QVERIFY(!p.t.ToolVisibile);
    }

    void scommessaUmana_data() {
        QTest::addColumn<int>("soldi");
        QTest::addColumn<QStringList>("risposte");
        QTest::addColumn<QStringList>("dialogo");
        QTest::addColumn<int>("scommessa");
        const QString chiede = "Mario, inserisci la tua scommessa.";
        // Money 300. 1500 gives the limit notice and a prompt proposing 1000. 400 gives the money
        // notice and a prompt proposing 300. 250 is accepted.
        QTest::newRow("limite, soldi, poi valida")
            << 300 << QStringList{"1500", "400", "250"}
            << QStringList{"3 [0] " + chiede,
                           "2 Non puoi superare il limite massimo stabilito di € 1.000.",
                           "3 [1000] " + chiede,
                           "2 Non hai abbastanza soldi per scommettere questa somma.",
                           "3 [300] " + chiede}
            << 250;
        // Zero just asks again, still proposing 0.
        QTest::newRow("zero chiede ancora senza avviso")
            << 300 << QStringList{"0", "20"} << QStringList{"3 [0] " + chiede, "3 [0] " + chiede}
            << 20;
        QTest::newRow("tutti i soldi")
            << 300 << QStringList{"300"} << QStringList{"3 [0] " + chiede} << 300;
    }
    void scommessaUmana() {
        QFETCH(int, soldi);
        QFETCH(QStringList, risposte);
        QFETCH(QStringList, dialogo);
        QFETCH(int, scommessa);
        TavoloDiProva p;
        p.t.Fase = FaseScommesse;
        p.t.Piatto = 800;
        p.t.Apertore = 3;
        p.t.Posti[1].Soldi = soldi;
        p.Turno(1);
        Rispondi(p.v, risposte);

        // Code 14 is the bet. The bet becomes the current bet and makes seat 1 the opener in place
        // of 3.
        EseguiAzione(p.t, 14);

        QCOMPARE(Dialogo(p.v), dialogo);
        QCOMPARE(p.t.Posti[1].Soldi, soldi - scommessa);
        QCOMPARE(p.t.Posti[1].Puntata, scommessa);
        QCOMPARE(p.t.Piatto, 800 + scommessa);
        QCOMPARE(p.t.PuntataCorrente, scommessa);
        QCOMPARE(int(p.t.Apertore), 1);
        QVERIFY(!p.t.ToolVisibile);
    }

    // A refusal is a notice; nothing else changes and the human's turn stays open.
    void rifiuti_data() {
        QTest::addColumn<int>("codice");
        QTest::addColumn<Preparazione>("prepara");
        QTest::addColumn<QString>("avviso");
        // In the blind chain the blind is twice the pot (400 gives 800), so 799 is one euro short.
        QTest::newRow("buio senza soldi") << 2 << Preparazione([](TavoloDiProva& p) {
            p.t.Piatto = 400;
            p.t.Posti[1].Soldi = 799;
        }) << "Non hai soldi a sufficienza per il buio.";
        // The counter-blind is twice the current bet (800 gives 1600), so 1599 is one short.
        QTest::newRow("controbuio senza soldi") << 3 << Preparazione([](TavoloDiProva& p) {
            p.t.PuntataCorrente = 800;
            p.t.Posti[1].Soldi = 1599;
        }) << "Non hai abbastanza soldi per il controbuio.";
        // Raising AperturaMinima to 240 makes this hand fail the score check.
        QTest::newRow("apertura, punteggio sotto il minimo")
            << 4 << Preparazione([](TavoloDiProva& p) {
                   ManoDiProva(p.t, 1, "Fc Fq 7f 9p Rc");
                   p.t.AperturaMinima = 240;
               })
            << "Non hai il punteggio minimo per l'apertura.";
        // A pair of tens fails with AperturaMinima left as the table sets it.
        QTest::newRow("apertura, coppia di dieci al minimo 200")
            << 4 << Preparazione([](TavoloDiProva& p) { ManoDiProva(p.t, 1, "10c 10q 7f 9p Ac"); })
            << "Non hai il punteggio minimo per l'apertura.";
        // With both the score and the money short, the score notice wins, so the score is checked
        // first.
        QTest::newRow("apertura, punteggio prima dei soldi")
            << 4 << Preparazione([](TavoloDiProva& p) {
                   ManoDiProva(p.t, 1, "10c 10q 7f 9p Ac");
                   p.t.Posti[1].Soldi = 0;
               })
            << "Non hai il punteggio minimo per l'apertura.";
        // Three aces pass the score, so the zero money gives the money notice.
        QTest::newRow("apertura senza soldi") << 4 << Preparazione([](TavoloDiProva& p) {
            ManoDiProva(p.t, 1, TreAssi);
            p.t.Posti[1].Soldi = 0;
        }) << "Non hai abbastanza soldi per l'apertura.";
        // Each raise code is run twice. With money exactly equal to the 200 owed (300 - 100), the
        // raise is still refused, so it needs more than the difference. With the bet at the limit
        // and money 1000, the money notice comes before the limit one.
        for (int codice : {7, 10, 17}) {
            QTest::addRow("%d, soldi pari alla differenza", codice)
                << codice << Preparazione([](TavoloDiProva& p) {
                       p.t.PuntataCorrente = 300;
                       p.t.Posti[1].Puntata = 100;
                       p.t.Posti[1].Soldi = 200;
                   })
                << "Non hai abbastanza soldi per rilanciare.";
            QTest::addRow("%d, soldi prima del limite", codice)
                << codice << Preparazione([](TavoloDiProva& p) {
                       p.t.PuntataCorrente = 1000;
                       p.t.Posti[1].Soldi = 1000;
                   })
                << "Non hai abbastanza soldi per rilanciare.";
        }
        // The current bet sits at the 1000 limit with seat 1's starting money. The wording differs
        // between code 7 and codes 10 and 17.
        const Preparazione alLimite = [](TavoloDiProva& p) { p.t.PuntataCorrente = 1000; };
        QTest::newRow("7 al limite")
            << 7 << alLimite << "Il limite sulla puntata massima non consente ulteriori rilanci.";
        QTest::newRow("10 al limite")
            << 10 << alLimite
            << "Il valore dell'attuale rilancio è già pari alla massima puntata ammessa.";
        QTest::newRow("17 al limite")
            << 17 << alLimite
            << "Il valore dell'attuale rilancio è già pari alla massima puntata ammessa.";
        QTest::newRow("scommessa senza soldi")
            << 14 << Preparazione([](TavoloDiProva& p) { p.t.Posti[1].Soldi = 0; })
            << "Non hai abbastanza soldi per fare una scommessa.";
        // Negative money is refused like zero.
        QTest::newRow("scommessa con soldi negativi")
            << 14 << Preparazione([](TavoloDiProva& p) { p.t.Posti[1].Soldi = -40; })
            << "Non hai abbastanza soldi per fare una scommessa.";
    }
    void rifiuti() {
        QFETCH(int, codice);
        QFETCH(Preparazione, prepara);
        QFETCH(QString, avviso);
        TavoloDiProva p;
        ManoDiProva(p.t, 1, TreAssi);
        p.t.Piatto = 600;
        // Codes 7 and up (raises and the bet) assume an opened pot; the blind and opening codes 2
        // to 4 assume a closed one.
        p.t.Aperto = codice >= 7;
        p.t.Apertore = 3;
        // prepara runs after the defaults so a row can override them. The snapshot is taken after
        // Turno, so only the action's own effects are compared.
        prepara(p);
        p.Turno(1);
        const Istantanea prima(p.t);

        EseguiAzione(p.t, codice);

        // A refusal is exactly one message, in mode 2.
        QCOMPARE(Dialogo(p.v), QStringList{"2 " + avviso});
        QVERIFY(Istantanea(p.t) == prima);
        // The tool stays visible, so the human can still act.
        QVERIFY(p.t.ToolVisibile);
    }

    // Actions that silently keep the turn open: nothing shown, nothing changed.
    void nullaDiFatto_data() {
        QTest::addColumn<int>("codice");
        QTest::addColumn<int>("marcate");
        // A draw with no cards marked or with all five marked does nothing. "Servito" (code 13)
        // does nothing while any card is marked. Codes 0, 19 and -4 fall outside the actions and
        // are ignored.
        QTest::newRow("cambio senza carte marcate") << 12 << 0;
        QTest::newRow("cambio con cinque marcate") << 12 << 5;
        QTest::newRow("servito con due marcate") << 13 << 2;
        QTest::newRow("servito con una marcata") << 13 << 1;
        QTest::newRow("codice 0") << 0 << 0;
        QTest::newRow("codice 19") << 19 << 0;
        QTest::newRow("codice negativo") << -4 << 0;
    }
    void nullaDiFatto() {
        QFETCH(int, codice);
        QFETCH(int, marcate);
        TavoloDiProva p;
        ManoDiProva(p.t, 1, TreAssi);
        CompletaMazzo(p.t);
        p.t.Fase = FaseCambio;
        p.t.Piatto = 600;
        Segna(p.t, marcate);
        p.Turno(1);
        const Istantanea prima(p.t);
        // The hand text is kept so a silent change of cards would also be caught.
        const QString mano = TestoMano(p.t, 1);

        EseguiAzione(p.t, codice);

        QVERIFY(p.v.Messaggi.empty());
        QVERIFY(Istantanea(p.t) == prima);
        QCOMPARE(TestoMano(p.t, 1), mano);
        QVERIFY(p.t.ToolVisibile);
    }

    void selezioneValida_data() {
        QTest::addColumn<int>("marcate");
        QTest::addColumn<bool>("valida");
        QTest::newRow("nessuna") << 0 << false;
        // Only one to four marked cards form a valid draw.
        for (int n = 1; n <= 4; ++n)
            QTest::addRow("%d", n) << n << true;
        QTest::newRow("tutte") << 5 << false;
    }
    void selezioneValida() {
        QFETCH(int, marcate);
        QFETCH(bool, valida);
        TavoloDiProva p;
        ManoDiProva(p.t, 1, TreAssi);
        Segna(p.t, marcate);
        QCOMPARE(SelezioneValida(p.t), valida);
        // A card face down and marked counts as well.
        if (marcate > 0) {
            // Turning the first marked card face down but still marked keeps the result.
            p.t.Carte[p.t.Mani[1][1]].Stato = StatoDorsoSelezionato;
            QCOMPARE(SelezioneValida(p.t), valida);
        }
    }

    void cambioEServitoUmani() {
        TavoloDiProva p;
        ManoDiProva(p.t, 1, TreAssi);
        CompletaMazzo(p.t);
        p.t.Fase = FaseCambio;
        Segna(p.t, 2);
        p.Turno(1);
        // Code 12 with the first two cards marked ends the turn and replaces exactly those
        // positions.
        EseguiAzione(p.t, 12);
        QVERIFY(!p.t.ToolVisibile);
        // The two marked cards went, the three aces' companions stayed.
        QCOMPARE(TestoMano(p.t, 1).split(' ').mid(2), QStringList({"Af", "7p", "9c"}));
        QVERIFY(TestoMano(p.t, 1).split(' ').mid(0, 2) != QStringList({"Ac", "Aq"}));

        // A fresh table with nothing marked: code 13 keeps the hand, ends the turn and makes no
        // pauses.
        TavoloDiProva q;
        ManoDiProva(q.t, 1, TreAssi);
        q.t.Fase = FaseCambio;
        q.Turno(1);
        EseguiAzione(q.t, 13);
        QVERIFY(!q.t.ToolVisibile);
        QCOMPARE(TestoMano(q.t, 1), TreAssi);
        QVERIFY(q.v.Attese.empty());
    }

    // Pot 400 from four antes of 100: blind 800, counter-blind 1600, then 3200 for the human.
    void catenaDeiBui() {
        TavoloDiProva p;
        p.t.Fase = FaseBuio;
        p.t.Piatto = 400;
        p.t.PrimoDiMano = 3;
        QList<int> bollaDuranteAttesa;
        // Each pause records the seat whose bubble is up, proving the speech stays shown during
        // the pause.
        p.v.DopoAttesa = [&](int) { bollaDuranteAttesa << p.t.FumettoPosto; };

        p.Turno(3);
        EseguiAzione(p.t, 2);
        QCOMPARE(p.t.PuntataCorrente, 800);
        // Seat 3 starts from 5000 and pays the 800 blind. That blind opens the pot and allows a
        // counter-blind.
        QCOMPARE(p.t.Posti[3].Soldi, 4200);
        QCOMPARE(p.t.Posti[3].Puntata, 800);
        QCOMPARE(p.t.Piatto, 1200);
        QVERIFY(p.t.BuioGiocato && p.t.ControbuioAmmesso && p.t.Aperto);
        QCOMPARE(int(p.t.UltimoBuio), 3);
        QCOMPARE(p.v.TestoUltima, QStringLiteral(" € 800 "));

        p.Turno(4);
        EseguiAzione(p.t, 3);
        QCOMPARE(p.t.PuntataCorrente, 1600);
        QCOMPARE(p.t.Posti[4].Soldi, 3400);
        QCOMPARE(p.t.Piatto, 2800);
        QCOMPARE(int(p.t.UltimoBuio), 4);
        QCOMPARE(p.v.TestoUltima, QStringLiteral(" € 1.600 "));
        // The blind texts keep their numbers plain even where amounts are grouped.
        QCOMPARE(p.v.Fumetti, QStringList({"Buio (800 €)", "Controbuio (1600 €)"}));
        // Each computer blind or counter-blind pauses 1500 ms.
        QCOMPARE(p.v.Attese, std::vector<int>({1500, 1500}));
        QCOMPARE(bollaDuranteAttesa, QList<int>({3, 4}));

        // The human needs 3200, twice the current 1600, and has one euro less.
        p.t.Posti[1].Soldi = 3199;
        p.Turno(1);
        EseguiAzione(p.t, 3);
        QCOMPARE(p.v.TestiMessaggi(), QStringList{"Non hai abbastanza soldi per il controbuio."});
        QCOMPARE(p.t.PuntataCorrente, 1600);
        QCOMPARE(p.t.Posti[1].Soldi, 3199);
        QVERIFY(p.t.ToolVisibile);

        // With exactly 3200 the same action now succeeds: money 0, pot 2800 + 3200 = 6000, and no
        // new message beyond the earlier refusal.
        AggiornaSoldi(p.t, 1, 3200);
        EseguiAzione(p.t, 3);
        QCOMPARE(p.t.PuntataCorrente, 3200);
        QCOMPARE(p.t.Posti[1].Soldi, 0);
        QCOMPARE(p.t.Piatto, 6000);
        QCOMPARE(int(p.t.UltimoBuio), 1);
        QVERIFY(!p.t.ToolVisibile);
        QCOMPARE(int(p.v.Messaggi.size()), 1);

        // Seat 2 stops the chain and will lead the opening round.
        p.Turno(2);
        // Code 1 costs nothing. It records the seat as opener and closes the counter-blind chain.
        EseguiAzione(p.t, 1);
        QCOMPARE(int(p.t.Apertore), 2);
        QVERIFY(!p.t.ControbuioAmmesso);
        QCOMPARE(p.t.Piatto, 6000);
    }

    void buioUmanoConISoldiGiusti() {
        TavoloDiProva p;
        p.t.Fase = FaseBuio;
        p.t.Piatto = 400;
        p.t.Posti[1].Soldi = 800;
        p.Turno(1);
        // Money equal to the blind, 800, is enough, and the human's blind makes no message and no
        // pause.
        EseguiAzione(p.t, 2);
        QVERIFY(p.v.Messaggi.empty());
        QCOMPARE(p.t.Posti[1].Soldi, 0);
        QCOMPARE(p.t.Piatto, 1200);
        QCOMPARE(int(p.t.UltimoBuio), 1);
        QVERIFY(!p.t.ToolVisibile);
        // The human has no speech and no pause.
        QVERIFY(p.v.Attese.empty());
    }

    void vedoLeCarte_data() {
        QTest::addColumn<int>("turno");
        QTest::addColumn<int>("apertorePrima");
        QTest::addColumn<int>("apertoreDopo");
        QTest::addColumn<bool>("controbuioDopo");
        // PrimoDiMano is 2. Seat 2, first to speak, declining the blind leaves no opener and keeps
        // counter-blinds allowed. Seat 3, with no opener yet, becomes the opener and closes the
        // chain. Seat 4, after opener 3, changes nothing but keeps the chain closed.
        QTest::newRow("il primo rinuncia al buio") << 2 << 0 << 0 << true;
        QTest::newRow("il primo a fermare i controbui") << 3 << 0 << 3 << false;
        QTest::newRow("un altro dopo") << 4 << 3 << 3 << false;
    }
    void vedoLeCarte() {
        QFETCH(int, turno);
        QFETCH(int, apertorePrima);
        QFETCH(int, apertoreDopo);
        QFETCH(bool, controbuioDopo);
        TavoloDiProva p;
        p.t.Fase = FaseBuio;
        p.t.PrimoDiMano = 2;
        p.t.Apertore = static_cast<int16_t>(apertorePrima);
        p.t.ControbuioAmmesso = true;
        p.v.TestoFumetto = QStringLiteral("prima");
        p.Turno(turno);
        EseguiAzione(p.t, 1);
        QCOMPARE(int(p.t.Apertore), apertoreDopo);
        QCOMPARE(p.t.ControbuioAmmesso, controbuioDopo);
        // The bubble seat is reset to 0, while the bubble text is left untouched.
        QCOMPARE(int(p.t.FumettoPosto), 0);
        // No speech and no pause for "Vedo le carte".
        QCOMPARE(p.v.TestoFumetto, QStringLiteral("prima"));
        QVERIFY(p.v.Attese.empty());
    }

    void passo_data() {
        QTest::addColumn<bool>("aperto");
        QTest::newRow("pot chiuso: resta in gioco") << false;
        QTest::newRow("pot aperto: esce") << true;
    }
    void passo() {
        QFETCH(bool, aperto);
        TavoloDiProva p;
        ManoDiProva(p.t, 1, TreAssi);
        p.t.Fase = FaseApertura;
        p.t.Aperto = aperto;
        p.t.Piatto = 900;
        p.t.Posti[1].Puntata = 100;
        p.Turno(1);
        EseguiAzione(p.t, 5);
        // With the pot closed the seat stays in the hand; with it open it leaves and its hand is
        // erased. Either way its bet returns to 0 without refund.
        QCOMPARE(p.t.Posti[1].InGioco, !aperto);
        QCOMPARE(p.t.Posti[1].Puntata, 0);
        // What it put in stays in the pot.
        QCOMPARE(p.t.Piatto, 900);
        QCOMPARE(p.t.Posti[1].Soldi, 5000);
        QCOMPARE(p.v.Conta("CancellaMano 1"), aperto ? 1 : 0);
        QVERIFY(!p.t.ToolVisibile);
    }

    void esceDallaMano() {
        TavoloDiProva p;
        ManoDiProva(p.t, 3, "7c 8q 9f 10p Rc");
        p.t.Turno = 3;
        EsceDallaMano(p.t);

        QVERIFY(!p.t.Posti[3].InGioco);
        // Leaving plays 25 redraws of seat 3's hand, each followed by a 15 ms pause, and ends by
        // erasing the hand.
        QCOMPARE(p.v.Attese, std::vector<int>(25, 15));
        QCOMPARE(p.v.Conta("DisegnaMano 3"), 25);
        QCOMPARE(p.v.Registro.last(), QStringLiteral("CancellaMano 3"));
        // Cards 11 to 15, the ones ManoDiProva dealt to seat 3 here, lose their owner (-1) and
        // become undrawn.
        for (int n = 11; n <= 15; ++n) {
            // Gathered (the table's beat), then discarded.
            QCOMPARE(int(p.t.Carte[n].Possessore), -1);
            QCOMPARE(p.t.Carte[n].Stato, int32_t(StatoNonDisegnata));
        }
        for (int pos = 1; pos <= 5; ++pos)
            QCOMPARE(int(p.t.Mani[3][pos]), 0);
        // The emptied hand slots hold 0, and card 0 is expected undrawn too.
        QCOMPARE(p.t.Carte[0].Stato, int32_t(StatoNonDisegnata));
    }

    void accettoSenzaSoldiVaInNegativo() {
        TavoloDiProva p;
        p.t.Fase = FaseAccettazione;
        p.t.Piatto = 500;
        p.t.PuntataCorrente = 400;
        p.t.Posti[1].Soldi = 150;
        p.Turno(1);
        // Code 9 accepts a 400 bet with only 150. No message is shown, the money goes to -250
        // (shown as "€ -250"), and the full 400 reaches the pot, giving 900.
        EseguiAzione(p.t, 9);
        QVERIFY(p.v.Messaggi.empty());
        QCOMPARE(p.t.Posti[1].Soldi, -250);
        QCOMPARE(p.v.TestoSoldi[1], QStringLiteral("€ -250"));
        QCOMPARE(p.t.Piatto, 900);
        QCOMPARE(p.t.Posti[1].Puntata, 400);
        QVERIFY(!p.t.ToolVisibile);
    }
};

QTEST_GUILESS_MAIN(TestAzioni)
#include "test_azioni.moc"
