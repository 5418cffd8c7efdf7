// The computer players' betting decisions: one row per rule that can decide, with the hand,
// the table figures and the random numbers that make exactly that rule fire.
//
// Seat 2 decides, with Ruggero's character: ProbBuio 0.2, ProbForte 0.7, ProbRilancio 0.6,
// ProbBluff 0.1, ProbParola 0.5. A rule that is tried draws each chance of its conditions,
// whatever the other conditions say; a chance that picks an amount is drawn once its rule
// has decided. Every number listed must be drawn, and no other.

#include "CarteDiProva.h"
#include "CasualeForzato.h"
#include "TavoloDiProva.h"
#include "players/Decisioni.h"

#include <QLocale>
#include <QtTest>

namespace {

// Each hand is five space-separated cards that ManoDiProva deals to seat 2 before the decision;
// the names below are the scores the rows rely on, and several sit just on either side of a
// threshold.
const QString Scala = QStringLiteral("7c 8q 9f 10p Fc");
const QString TreAssi = QStringLiteral("Ac Aq Af 7p 9c");
// Three jacks is the lowest hand the rows treat as strong without chance: after a blind it accepts
// with only twice the bet in pocket, where three tens (next line) pass.
const QString TreFanti = QStringLiteral("Fc Fq Ff 7p 9c"); // 3580 exactly
const QString TreDieci = QStringLiteral("10c 10q 10f 7p 9c");
const QString DoppiaAlta = QStringLiteral("Rc Rq 7f 7p 9c");  // above 1900
// Against DoppiaAlta this is the pair of pairs that the last blind never raises with ("ultimo
// buio, doppia bassa").
const QString DoppiaBassa = QStringLiteral("9c 9q 8f 8p Rc"); // below 1900
const QString Donne = QStringLiteral("Dc Dq 7f 9p Rc");
const QString Fanti = QStringLiteral("Fc Fq 7f 9p Rc");
// Below 200 the seat checks after the draw and gives up against a bet ("parola sotto 200", "sotto
// 200 passa").
const QString Dieci = QStringLiteral("10c 10q 7f 9p Rc");   // below 200
// The only hand the bluff rows use: when no rule holds it, it passes or folds.
const QString Niente = QStringLiteral("7c 9q 10f Dp Ac");   // no pair, no draw
const QString Progetto = QStringLiteral("7c 8q 9f 10p Rc"); // four to a straight
// Exactly on the thresholds: the lowest straight topped by the ten of spades, three sevens.
const QString ManoScalaMinima = QStringLiteral("Ac 7q 8f 9c 10p"); // 3656
// Three sevens still count as a three of a kind (same 250 opening as three aces) and, unlike other
// hands, never check after the draw.
const QString TreSette = QStringLiteral("7c 7q 7f 9p Dc");         // 3480

// "soldi=900 corrente=400 aperto buio ultimo=2 N=3": the figures that differ from a table
// where seat 2 has 5000, the pot 400, M 1000, W 5000, all four seats in the hand, the
// minimum at 200, seat 1 first, nothing open, and seat 2 has not passed nor bluffed.
void Imposta(TavoloDiProva& p, const QString& figure) {
    // The pot is set to 400 before parsing, so a "piatto=" figure overrides it and every other row
    // starts at 400.
    Tavolo& t = p.t;
    t.Piatto = 400;
    for (const QString& voce : figure.split(' ', Qt::SkipEmptyParts)) {
        const QString chiave = voce.section('=', 0, 0);
        // A bare word counts as 1, so "aperto" sets Aperto and "passato" clears NonHaPassato;
        // "bluff=0" would turn a flag off.
        const int valore = voce.contains('=') ? voce.section('=', 1).toInt() : 1;
        // Seat figures always land on seat 2. N keeps seat 2 in and adds seats 1, 3, 4 in order,
        // so N=2 is seat 1 against seat 2 and N=3 leaves seat 4 out. An unknown key stops the
        // whole run with qFatal, so a misspelt figure cannot quietly leave a default in place.
        if (chiave == "soldi")
            t.Posti[2].Soldi = valore;
        else if (chiave == "piatto")
            t.Piatto = valore;
        else if (chiave == "corrente")
            t.PuntataCorrente = valore;
        else if (chiave == "puntata")
            t.Posti[2].Puntata = valore;
        else if (chiave == "M")
            t.Assetto.PuntataMassima = valore;
        else if (chiave == "W")
            t.Assetto.Prelievo = valore;
        else if (chiave == "N")
            for (int s = 1; s <= 4; ++s)
                t.Posti[s].InGioco = s == 2 || (s == 1 && valore >= 2) || (s == 3 && valore >= 3) ||
                                     (s == 4 && valore >= 4);
        else if (chiave == "minima")
            t.AperturaMinima = static_cast<int16_t>(valore);
        else if (chiave == "primo")
            t.PrimoDiMano = static_cast<int16_t>(valore);
        else if (chiave == "ultimo")
            t.UltimoBuio = static_cast<int16_t>(valore);
        else if (chiave == "aperto")
            t.Aperto = valore != 0;
        else if (chiave == "buio")
            t.BuioGiocato = valore != 0;
        else if (chiave == "bluff")
            t.Posti[2].Bluff = valore != 0;
        else if (chiave == "passato")
            t.Posti[2].NonHaPassato = valore == 0;
        else
            qFatal("Imposta: unknown figure %s", qPrintable(voce));
    }
}

} // namespace

// Table-driven checks of ScegliAzione, a table for CalibraPuntata, and four whole turns through
// DecidiAzione that also pay, speak and change flags.
class TestDecisioni : public QObject {
    Q_OBJECT

    static void Colonne() {
        QTest::addColumn<int>("fase");
        QTest::addColumn<QString>("mano");
        QTest::addColumn<QString>("figure");
        // Space-separated floats, queued into CasualeForzato in order; an empty string means the
        // rule must draw nothing.
        QTest::addColumn<QString>("casuali");
        // The action number ScegliAzione must return; importo is the PuntataScelta it must leave,
        // 0 when no amount is chosen.
        QTest::addColumn<int>("codice");
        QTest::addColumn<int>("importo");
        QTest::addColumn<QString>("dopo"); // "bluff=1", "passato=1": flags after the decision
    }
    // The defaults let a row that picks no amount and changes no flag end at the code.
    static void Riga(const char* nome, int fase, const QString& mano, const QString& figure,
                     const QString& casuali, int codice, int importo = 0,
                     const QString& dopo = {}) {
        // The order of the values must match the column order in Colonne.
        QTest::newRow(nome) << fase << mano << figure << casuali << codice << importo << dopo;
    }

  private slots:
    // The Italian default locale gives the "1.004 €" grouping that decideEEsegue expects in the
    // spoken amount.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

    void regole_data() {
        Colonne();
        // Blind and counter-blinds.
        Riga("buio", 0, Niente, "primo=2 piatto=100 soldi=1000 W=1000", "0.1", 2);
        Riga("buio, caso pari al parametro", 0, Niente, "primo=2 piatto=100 soldi=1000 W=1000",
             "0.2", 1);
        // 600 is exactly six pots of 100, and that already refuses the blind: the money must be
        // more than six pots.
        Riga("buio, soldi pari a 6 piatti", 0, Niente, "primo=2 piatto=100 soldi=600 W=1000", "0.0",
             1);
        Riga("buio, soldi pari a meta' prelievo", 0, Niente, "primo=2 piatto=100 soldi=1000 W=2000",
             "0.0", 1);
        // 1000 is more than half of 1999 yet equal to half of 2000 in the row above, so the money
        // must exceed half the W figure.
        Riga("buio, meta' prelievo esatta", 0, Niente, "primo=2 piatto=100 soldi=1000 W=1999",
             "0.0", 2);
        // Seat 1 opens the hand, so seat 2 is offered the counter-blind (3) against a current bet
        // of 100; 600 (six bets) refuses it, as does a 0.5 draw.
        Riga("controbuio", 0, Niente, "primo=1 corrente=100 soldi=700 W=1000", "0.1", 3);
        Riga("controbuio, soldi pari a 6 volte", 0, Niente, "primo=1 corrente=100 soldi=600 W=1000",
             "0.0", 1);
        Riga("controbuio, caso no", 0, Niente, "primo=1 corrente=100 soldi=700 W=1000", "0.5", 1);

        // Nobody has opened.
        Riga("apre, scala, forte", 1, Scala, "piatto=1000", "0.1", 4, 500);
        Riga("apre, scala, secondo caso", 1, Scala, "piatto=1000", "0.9 0.1", 4, 250);
        // With three aces the first chance alone does not raise the opening; both draws are still
        // made, and the second picks 250 against the minimum 200.
        Riga("apre, tris: primo caso non basta", 1, TreAssi, "piatto=1000", "0.1 0.1", 4, 250);
        Riga("apre, tris, nessun caso", 1, TreAssi, "piatto=1000", "0.1 0.9", 4, 200);
        Riga("apre, donne", 1, Donne, "piatto=1000", "0.1 0.1", 4, 200);
        // A tenth of 999 taken as an integer is 99, doubled to 198, which is why the row expects
        // 198 and not 199.8.
        Riga("apre, decimo intero poi doppio", 1, Donne, "piatto=1000 M=999", "0.9 0.9", 4, 198);
        // Half of M 1001 is 500 as an integer, below half the 2000 pot, so the half of M wins.
        Riga("apre, meta' intera", 1, Scala, "piatto=2000 M=1001", "0.1", 4, 500);
        // Twice a tenth of 250 is 50, more than the 40 pot, so the opening stops at the pot.
        Riga("apre, mai oltre il piatto", 1, Donne, "piatto=40 M=250", "0.9 0.9", 4, 40);
        // The 500 wanted goes through CalibraPuntata with 600 in pocket: 600/1.5 = 400 is not
        // above 500, so it shrinks to 333.
        Riga("apre, calibrata sui soldi", 1, Scala, "piatto=2000 soldi=600", "0.1", 4, 333);
        Riga("apre, scala minima, forte", 1, ManoScalaMinima, "piatto=1000", "0.1", 4, 500);
        Riga("apre, tre sette, secondo caso", 1, TreSette, "piatto=1000", "0.1 0.1", 4, 250);
        // A minimum of 240 that the jacks cannot open at is a pass: code 5, no draw, and the seat
        // is marked as having passed.
        Riga("passa sotto il minimo", 1, Fanti, "minima=240", "", 5, 0, "passato=1");
        Riga("passa senza soldi", 1, TreAssi, "soldi=0", "", 5, 0, "passato=1");

        // Opened by a blind.
        Riga("ultimo buio rilancia", 1, DoppiaAlta, "aperto buio ultimo=2 soldi=2000 corrente=400",
             "0.1", 7, 500);
        // When half of M is not above the current bet there is no raise, though the chance is
        // still drawn.
        Riga("ultimo buio, meta' pari alla corrente", 1, DoppiaAlta,
             "aperto buio ultimo=2 soldi=2000 corrente=500", "0.1", 6);
        Riga("ultimo buio, caso no", 1, DoppiaAlta, "aperto buio ultimo=2 soldi=2000 corrente=400",
             "0.6", 6);
        // With money only equal to M the last blind does not raise.
        Riga("ultimo buio, soldi pari a M", 1, DoppiaAlta,
             "aperto buio ultimo=2 soldi=1000 corrente=400", "0.1", 6);
        Riga("ultimo buio, doppia bassa", 1, DoppiaBassa,
             "aperto buio ultimo=2 soldi=2000 corrente=400", "0.1", 6);
        Riga("ultimo buio, testa a testa", 1, DoppiaAlta,
             "aperto buio ultimo=2 soldi=2000 corrente=400 N=2", "0.1", 7, 500);
        // Half of 999 as an integer is 499, equal to the current bet, so no raise.
        Riga("ultimo buio, M dispari: meta' intera pari alla corrente", 1, DoppiaAlta,
             "aperto buio ultimo=2 soldi=2000 corrente=499 M=999", "0.1", 6);
        // Another seat placed the blind: the pair accepts with 900 against 400, and no chance is
        // drawn.
        Riga("dopo il buio, coppia accetta", 1, Dieci,
             "aperto buio ultimo=3 soldi=900 corrente=400", "", 8);
        // 800 is exactly twice the 400 bet, so pairs and draws pass; money must exceed twice the
        // bet unless the hand reaches three jacks.
        Riga("dopo il buio, coppia con soldi pari al doppio", 1, Dieci,
             "aperto buio ultimo=3 soldi=800 corrente=400", "", 5);
        Riga("dopo il buio, progetto accetta", 1, Progetto,
             "aperto buio ultimo=3 soldi=900 corrente=400", "", 8);
        Riga("dopo il buio, progetto con soldi pari al doppio", 1, Progetto,
             "aperto buio ultimo=3 soldi=800 corrente=400", "", 5);
        Riga("dopo il buio, niente passa", 1, Niente, "aperto buio ultimo=3 soldi=900 corrente=400",
             "", 5);
        Riga("dopo il buio, tre fanti accettano comunque", 1, TreFanti,
             "aperto buio ultimo=3 soldi=800 corrente=400", "", 8);
        Riga("dopo il buio, tre dieci passano", 1, TreDieci,
             "aperto buio ultimo=3 soldi=800 corrente=400", "", 5);

        // Opened with "Apro".
        Riga("rilancia a M", 1, TreFanti, "aperto soldi=2001 corrente=200", "0.1", 7, 1000);
        Riga("rilancia a M, testa a testa", 1, TreFanti, "aperto soldi=2001 corrente=200 N=2",
             "0.1", 7, 1000);
        Riga("soldi pari a 2M: rilancia a meta'", 1, TreFanti, "aperto soldi=2000 corrente=200",
             "0.1 0.7", 7, 500);
        // A current bet already at M leaves nothing to raise, so three draws are made and the seat
        // accepts.
        Riga("tre fanti, corrente pari a M", 1, TreFanti, "aperto soldi=2001 corrente=1000",
             "0.1 0.0 0.0", 8);
        Riga("doppia alta, soldi pari a M: accetta", 1, DoppiaAlta,
             "aperto soldi=1000 corrente=200", "0.0 0.0 0.0", 8);
        // 0.79 is under ProbRilancio plus 0.2, so the high double pair raises to half of M.
        Riga("doppia alta rilancia a meta'", 1, DoppiaAlta, "aperto corrente=200", "0.0 0.79", 7,
             500);
        Riga("doppia alta a meta', testa a testa", 1, DoppiaAlta, "aperto corrente=200 N=2",
             "0.0 0.79", 7, 500);
        Riga("doppia alta, M dispari: meta' intera pari alla corrente", 1, DoppiaAlta,
             "aperto corrente=499 M=999", "0.0 0.0 0.0", 8);
        // ProbRilancio 0.6 + 0.2 lies just above the float 0.8.
        Riga("doppia alta, caso pari a 0.8", 1, DoppiaAlta, "aperto corrente=200", "0.0 0.8", 7,
             500);
        // 0.85 misses that chance; the third draw then decides against a bluff and the seat
        // accepts.
        Riga("doppia alta, caso no, accetta", 1, DoppiaAlta, "aperto corrente=200", "0.0 0.85 0.0",
             8);
        Riga("doppia alta, meta' pari alla corrente", 1, DoppiaAlta, "aperto corrente=500",
             "0.0 0.0 0.0", 8);
        // The third draw 0.05 is under ProbBluff 0.1: a hand of nothing raises to M and is left
        // marked as bluffing.
        Riga("bluff", 1, Niente, "aperto soldi=2001 corrente=200", "0.0 0.0 0.05", 7, 1000,
             "bluff=1");
        Riga("bluff, caso no", 1, Niente, "aperto soldi=2001 corrente=200", "0.0 0.0 0.1", 8);
        // With the bet at M the bluff cannot raise, and a hand of nothing passes instead of
        // accepting.
        Riga("bluff, corrente pari a M", 1, Niente, "aperto soldi=2001 corrente=1000",
             "0.0 0.0 0.05", 5);
        Riga("bluff, testa a testa", 1, Niente, "aperto soldi=2001 corrente=200 N=2",
             "0.0 0.0 0.05", 7, 1000, "bluff=1");
        // A seat that passed earlier in the hand never bluffs, whatever the draw.
        Riga("ha passato: niente bluff", 1, Niente, "aperto soldi=2001 corrente=200 passato",
             "0.0 0.0 0.0", 8);
        Riga("progetto: niente bluff", 1, Progetto, "aperto soldi=2001 corrente=200", "0.0 0.0 0.0",
             8);
        Riga("soldi pari a 2M: niente bluff", 1, Niente, "aperto soldi=2000 corrente=200",
             "0.0 0.0 0.0", 8);
        // Money equal to twice the bet (400 against 200) passes here, while in answering (386) the
        // same figures accept.
        Riga("passa con pochi soldi", 1, Donne, "aperto soldi=400 corrente=200", "0.0 0.0 0.0", 5);
        Riga("passa, corrente a meta' M", 1, Dieci, "aperto corrente=500", "0.0 0.0 0.0", 5);
        // 499 is under half of 999 taken exactly, so the tens accept where 500 against 1000 made
        // them pass.
        Riga("accetta, corrente sotto la meta' esatta", 1, Dieci, "aperto corrente=499 M=999",
             "0.0 0.0 0.0", 8);
        Riga("tre fanti con pochi soldi accettano", 1, TreFanti, "aperto soldi=400 corrente=200",
             "0.0 0.0 0.0", 8);

        // Answering, nothing put in yet.
        Riga("risposta, scala rilancia a M", 2, Scala, "aperto soldi=2001 corrente=200", "0.1", 10,
             1000);
        Riga("risposta, scala minima rilancia a M", 2, ManoScalaMinima,
             "aperto soldi=2001 corrente=200", "0.1", 10, 1000);
        Riga("risposta, da meta' oltre la corrente", 2, Scala, "aperto corrente=520", "0.9", 10,
             530);
        Riga("risposta, doppia alta a meta'", 2, DoppiaAlta, "aperto corrente=200", "0.0", 10, 500);
        Riga("risposta, doppia alta testa a testa", 2, DoppiaAlta, "aperto corrente=200 N=2", "0.0",
             10, 500);
        // The raise from half M lands above M when the bet is 1003, and is brought back to M,
        // 1004.
        Riga("risposta, oltre M torna a M", 2, DoppiaAlta, "aperto corrente=1003 M=1004", "0.0", 10,
             1004);
        Riga("risposta, soldi pari a 2M accetta", 2, DoppiaAlta, "aperto soldi=2000 corrente=200",
             "0.0", 9);
        Riga("risposta, corrente pari a M: accetta", 2, DoppiaAlta,
             "aperto soldi=2001 corrente=1000", "0.9", 9);
        Riga("risposta, soldi pari a 2M: niente bluff", 2, Niente, "aperto soldi=2000 corrente=200",
             "0.05", 9);
        // A seat already bluffing accepts a bet at M rather than raising past it, and stays a
        // bluffer.
        Riga("risposta, in bluff con la corrente a M", 2, Donne,
             "aperto soldi=2001 corrente=1000 bluff", "0.9", 9, 0, "bluff=1");
        Riga("risposta, tre fanti con pochi soldi accettano", 2, TreFanti,
             "aperto soldi=399 corrente=200", "0.9", 9);
        Riga("risposta, bluff", 2, Niente, "aperto soldi=2001 corrente=200", "0.05", 10, 1000,
             "bluff=1");
        Riga("risposta, bluff testa a testa", 2, Niente, "aperto soldi=2001 corrente=200 N=2",
             "0.05", 10, 1000, "bluff=1");
        // Once bluffing, even a pair raises to M with a 0.9 draw, which would otherwise refuse the
        // bluff chance.
        Riga("risposta, gia' in bluff con una coppia", 2, Donne,
             "aperto soldi=2001 corrente=200 bluff", "0.9", 10, 1000, "bluff=1");
        Riga("risposta, ha passato: niente bluff", 2, Niente,
             "aperto soldi=2001 corrente=200 passato", "0.0", 9);
        // 399 is less than twice the 200 bet, so a pair gives up (11) instead of accepting.
        Riga("risposta, rinuncia con pochi soldi", 2, Donne, "aperto soldi=399 corrente=200", "0.0",
             11);
        Riga("risposta, soldi pari al doppio accetta", 2, Donne, "aperto soldi=400 corrente=200",
             "0.0", 9);
        Riga("risposta, rinuncia a meta' M", 2, Dieci, "aperto corrente=500", "0.9", 11);
        Riga("risposta, M dispari: corrente sotto la meta' esatta", 2, Dieci,
             "aperto corrente=499 M=999", "0.9", 9);
        Riga("risposta, progetto accetta", 2, Progetto, "aperto corrente=500", "0.9", 9);

        // Answering a raise.
        Riga("rilanciato, niente rinuncia", 2, Niente, "aperto puntata=200 corrente=400", "", 11);
        Riga("rilanciato, doppia bassa a meta' M", 2, DoppiaBassa,
             "aperto puntata=200 corrente=500", "", 11);
        Riga("rilanciato, coppia accetta", 2, Donne, "aperto puntata=200 corrente=400", "", 9);
        Riga("rilanciato, M dispari: corrente sotto la meta' esatta", 2, Dieci,
             "aperto puntata=200 corrente=499 M=999", "", 9);
        Riga("rilanciato, dieci a meta' M", 2, Dieci, "aperto puntata=200 corrente=500", "", 11);
        // The bluffer calls a raise while the money covers it, and folds when it is 500 against a
        // 1000 bet after 500 put in.
        Riga("rilanciato, il bluffer chiama", 2, Niente, "aperto puntata=500 corrente=1000 bluff",
             "", 9, 0, "bluff=1");
        Riga("rilanciato, il bluffer senza soldi", 2, Niente,
             "aperto puntata=500 corrente=1000 soldi=500 bluff", "", 11, 0, "bluff=1");
        Riga("rilanciato, tre fanti senza soldi", 2, TreFanti,
             "aperto puntata=500 corrente=1000 soldi=100", "", 9);
        Riga("rilanciato, progetto", 2, Progetto, "aperto puntata=200 corrente=600", "", 9);

        // The draw.
        Riga("cambio, il bluffer e' servito", 3, Niente, "aperto bluff", "", 13, 0, "bluff=1");
        Riga("cambio, scala", 3, Scala, "aperto", "", 13);
        Riga("cambio, scala minima", 3, ManoScalaMinima, "aperto", "", 13);
        Riga("cambio, full", 3, "Rc Rq Rf 7p 7c", "aperto", "", 13);
        Riga("cambio, colore", 3, "7c 9c Fc Dc Ac", "aperto", "", 13);
        Riga("cambio, scala reale", 3, "7c 8c 9c 10c Fc", "aperto", "", 13);
        Riga("cambio, poker cambia", 3, "Ac Aq Af Ap 7c", "aperto", "", 12);
        Riga("cambio, poker di sette cambia", 3, "7c 7q 7f 7p 8c", "aperto", "", 12);
        Riga("cambio, tris cambia", 3, TreAssi, "aperto", "", 12);
        Riga("cambio, niente cambia", 3, Niente, "aperto", "", 12);

        // After the draw, nobody has bet.
        Riga("parola senza soldi", 4, TreAssi, "aperto soldi=0", "0.9", 15);
        Riga("parola, bluffer senza soldi", 4, Niente, "aperto soldi=0 bluff", "0.9", 15, 0,
             "bluff=1");
        Riga("parola sotto 200", 4, Dieci, "aperto", "0.9", 15);
        // 0.4 is under ProbParola 0.5, so the seat checks rather than bet.
        Riga("parola per carattere", 4, DoppiaAlta, "aperto", "0.4", 15);
        // Three sevens skip the check at 0.4 and bet a fifth of M, 200.
        Riga("tre sette non dicono parola", 4, TreSette, "aperto", "0.4 0.0", 14, 200);
        Riga("scommette un quinto", 4, DoppiaAlta, "aperto", "0.5 0.0", 14, 200);
        Riga("fanti scommettono un quinto", 4, Fanti, "aperto", "0.9 0.0", 14, 200);
        // The second draw 0.6 is under ProbForte 0.7, so the straight bets M; 0.7 (433) drops it
        // to half.
        Riga("scala, forte: M", 4, Scala, "aperto", "0.0 0.6", 14, 1000);
        Riga("scala minima, forte: M", 4, ManoScalaMinima, "aperto", "0.0 0.6", 14, 1000);
        // The 1000 wanted goes through CalibraPuntata with 900 in pocket, giving 444.
        Riga("scala, forte con 900", 4, Scala, "aperto soldi=900", "0.0 0.6", 14, 444);
        Riga("scala, non forte: meta'", 4, Scala, "aperto", "0.0 0.7", 14, 500);
        Riga("tre fanti: meta'", 4, TreFanti, "aperto", "0.0 0.0", 14, 500);
        Riga("tre dieci: un quinto", 4, TreDieci, "aperto", "0.0 0.0", 14, 200);
        Riga("il bluffer scommette quanto puo'", 4, Niente, "aperto soldi=900 bluff", "0.0 0.9", 14,
             444, "bluff=1");
        // A fifth of 999 taken as an integer is 199.
        Riga("un quinto intero", 4, DoppiaAlta, "aperto M=999", "0.9 0.9", 14, 199);
        // Six in pocket is below the 5 floor once shrunk, so all six are bet.
        Riga("sotto 5 tutti i soldi", 4, Donne, "aperto soldi=6", "0.9 0.9", 14, 6);

        // After the draw, answering a bet.
        Riga("il bluffer rilancia a M", 4, Niente, "aperto corrente=200 soldi=1000 bluff", "", 17,
             1000, "bluff=1");
        Riga("il bluffer con meno di M passa", 4, Niente, "aperto corrente=200 soldi=999 bluff",
             "0.0", 18, 0, "bluff=1");
        Riga("il bluffer, scommessa gia' a M: passa", 4, Niente,
             "aperto corrente=1000 soldi=1000 bluff", "0.0", 18, 0, "bluff=1");
        Riga("scala rilancia a M", 4, Scala, "aperto corrente=200 soldi=1000", "", 17, 1000);
        Riga("scala minima rilancia a M", 4, ManoScalaMinima, "aperto corrente=200 soldi=1000", "",
             17, 1000);
        Riga("scala rilancia a M, testa a testa", 4, Scala, "aperto corrente=200 soldi=1000 N=2",
             "", 17, 1000);
        Riga("il bluffer rilancia a M, testa a testa", 4, Niente,
             "aperto corrente=200 soldi=1000 bluff N=2", "", 17, 1000, "bluff=1");
        Riga("scala con la corrente a M accetta", 4, Scala, "aperto corrente=1000", "0.0", 16);
        // 0.5 is under ProbRilancio 0.6, so three jacks raise to half of M; 0.6 (463) accepts.
        Riga("tre fanti rilanciano a meta'", 4, TreFanti, "aperto corrente=200", "0.5", 17, 500);
        Riga("tre fanti a meta', testa a testa", 4, TreFanti, "aperto corrente=200 N=2", "0.5", 17,
             500);
        Riga("tre fanti, meta' pari ai soldi", 4, TreFanti, "aperto corrente=200 soldi=500", "0.5",
             17, 500);
        // Half of 999 is 499 as an integer, equal to the money, so the raise is still allowed at
        // 499.
        Riga("tre fanti, M dispari: meta' intera pari ai soldi", 4, TreFanti,
             "aperto corrente=200 soldi=499 M=999", "0.5", 17, 499);
        Riga("tre fanti, caso no, accettano", 4, TreFanti, "aperto corrente=200", "0.6", 16);
        Riga("tre fanti, scommessa a meta' M: accettano", 4, TreFanti, "aperto corrente=500", "0.5",
             16);
        // Half of M, 500, is more than the 499 in pocket, so the raise is dropped and the seat
        // accepts.
        Riga("tre fanti, meta' oltre i soldi", 4, TreFanti, "aperto corrente=200 soldi=499", "0.0",
             16);
        // A bet of 600 is over half the 1000 pot and the pair passes; with a 5000 pot the same bet
        // is accepted.
        Riga("scommessa alta, doppia: passa", 4, DoppiaAlta, "aperto corrente=600 piatto=1000",
             "0.0", 18);
        Riga("piatto grande: accetta", 4, DoppiaAlta, "aperto corrente=600 piatto=5000", "0.0", 16);
        Riga("tre sette oltre la meta': accettano", 4, TreSette, "aperto corrente=600 piatto=1000",
             "0.0", 16);
        Riga("soldi pari alla scommessa: accetta", 4, DoppiaAlta, "aperto corrente=500 soldi=500",
             "0.0", 16);
        Riga("scommessa pari a meta': accetta", 4, DoppiaAlta, "aperto corrente=500", "0.0", 16);
        Riga("sotto 200 passa", 4, Dieci, "aperto corrente=200", "0.0", 18);
        Riga("pochi soldi, tre fanti accettano", 4, TreFanti, "aperto corrente=600 soldi=500",
             "0.9", 16);
        Riga("pochi soldi, tre dieci passano", 4, TreDieci, "aperto corrente=600 soldi=500", "0.0",
             18);
        Riga("pochi soldi, doppia passa", 4, DoppiaAlta, "aperto corrente=500 soldi=400", "0.0",
             18);
    }
    // One row: deals seat 2's hand, sets phase and turn, applies the figures, queues the draws,
    // then asks only for the decision, never the action.
    void regole() {
        QFETCH(int, fase);
        QFETCH(QString, mano);
        QFETCH(QString, figure);
        QFETCH(QString, casuali);
        QFETCH(int, codice);
        QFETCH(int, importo);
        QFETCH(QString, dopo);
        TavoloDiProva p;
        ManoDiProva(p.t, 2, mano);
        p.t.Fase = static_cast<int16_t>(fase);
        p.t.Turno = 2;
        Imposta(p, figure);
        // Taken after Imposta, so a row's "passato" figure already counts as passed and the later
        // check expects it to stay so.
        const bool passatoPrima = !p.t.Posti[2].NonHaPassato;
        const int64_t denaro = p.SommaDenaro();
        const int32_t soldi = p.t.Posti[2].Soldi;
        // Draws queued here are handed to the table's random source in order; a rule that draws
        // more or fewer than the row lists fails the checks.
        CasualeForzato forzati{p.sorte};
        for (const QString& r : casuali.split(' ', Qt::SkipEmptyParts))
            forzati.Aggiungi(r.toFloat());

        QCOMPARE(ScegliAzione(p.t), codice);

        QCOMPARE(p.t.PuntataScelta, importo);
        // Any number left over means a condition was not drawn that the row says must be.
        QCOMPARE(forzati.Restanti(), 0);
        QCOMPARE(p.t.Posti[2].Bluff, dopo.contains("bluff=1"));
        QCOMPARE(!p.t.Posti[2].NonHaPassato, dopo.contains("passato=1") || passatoPrima);
        // Deciding alone shows nothing and moves no money.
        QCOMPARE(p.SommaDenaro(), denaro);
        QCOMPARE(p.t.Posti[2].Soldi, soldi);
        QVERIFY(p.v.Messaggi.empty() && p.v.Attese.empty());
    }

    void calibraPuntata_data() {
        QTest::addColumn<int>("soldi");
        QTest::addColumn<int>("desiderio");
        QTest::addColumn<int>("massima");
        QTest::addColumn<int>("importo");
        // 1000 shrinks by 1.5 to 666 and then 444, stopping once 900/1.5 = 600 exceeds it.
        QTest::newRow("900 in tasca") << 900 << 1000 << 1000 << 444;
        QTest::newRow("6 in tasca: tutto") << 6 << 100 << 1000 << 6;
        QTest::newRow("soldi abbondanti") << 5000 << 500 << 1000 << 500;
        QTest::newRow("mai oltre M") << 5000 << 2000 << 1000 << 1000;
        // 1500 / 1.5 is not greater than 1000: it shrinks.
        QTest::newRow("soldi/1.5 pari al desiderio") << 1500 << 1000 << 1000 << 666;
        QTest::newRow("appena sopra") << 1501 << 1000 << 1000 << 1000;
        QTest::newRow("esattamente 5") << 8 << 5 << 1000 << 5;
        QTest::newRow("sotto 5") << 7 << 5 << 1000 << 7;
        // Nobody calls it without money; if it were, it ends and offers what there is.
        QTest::newRow("senza soldi") << 0 << 100 << 1000 << 0;
        QTest::newRow("in negativo") << -50 << 100 << 1000 << -50;
    }
    // CalibraPuntata reads the seat whose turn it is, so seat 3's money is set and the turn moved
    // to 3.
    void calibraPuntata() {
        QFETCH(int, soldi);
        QFETCH(int, desiderio);
        QFETCH(int, massima);
        QFETCH(int, importo);
        TavoloDiProva p;
        p.t.Assetto.PuntataMassima = massima;
        p.t.Turno = 3;
        p.t.Posti[3].Soldi = soldi;
        QCOMPARE(CalibraPuntata(p.t, desiderio), importo);
    }

    // The blind round comes before the deal: the seat's empty (or last hand's) cards are
    // neither scored nor touched.
    void buioPrimaDellaDistribuzione() {
        // The outcome is set to a pair of rank 7 beforehand, so any scoring of the hand would show
        // up as a change.
        TavoloDiProva p;
        p.t.Fase = FaseBuio;
        p.t.Piatto = 400;
        p.t.PrimoDiMano = 2;
        p.t.Esito.Categoria = CategoriaCoppia;
        p.t.Esito.Rango = 7;
        // A single 0.9 draw: above ProbBuio 0.2, so the blind is declined and nothing else may be
        // drawn.
        CasualeForzato forzati{p.sorte, {0.9f}};
        p.Turno(2);
        DecidiAzione(p.t);
        QCOMPARE(p.t.Esito.Categoria, CategoriaCoppia);
        QCOMPARE(p.t.Esito.Rango, int8_t{7});
        // Seat 2's five cards stay all zero: nothing is dealt or touched during the blind round.
        for (int pos = 1; pos <= 5; ++pos)
            QCOMPARE(int(p.t.Mani[2][pos]), 0);
        QCOMPARE(p.t.Carte[0].Valore, int16_t{0});
        QVERIFY(!p.t.BuioGiocato); // 0.9 is no chance at ProbBuio 0.2: "Vedo le carte"
        QVERIFY(!p.t.ToolVisibile);
    }

    // A seat that passes instead of opening cannot bluff later in the same hand.
    void passareTogliIlBluff() {
        // No forced draws here: a hand of nothing must pass opening without consulting chance.
        TavoloDiProva p;
        ManoDiProva(p.t, 2, Niente);
        p.t.Turno = 2;
        p.t.Fase = FaseApertura;
        p.t.Piatto = 400;
        p.Turno(2);
        DecidiAzione(p.t);
        QVERIFY(!p.t.Posti[2].NonHaPassato);
        QCOMPARE(p.v.TestoFumetto, QStringLiteral("Passo"));
        QVERIFY(p.t.Posti[2].InGioco); // nothing open yet: a pass, not a fold

        p.t.Fase = FaseAccettazione;
        p.t.Aperto = true;
        p.t.PuntataCorrente = 200;
        // 0.0 would pass every chance, including the bluff, yet the earlier pass still rules the
        // bluff out and the seat just accepts 200.
        CasualeForzato sempre{p.sorte, {0.0f}};
        p.Turno(2);
        DecidiAzione(p.t);
        QVERIFY(!p.t.Posti[2].Bluff);
        QCOMPARE(p.v.TestoFumetto, QStringLiteral("Accetto"));
        QCOMPARE(p.t.Posti[2].Puntata, 200);
    }

    // The whole turn: the amount chosen, capped at M, is what the action pays and says.
    void decideEEsegue() {
        // The same figures as the row "risposta, oltre M torna a M", now run through to payment.
        TavoloDiProva p;
        ManoDiProva(p.t, 2, DoppiaAlta);
        p.t.Assetto.PuntataMassima = 1004;
        p.t.Fase = FaseAccettazione;
        p.t.Aperto = true;
        p.t.Piatto = 3000;
        p.t.PuntataCorrente = 1003;
        CasualeForzato forzati{p.sorte, {0.0f}};
        p.Turno(2);
        DecidiAzione(p.t);
        QCOMPARE(p.t.PuntataCorrente, 1004);
        // The seat pays the full 1004 from its 5000 and the pot grows from 3000 to 4004.
        QCOMPARE(p.t.Posti[2].Soldi, 5000 - 1004);
        QCOMPARE(p.t.Piatto, 4004);
        QCOMPARE(p.v.Fumetti, QStringList{"Rilancio la puntata a 1.004 €"});
        // One wait of 1500 after the speech bubble, and the bubble's seat is reset to 0
        // afterwards.
        QCOMPARE(p.v.Attese, std::vector<int>{1500});
        QCOMPARE(int(p.t.FumettoPosto), 0);
    }

    // A bluffer holding nothing stands pat and then bets what CalibraPuntata(M) allows.
    void ilBluffer() {
        // First turn: the draw phase, where a bluffer stands pat on nothing ("Servito").
        TavoloDiProva p;
        ManoDiProva(p.t, 2, Niente);
        p.t.Posti[2].Bluff = true;
        p.t.Posti[2].Soldi = 900;
        p.t.Aperto = true;
        p.t.Fase = FaseCambio;
        p.Turno(2);
        DecidiAzione(p.t);
        QCOMPARE(p.v.TestoFumetto, QStringLiteral("Servito"));

        p.t.Fase = FaseScommesse;
        // 0.0 passes the check chance's opposite and bets; 0.99 misses the strong chance, and the
        // bet is CalibraPuntata on 900, 444.
        CasualeForzato forzati{p.sorte, {0.0f, 0.99f}};
        p.Turno(2);
        DecidiAzione(p.t);
        QCOMPARE(p.v.TestoFumetto, QStringLiteral("Scommetto 444 €"));
        QCOMPARE(p.t.Posti[2].Soldi, 900 - 444);
        // Betting first after the draw makes seat 2 the opener.
        QCOMPARE(int(p.t.Apertore), 2);
    }
};

// Runs without a GUI; the moc include supplies the Q_OBJECT code for this single-file test.
QTEST_GUILESS_MAIN(TestDecisioni)
#include "test_decisioni.moc"
