// The match loop over whole scripted matches: the rising minimum opening and the blind
// round, the final round nobody bets in, seats that cannot pay the ante, the human leaving
// with and without money; and the showdown with equal hands and a split pot.

#include "CarteDiProva.h"
#include "Sentinella.h"
#include "TavoloDiProva.h"
#include "VistaScriptata.h"
#include "core/Cartella.h"
#include "core/Sorte.h"
#include "game/Abbandono.h"
#include "game/Azioni.h"
#include "game/Partita.h"
#include "game/Piatto.h"
#include "game/Selezione.h"
#include "players/SediaComputer.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>
#include <array>
#include <deque>
#include <map>

namespace {

const QString Donne = QStringLiteral("Apertura minima: coppia di donne.");
const QString Re = QStringLiteral("Apertura minima: coppia di re.");
const QString Assi = QStringLiteral("Apertura minima: coppia d'assi.");

// A whole match with the human played by a script. Every chance the computer players or
// the dealer draw gets `Caso` (0.999 by default: no chance succeeds, a computer dealer asks
// the smaller ante), so they act by their hands alone; the hands are set right after each
// deal. Seats 2..4 are Tarcisio, Nives and Ruggero.
class PartitaDiProva {
  public:
    VistaScriptata vista;
    Sorte sorte;
    Tavolo t{vista, sorte};
    SedieDellaPartita sedie;
    float Caso = 0.999f;
    std::deque<QString> Importi; // the human's answers to amount requests, in order
    int Mano = 0;                // the hand under way, from 1

    // Called when a hand's dealer is known (before the ante), and at every refresh of the
    // bar or bubble (tests set the chance or ask to leave there).
    std::function<void(int)> AllInizioDellaMano;
    std::function<void()> AiComandi;
    // The human's choice: by default the first of these codes the bar offers.
    std::function<int32_t(Tavolo&)> Umano;
    QList<int32_t> Preferenze{1, 5, 6, 11, 13, 15, 18, 9, 16, 8};

    std::vector<int32_t> PiattoAllInizio, MinimaAllInizio;
    // Every turn given after the ante: the hand, its phase, the seat.
    struct TurnoDato {
        int Mano, Fase, Posto;
    };
    std::vector<TurnoDato> Turni;

    PartitaDiProva(int32_t prelievo, int32_t massimo, int primoMazziere) {
        QVERIFY(cartella.isValid());
        ImpostaPercorsoProgramma(cartella.path());
        sedie.Siedi(t);
        t.Conto.NomeFile = QStringLiteral("Prova");
        t.Conto.Saldo = 10000;
        t.Assetto.Prelievo = prelievo;
        t.Assetto.PuntataMassima = massimo;
        t.Assetto.Giocatori[1] = ProfiloGiocatore{QStringLiteral("anna"), {}};
        for (int s = 2; s <= 4; ++s)
            t.Assetto.Giocatori[s] = Avversari()[static_cast<size_t>((s + 1) % 5)];

        // The first draw picks the dealer that the first hand passes on from.
        primi.push_back((primoMazziere - 1 + 0.5f) / 4);
        sorte.ImpostaSorgente([this] {
            if (primi.empty())
                return Caso;
            const float r = primi.front();
            primi.pop_front();
            return r;
        });

        vista.T = &t;
        vista.Esegui = EseguiAzione;
        vista.DopoMazzo = [this](int mazziere) {
            if (mazziere == 0)
                return;
            ++Mano;
            PiattoAllInizio.push_back(t.Piatto);
            MinimaAllInizio.push_back(t.AperturaMinima);
            if (AllInizioDellaMano)
                AllInizioDellaMano(Mano);
        };
        vista.DopoComandi = [this] { ComandiAggiornati(); };
        vista.DopoPuntatoreAttesa = [this](bool attesa) {
            if (!attesa)
                Distribuite();
        };
        vista.AlMessaggio = [this](const QString& testo, int modo) {
            if (testo.startsWith(QLatin1String("Vuoi veramente terminare"))) {
                vista.Risposte.push_front(QStringLiteral("1"));
            } else if (modo == MessaggioImporto) {
                if (Importi.empty())
                    qFatal("PartitaDiProva: an amount was asked the script has no answer for");
                vista.Risposte.push_back(Importi.front());
                Importi.pop_front();
            }
        };
        vista.SceltaUmano = [this](Tavolo& tavolo) {
            const int32_t codice = Umano ? Umano(tavolo) : Preferito();
            vista.Registro << QStringLiteral("Umano %1").arg(codice);
            EseguiAzione(tavolo, codice);
        };
    }
    ~PartitaDiProva() { ImpostaPercorsoProgramma(QString()); }

    // The hands of hand n for seats 1..4 ("" for a seat not dealt to) and the first cards
    // left in the deck, in the order they will be drawn.
    void Carte(int mano, std::array<QString, 5> perPosto, const QString& pescate = {}) {
        distribuzioni[mano] = {perPosto, pescate};
    }

    void Gioca() { GiocaPartita(t); }

    // The log of hand n, from its dealer to the next hand's.
    QStringList RegistroMano(int n) const {
        QStringList parte;
        int mano = 0;
        for (const QString& riga : vista.Registro) {
            if (riga.startsWith(QLatin1String("MostraMazzo ")) && riga != "MostraMazzo 0")
                ++mano;
            if (mano == n)
                parte << riga;
        }
        return parte;
    }
    // Turns given between the ante and the deal of hand n: the blind round.
    int TurniDiBuio(int n) const {
        const QStringList parte = RegistroMano(n);
        qsizetype i = parte.indexOf(QRegularExpression(QStringLiteral("Ultima .*")));
        int turni = 0;
        for (++i; i > 0 && i < parte.size() && parte[i] != "PuntatoreAttesa 1"; ++i)
            turni += parte[i].startsWith(QLatin1String("Turno ")) ? 1 : 0;
        return turni;
    }
    // The minimum-opening notice shown just before hand n's dealer, or "".
    QString AvvisoDiApertura(int n) const {
        int mano = 0;
        for (qsizetype i = 0; i < vista.Registro.size(); ++i) {
            const QString& riga = vista.Registro[i];
            if (!riga.startsWith(QLatin1String("MostraMazzo ")) || riga == "MostraMazzo 0")
                continue;
            if (++mano < n)
                continue;
            const QString prima = i > 0 ? vista.Registro[i - 1] : QString();
            const QString avviso = QStringLiteral("Messaggio %1 ").arg(MessaggioTemporaneo);
            return prima.startsWith(avviso) ? prima.mid(avviso.size()) : QString();
        }
        return QStringLiteral("(mano %1 mai giocata)").arg(n);
    }
    // The seats that had a turn in that phase of hand n, in order.
    QList<int> Ordine(int n, int fase) const {
        QList<int> posti;
        for (const TurnoDato& d : Turni) {
            if (d.Mano == n && d.Fase == fase)
                posti << d.Posto;
        }
        return posti;
    }
    // The texts of the panel of these modes over the whole match, in order.
    QStringList Messaggi(QList<int> modi) const {
        QStringList testi;
        for (const QString& riga : vista.Registro) {
            for (int modo : modi) {
                const QString inizio = QStringLiteral("Messaggio %1 ").arg(modo);
                if (riga.startsWith(inizio))
                    testi << riga.mid(inizio.size());
            }
        }
        return testi;
    }
    QStringList MessaggiMano(int n, int modo) const {
        QStringList testi;
        const QString inizio = QStringLiteral("Messaggio %1 ").arg(modo);
        for (const QString& riga : RegistroMano(n)) {
            if (riga.startsWith(inizio))
                testi << riga.mid(inizio.size());
        }
        return testi;
    }

  private:
    Sentinella sentinella;
    QTemporaryDir cartella;
    std::deque<float> primi;
    struct Distribuzione {
        std::array<QString, 5> PerPosto;
        QString Pescate;
    };
    std::map<int, Distribuzione> distribuzioni;
    bool barraPrima = false;
    int fumettoPrima = 0;

    int32_t Preferito() const {
        for (int32_t codice : Preferenze) {
            for (const RigaComando& riga : t.Comando) {
                if (riga.Codice == codice)
                    return codice;
            }
        }
        qFatal("PartitaDiProva: none of the preferred codes is offered");
        return 0;
    }

    // A turn starts when the bar or a bubble appears after being hidden.
    void ComandiAggiornati() {
        const bool nuovo = (t.ToolVisibile && !barraPrima) || (t.FumettoPosto && !fumettoPrima);
        barraPrima = t.ToolVisibile;
        fumettoPrima = t.FumettoPosto;
        if (nuovo) {
            const int posto = t.ToolVisibile ? 1 : t.FumettoPosto;
            vista.Registro << QStringLiteral("Turno %1").arg(posto);
            // The dealer asking the ante speaks too, but that is no turn.
            if (!(t.FumettoPosto && vista.TestoFumetto.startsWith(QLatin1String("La mia puntata"))))
                Turni.push_back({Mano, t.Fase, posto});
        }
        if (AiComandi)
            AiComandi();
    }

    // Gives the dealt cards the ranks and suits of the script; the cards left in the deck
    // take the cards to draw first, then the rest.
    void Distribuite() {
        const auto d = distribuzioni.find(Mano);
        if (d == distribuzioni.end())
            return;
        std::array<std::vector<::Carta>, 5> mani;
        std::vector<::Carta> mazzo;
        for (int s = 1; s <= 4; ++s) {
            if (t.Mani[s][1] == 0)
                continue; // not dealt to: its cards stay in the deck
            for (const QString& c : d->second.PerPosto[s].split(' ', Qt::SkipEmptyParts))
                mani[s].push_back(CartaDaTesto(c));
            if (mani[s].size() != 5)
                qFatal("PartitaDiProva: hand %d deals to seat %d, which has no cards set", Mano, s);
        }
        for (const QString& c : d->second.Pescate.split(' ', Qt::SkipEmptyParts))
            mazzo.push_back(CartaDaTesto(c));
        const auto usata = [&](int16_t v, int16_t seme) {
            for (const auto& m : mani)
                for (const ::Carta& c : m)
                    if (c.Valore == v && c.Seme == seme)
                        return true;
            for (const ::Carta& c : mazzo)
                if (c.Valore == v && c.Seme == seme)
                    return true;
            return false;
        };
        for (int16_t v : {1, 7, 8, 9, 10, 11, 12, 13})
            for (int16_t seme = 1; seme <= 4; ++seme)
                if (!usata(v, seme))
                    mazzo.push_back(::Carta{v, seme});
        size_t prossima = 0;
        for (int n = 1; n <= 32; ++n) {
            ::Carta& c = t.Carte[n];
            const ::Carta* nuova = nullptr;
            if (c.Possessore >= 1) {
                int p = 1;
                while (t.Mani[c.Possessore][p] != n)
                    ++p;
                nuova = &mani[c.Possessore][p - 1];
            } else {
                nuova = &mazzo.at(prossima++);
            }
            c.Valore = nuova->Valore;
            c.Seme = nuova->Seme;
        }
    }
};

int32_t SommaDenaro(const Tavolo& t) {
    int32_t somma = t.Piatto;
    for (int s = 1; s <= 4; ++s)
        somma += t.Posti[s].Soldi;
    return somma;
}

// Hands without a pair and without four to a straight or a flush: nobody opens, and a
// computer seat folds to a bet of half the maximum.
const std::array<QString, 5> NessunaCoppia{"", "7c 9q Ff Rp 8p", "7q 8c 10f Dp Rc",
                                           "8q 9c Fp Df Ac", "7f 10c Fq Rf Aq"};

// Scores set by a test for the showdown; each leaves three of a kind of its hundreds as the
// hand's words (300: "un tris di nove"), so the award shows whose words it quotes.
std::array<int32_t, 5> PunteggiFissati{};
int32_t PunteggioFissato(Tavolo& t, int posto) {
    t.Esito = {};
    t.Esito.Categoria = CategoriaTris;
    t.Esito.Rango = static_cast<int8_t>(PunteggiFissati[posto] / 100);
    return PunteggiFissati[posto];
}

} // namespace

class TestPartita : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

    // Three hands nobody opens raise the minimum step by step, each announced and played
    // without a blind round while the pot grows by the antes; a hand opened and won brings
    // the minimum back to a pair of jacks and the blind round with it.
    void minimoCheSaleERitorna() {
        PartitaDiProva p(1500, 100, 1); // dealers 2, 3, 4, then the human
        for (int mano = 1; mano <= 5; ++mano)
            p.Carte(mano, NessunaCoppia);
        p.Carte(4, {"", "Ac Aq 7f 9p Fc", "7q 9c Ff Rp 8p", "7p 8c 10f Dp Rc", "8q 9q Fp Df Af"});
        p.Importi = {"5", "50"}; // the human's ante in hand 4, then its opening
        p.Umano = [&p](Tavolo& t) -> int32_t {
            if (t.Fase == FaseBuio)
                return 1;
            if (p.Mano == 4 && !t.Aperto)
                return 4;
            return 5;
        };
        p.AllInizioDellaMano = [&p](int mano) {
            if (mano == 5)
                RichiestaAbbandono(p.t);
        };
        p.Gioca();

        QCOMPARE(p.Mano, 5);
        QCOMPARE(p.MinimaAllInizio, (std::vector<int32_t>{200, 240, 280, 320, 200}));
        QCOMPARE(p.AvvisoDiApertura(1), QString());
        QCOMPARE(p.AvvisoDiApertura(2), Donne);
        QCOMPARE(p.AvvisoDiApertura(3), Re);
        QCOMPARE(p.AvvisoDiApertura(4), Assi);
        QCOMPARE(p.AvvisoDiApertura(5), QString());
        // Four antes of 5 a hand stay in the pot until the human's pair of aces takes it.
        QCOMPARE(p.PiattoAllInizio, (std::vector<int32_t>{0, 20, 40, 60, 0}));
        QCOMPARE(p.MessaggiMano(4, MessaggioAvviso),
                 QStringList{QStringLiteral("Anna ha vinto un piatto di 130 €.")});
        QVERIFY(p.TurniDiBuio(1) > 0);
        QCOMPARE(p.TurniDiBuio(2), 0);
        QCOMPARE(p.TurniDiBuio(3), 0);
        QCOMPARE(p.TurniDiBuio(4), 0);
        QVERIFY(p.TurniDiBuio(5) > 0);
        QCOMPARE(p.t.Posti[1].Soldi, 1500 - 5 * 5 - 50 + 130);
    }

    // Everybody left says "Parola": no cards are shown, the pot stays, and the next hand is
    // dealt only to those seats, announced with the minimum of a pair of aces.
    void ParolaDaTutti() {
        PartitaDiProva p(1500, 100, 4); // the human deals first; Tarcisio speaks first
        p.Importi = {"10"};
        // Tarcisio posts the blind; Nives declines the counter-blind and leads; the human
        // folds; the three low pairs accept, change three cards each and check.
        p.AiComandi = [&p] {
            p.Caso = p.Mano == 1 && p.t.Fase == FaseBuio && p.t.FumettoPosto == 2 ? 0.0f : 0.999f;
        };
        p.Carte(1, {"", "10c Fq Df 7p 9p", "7c 7q 9f Fp Rc", "8c 8q 10f Dp Ac", "9c 9q Ff Rp 7f"},
                "8f 10q Dc Rq Fc 10p Aq Dq 8p");
        p.Carte(2, {"", "", "7c 8q 10f Dp Rc", "7q 8f 10p Dc Af", "9c Fq Rf Ap 8p"});
        p.AllInizioDellaMano = [&p](int mano) {
            if (mano == 2)
                RichiestaAbbandono(p.t);
        };
        bool cartaScoperta = false;
        p.vista.DopoAttesa = [&](int) {
            for (int s = 2; s <= 4; ++s)
                for (int k = 1; k <= 5; ++k)
                    cartaScoperta =
                        cartaScoperta ||
                        (p.t.Mani[s][k] && p.t.Carte[p.t.Mani[s][k]].Stato == StatoFaccia);
        };
        p.Gioca();

        QCOMPARE(p.Mano, 2);
        QVERIFY(!cartaScoperta);
        // After the blind the seat that stopped the counter-blinds speaks first, and the
        // final round starts from it too (it is Apertore), not from the first seat.
        QCOMPARE(p.Ordine(1, FaseApertura), (QList<int>{3, 4, 1, 2}));
        QCOMPARE(p.Ordine(1, FaseScommesse), (QList<int>{3, 4, 2}));
        const QStringList mano1 = p.RegistroMano(1);
        // Each of the three says "Parola" and nobody bets.
        QSet<QString> parola;
        for (const QString& r : mano1.filter(QRegularExpression("^Fumetto . Parola$")))
            parola << r.mid(8, 1);
        QCOMPARE(parola, (QSet<QString>{"2", "3", "4"}));
        QVERIFY(mano1.filter(QRegularExpression("^Fumetto . Scommetto")).isEmpty());
        QCOMPARE(p.MessaggiMano(1, MessaggioAvviso), QStringList{});
        // Antes of 10, the blind of 80 and two accepts of 80.
        QCOMPARE(p.PiattoAllInizio, (std::vector<int32_t>{0, 280}));
        QCOMPARE(p.MinimaAllInizio, (std::vector<int32_t>{200, 320}));
        QCOMPARE(p.AvvisoDiApertura(2), Assi);
        QCOMPARE(p.TurniDiBuio(2), 0);
        // Only the three seats of the carried pot pay the ante of 5 and get cards.
        QVERIFY(!p.t.Posti[1].InGioco);
        QCOMPARE(p.t.Posti[1].Soldi, 1490);
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(p.t.Mani[1][k], int16_t{0});
        QVERIFY(!p.RegistroMano(2).contains("DisegnaMano 1"));
        QCOMPARE(p.t.Piatto, 295);
    }

    // The dealer asks an ante of 100 and seat 3 holds 60: it leaves the table and its 60
    // euros leave with it; it never plays again.
    void chiNonPagaLInvitoEsce() {
        PartitaDiProva p(5000, 1000, 1);
        p.Carte(1, NessunaCoppia);
        p.Carte(2, {"", "7c 9q Ff Rp 8p", "7q 8c 10f Dp Rc", "", "7f 10c Fq Rf Aq"});
        p.AllInizioDellaMano = [&p](int mano) {
            if (mano == 1) {
                AggiornaSoldi(p.t, 3, 60);
                p.Caso = 0.0f; // the dealer's draw: the larger ante, a tenth of the maximum
            } else {
                RichiestaAbbandono(p.t);
            }
        };
        p.AiComandi = [&p] { p.Caso = 0.999f; }; // the ante was drawn before the speech
        p.Gioca();

        const QStringList mano1 = p.RegistroMano(1);
        QVERIFY(mano1.contains(QStringLiteral("Fumetto 2 La mia puntata d'invito è 100 €")));
        QVERIFY(mano1.contains(QStringLiteral("Posto 3 Nives nascosto")));
        QCOMPARE(p.t.Posti[3].Soldi, 0);
        QVERIFY(!p.t.NomeVisibile[3]);
        // Its label is hidden as it was, not updated.
        QCOMPARE(p.vista.TestoSoldi[3], QStringLiteral("€ 60"));
        QCOMPARE(p.PiattoAllInizio[1], 300);
        QCOMPARE(SommaDenaro(p.t), 3 * 5000);
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(p.t.Mani[3][k], int16_t{0});
        QCOMPARE(p.Mano, 2);
    }

    // Leaving: without money the match ends after the turn under way and the hand is left
    // unfinished (its pot is not paid out); with money the hand is played out first.
    void abbandono_data() {
        QTest::addColumn<bool>("senzaSoldi");
        QTest::addColumn<bool>("duranteLInvito");
        QTest::addColumn<bool>("manoCompletata");
        QTest::addColumn<int>("soldiIniziali"); // the human's money before the first ante
        QTest::newRow("senza soldi, durante un turno") << true << false << false << 3;
        QTest::newRow("senza soldi, durante l'invito") << true << true << false << 3;
        QTest::newRow("con soldi, durante un turno") << false << false << true << 500;
        QTest::newRow("con soldi, durante l'invito") << false << true << true << 500;
        // One euro left after the first ante: the human begins the second hand with money,
        // loses it to that hand's ante, and the hand is still played out.
        QTest::newRow("un euro all'inizio della mano") << true << false << true << 6;
    }
    void abbandono() {
        QFETCH(bool, senzaSoldi);
        QFETCH(bool, duranteLInvito);
        QFETCH(bool, manoCompletata);
        QFETCH(int, soldiIniziali);

        // Without money, the human cannot pay the ante of the first hand and watches the
        // second; the leave is asked in the second hand either way.
        PartitaDiProva p(500, 100, 1);
        p.Carte(1, NessunaCoppia);
        p.Carte(2, NessunaCoppia);
        p.AllInizioDellaMano = [&](int mano) {
            if (mano == 1)
                AggiornaSoldi(p.t, 1, soldiIniziali);
        };
        p.AiComandi = [&] {
            const bool momento = duranteLInvito ? p.t.Fase != FaseApertura && p.t.FumettoPosto != 0
                                                : p.t.Fase == FaseApertura && p.t.FumettoPosto == 4;
            if (p.Mano == 2 && momento && !p.t.AbbandonoRichiesto)
                RichiestaAbbandono(p.t);
        };
        p.Gioca();

        QCOMPARE(p.Mano, 2);
        QVERIFY(p.t.AbbandonoRichiesto);
        const QStringList mano2 = p.RegistroMano(2);
        const qsizetype uscita = mano2.indexOf("UltimaMano");
        QVERIFY(uscita > 0);
        const QStringList dopo = mano2.mid(uscita);
        const QString domanda = mano2[uscita - 1];
        QCOMPARE(domanda.endsWith(QStringLiteral("Verrà completata l'ultima mano di gioco.")),
                 !senzaSoldi);
        // With money the other seats still play the hand, it is cleared, and no hand follows.
        QCOMPARE(dopo.filter(QRegularExpression("^Turno ")).isEmpty(), !manoCompletata);
        QCOMPARE(dopo.contains("CancellaMano 4"), manoCompletata);
        QCOMPARE(dopo.contains("PuntatoreAttesa 1"), manoCompletata && duranteLInvito);
        if (!manoCompletata)
            QVERIFY(p.t.Piatto > 0);
        QVERIFY(dopo.last().startsWith(QLatin1String("Messaggio 5 Con questa partita hai perso")));
    }

    // The human, without money, confirms leaving while a computer seat draws its fourth card
    // in the second pass of the draw: the match ends there, with no further turn.
    void abbandonoNelSecondoPassaggioDelCambio() {
        PartitaDiProva p(500, 100, 1); // dealers 2, then 3
        p.Carte(1, {"", "", NessunaCoppia[2], NessunaCoppia[3], NessunaCoppia[4]});
        // Tarcisio opens with three kings; Nives and Ruggero call without a pair or a draw and
        // change four cards each.
        p.Carte(2, {"", "", "Rc Rq Rf 7p 9c", "7c 9q Ff Dp 8p", "7q 8f 10p Dc Af"});
        p.AllInizioDellaMano = [&p](int mano) {
            if (mano == 1)
                AggiornaSoldi(p.t, 1, 3); // the human cannot pay the ante of 5
        };
        p.AiComandi = [&p] {
            if (p.Mano == 2 && p.t.Fase == FaseCambio && !p.t.CambioInCorso &&
                !p.t.AbbandonoRichiesto)
                RichiestaAbbandono(p.t);
        };
        p.Gioca();

        QCOMPARE(p.Mano, 2);
        QVERIFY(p.t.AbbandonoRichiesto);
        const QStringList mano2 = p.RegistroMano(2);
        const QStringList dopo = mano2.mid(mano2.indexOf("UltimaMano"));
        QVERIFY(dopo.size() > 1);
        QVERIFY(dopo.filter(QRegularExpression("^Turno ")).isEmpty());
        QVERIFY(dopo.last().startsWith(QLatin1String("Messaggio 5 Con questa partita hai perso")));
    }

    // A carried pot whose seats have all run out of money: the carry ends and the seats
    // still seated play for it, one with a single euro too.
    void piattoRiportatoSenzaIPostiDelPiatto_data() {
        QTest::addColumn<int>("soldiRuggero"); // set when the carried hand starts; 0 leaves it
        QTest::addColumn<int>("invito");       // the third hand's ante, Ruggero's
        QTest::newRow("Ruggero con i suoi soldi") << 0 << 5;
        QTest::newRow("Ruggero con un euro esatto") << 1 << 1;
    }
    void piattoRiportatoSenzaIPostiDelPiatto() {
        QFETCH(int, soldiRuggero);
        QFETCH(int, invito);

        PartitaDiProva p(1500, 100, 4);
        p.Importi = {"10"};
        p.AiComandi = [&p] {
            p.Caso = p.Mano == 1 && p.t.Fase == FaseBuio && p.t.FumettoPosto == 2 ? 0.0f : 0.999f;
        };
        // Tarcisio and Nives check with low pairs; Ruggero and the human fold.
        p.Carte(1, {"", "10c Fq Df 7p 9p", "7c 7q 9f Fp Rc", "8c 8q 10f Dp Ac", "9c Dq Ff Rp 7f"},
                "8f 10q Dc Rq Fc 10p");
        p.Carte(2, {"", "", "7c 8q 10f Dp Rc", "7q 8f 10p Dc Af", ""});
        p.Carte(3, {"", "7c 9q Ff Rp 8p", "", "", "7f 10c Fq Rf Aq"});
        p.AllInizioDellaMano = [&](int mano) {
            if (mano == 2) {
                // Exactly the ante each: after paying it they have nothing left.
                AggiornaSoldi(p.t, 2, 5);
                AggiornaSoldi(p.t, 3, 5);
                if (soldiRuggero > 0)
                    AggiornaSoldi(p.t, 4, soldiRuggero);
            }
            if (mano == 3)
                RichiestaAbbandono(p.t);
        };
        p.Gioca();

        QCOMPARE(p.Mano, 3);
        QCOMPARE(p.MinimaAllInizio, (std::vector<int32_t>{200, 320, 200}));
        QCOMPARE(p.AvvisoDiApertura(3), QString());
        QVERIFY(p.TurniDiBuio(3) > 0);
        QVERIFY(p.RegistroMano(3).contains("DisegnaMano 1"));
        QVERIFY(p.RegistroMano(3).contains("DisegnaMano 4"));
        // The carried pot (the antes, the blind and an accept of 80, two more antes of 5)
        // with this hand's two antes.
        QCOMPARE(p.PiattoAllInizio[2], 40 + 80 + 80 + 10);
        QCOMPARE(p.t.Piatto, 40 + 80 + 80 + 10 + 2 * invito);
    }

    // Four hands in a row nobody opens: the minimum stops at a pair of aces.
    void minimoFermoAllAsso() {
        PartitaDiProva p(1500, 100, 1); // dealers 2, 3, 4, the human, 2
        for (int mano = 1; mano <= 5; ++mano)
            p.Carte(mano, NessunaCoppia);
        p.Importi = {"5"};
        p.AllInizioDellaMano = [&p](int mano) {
            if (mano == 5)
                RichiestaAbbandono(p.t);
        };
        p.Gioca();

        QCOMPARE(p.Mano, 5);
        QCOMPARE(p.MinimaAllInizio, (std::vector<int32_t>{200, 240, 280, 320, 320}));
        QCOMPARE(p.AvvisoDiApertura(5), Assi);
        QCOMPARE(p.TurniDiBuio(5), 0);
        QCOMPARE(p.PiattoAllInizio, (std::vector<int32_t>{0, 20, 40, 60, 80}));
    }

    // A raise in the answers sends the seats that had already called round again: the draw
    // starts with every bet matched. The human then changes four cards, the fourth in the
    // pass after everybody's draw, and sees the new hand face up before the final bet.
    void risposteFinoAllaPari() {
        PartitaDiProva p(1500, 100, 2); // Nives deals; Ruggero speaks first, the human second
        p.Carte(1, {"", "8p 9c Fq Df Af", "Ac Aq 7f 9p Fc", "7q 8c 10f Dp Rc", "7c 8q 9f 10p Rf"},
                "7p 8f 10c Dq Rq");
        p.Importi = {"60", "10"}; // the human's raise, then its bet after the draw
        QString manoAllaScommessa;
        bool tuttaScoperta = false;
        p.Umano = [&](Tavolo& t) -> int32_t {
            switch (t.Fase) {
            case FaseBuio:
                return 1;
            case FaseApertura:
                return 5;
            case FaseAccettazione:
                return 10;
            case FaseCambio:
                for (int k = 1; k <= 4; ++k) {
                    t.CartaPresa = t.Mani[1][k];
                    SelezionaCarta(t);
                }
                return 12;
            default:
                manoAllaScommessa = TestoMano(t, 1);
                tuttaScoperta = true;
                for (int k = 1; k <= 5; ++k)
                    tuttaScoperta = tuttaScoperta && t.Carte[t.Mani[1][k]].Stato == StatoFaccia;
                return 14;
            }
        };
        std::vector<int> debitoAlCambio;
        p.AiComandi = [&] {
            if (p.t.Fase != FaseCambio || !debitoAlCambio.empty())
                return;
            for (int s = 1; s <= 4; ++s)
                if (p.t.Posti[s].InGioco)
                    debitoAlCambio.push_back(p.t.PuntataCorrente - p.t.Posti[s].Puntata);
        };
        p.AllInizioDellaMano = [&p](int) { RichiestaAbbandono(p.t); };
        p.Gioca();

        QCOMPARE(p.Mano, 1);
        // Ruggero calls 20, the human raises to 60, Tarcisio and Nives fold, and Ruggero,
        // holding a straight draw, answers the raise in a second pass.
        QCOMPARE(p.Ordine(1, FaseAccettazione), (QList<int>{4, 1, 2, 3, 4}));
        QCOMPARE(debitoAlCambio, (std::vector<int>{0, 0}));
        QCOMPARE(manoAllaScommessa, QStringLiteral("8f 10c Dq Rq Af"));
        QVERIFY(tuttaScoperta);
        // Antes of 5, the opening of 20 called by Nives, 60 each, the bet of 10 that Ruggero
        // folds to.
        QCOMPARE(p.MessaggiMano(1, MessaggioAvviso),
                 QStringList{QStringLiteral("Anna ha vinto un piatto di 190 €.")});
        QCOMPARE(p.t.Posti[1].Soldi, 1500 - 5 - 60 - 10 + 190);
        QCOMPARE(p.t.Posti[4].Soldi, 1500 - 5 - 60);
    }

    // A blind nobody answers: the seat that stopped the counter-blinds leads the opening
    // round, and the seat that posted the blind, left alone in the hand, gets no turn to
    // confirm it; it takes the pot.
    void buioSenzaRisposta_data() {
        QTest::addColumn<int>("primoMazziere"); // the first hand's dealer passes on from it
        QTest::addColumn<int>("buio");          // the seat that posts the blind
        QTest::addColumn<QList<int>>("ordine"); // the opening round
        QTest::addColumn<QString>("avviso");
        // The human deals and asks an ante of 10; Nives stops the counter-blinds.
        QTest::newRow("Tarcisio al buio")
            << 4 << 2 << QList<int>{3, 4, 1} << "Tarcisio ha vinto un piatto di 120 €.";
        // Nives deals an ante of 5; the human stops the counter-blinds and speaks first.
        QTest::newRow("Ruggero al buio, l'umano lo ferma")
            << 2 << 4 << QList<int>{1, 2, 3} << "Ruggero ha vinto un piatto di 60 €.";
    }
    void buioSenzaRisposta() {
        QFETCH(int, primoMazziere);
        QFETCH(int, buio);
        QFETCH(QList<int>, ordine);
        QFETCH(QString, avviso);
        PartitaDiProva p(1500, 100, primoMazziere);
        p.Importi = {"10"};
        p.AiComandi = [&] {
            p.Caso = p.t.Fase == FaseBuio && p.t.FumettoPosto == buio ? 0.0f : 0.999f;
        };
        p.Carte(1, NessunaCoppia);
        p.AllInizioDellaMano = [&p](int) { RichiestaAbbandono(p.t); };
        p.Gioca();

        QCOMPARE(p.Mano, 1);
        QCOMPARE(p.Ordine(1, FaseApertura), ordine);
        // The antes and the blind of twice the pot.
        QCOMPARE(p.MessaggiMano(1, MessaggioAvviso), QStringList{avviso});
    }

    // A pot carried from a final round nobody bet in (Tarcisio, Nives and Ruggero check;
    // the human folded), and how the carried hand ends: the pot awarded or compared closes
    // the carry and brings the minimum back to a pair of jacks, so the next hand deals to
    // the human again, with a blind round.
    void dopoIlPiattoRiportato_data() {
        QTest::addColumn<QList<int>>("soldi");  // seats 2..4 when the carried hand starts
        QTest::addColumn<QStringList>("carte"); // seats 2..4 and the cards drawn
        QTest::addColumn<bool>("apreForte");    // Nives opens with half the maximum
        QTest::addColumn<QString>("avviso");    // how the carried hand ends
        QTest::addColumn<QList<int>>("finali"); // seats 2..4 at the end of that hand

        // Nives opens with a straight and both others fold.
        QTest::newRow("uno solo dopo le risposte")
            << QList<int>{}
            << QStringList{"7c 9q Ff Rp 8p", "7q 8f 9c 10p Fc", "8c 10f Dp Rc Aq", ""} << true
            << "Nives ha vinto un piatto di 345 €." << QList<int>{1405, 1700, 1405};
        // Ruggero calls with a pair of kings and calls her bet of 50: the straight wins.
        QTest::newRow("confronto dopo una scommessa")
            << QList<int>{}
            << QStringList{"7c 9q Ff Rp 8p", "7q 8f 9c 10p Fc", "Rc Rq Dp 7p Aq", "8c 10f Aq"}
            << true << "Nives ha vinto un piatto di 495 €, con una scala media."
            << QList<int>{1405, 1800, 1305};
        // Nives and Ruggero cannot pay the ante: the pot goes to Tarcisio, the one who did.
        QTest::newRow("uno solo paga l'invito")
            << QList<int>{1410, 3, 3} << QStringList{"7c 9q Ff Rp 8p", "", "", ""} << false
            << "Tarcisio ha vinto un piatto di 285 €." << QList<int>{1690, 0, 0};
        // Nives opens with all she has left, Ruggero calls with all he has, Tarcisio keeps
        // money but no pair: nobody can bet after the draw, and the hands are compared.
        QTest::newRow("tutti dentro, uno con soldi")
            << QList<int>{30, 9, 9}
            << QStringList{"7c 9q Ff Rp 8p", "Dc Dq 8f 8c Ac", "Rc Rq Rf 7p 9c",
                           "7q 9f 10p 8q 10c Fq Af"}
            << false << "Ruggero ha vinto un piatto di 307 €, con un tris di re."
            << QList<int>{21, 0, 307};
        QTest::newRow("tutti dentro, nessuno con soldi")
            << QList<int>{9, 9, 9}
            << QStringList{"7c 9q Ff Rp 8p", "Dc Dq 8f 8c Ac", "Rc Rq Rf 7p 9c", "7q 9f 10p"}
            << false << "Ruggero ha vinto un piatto di 303 €, con un tris di re."
            << QList<int>{4, 0, 303};
    }
    void dopoIlPiattoRiportato() {
        QFETCH(QList<int>, soldi);
        QFETCH(QStringList, carte);
        QFETCH(bool, apreForte);
        QFETCH(QString, avviso);
        QFETCH(QList<int>, finali);

        PartitaDiProva p(1500, 100, 4);
        p.Importi = {"10", "10"}; // the human's antes, when it deals
        p.AiComandi = [&] {
            const bool buio = p.Mano == 1 && p.t.Fase == FaseBuio && p.t.FumettoPosto == 2;
            const bool apre = apreForte && p.Mano == 2 && p.t.Fase == FaseApertura && !p.t.Aperto &&
                              p.t.FumettoPosto == 3;
            p.Caso = buio || apre ? 0.0f : 0.999f;
        };
        p.Carte(1, {"", "10c Fq Df 7p 9p", "7c 7q 9f Fp Rc", "8c 8q 10f Dp Ac", "9c 9q Ff Rp 7f"},
                "8f 10q Dc Rq Fc 10p Aq Dq 8p");
        p.Carte(2, {"", "", carte[0], carte[1], carte[2]}, carte[3]);
        p.Carte(3, NessunaCoppia);
        std::array<int32_t, 5> allaFine{};
        p.AllInizioDellaMano = [&](int mano) {
            if (mano == 2) {
                for (int s = 2; s <= 4 && !soldi.isEmpty(); ++s)
                    AggiornaSoldi(p.t, s, soldi[s - 2]);
            } else if (mano == 3) {
                for (int s = 2; s <= 4; ++s)
                    allaFine[s] = p.t.Posti[s].Soldi;
                RichiestaAbbandono(p.t);
            }
        };
        p.Gioca();

        QCOMPARE(p.Mano, 3);
        QCOMPARE(p.MinimaAllInizio, (std::vector<int32_t>{200, 320, 200}));
        QCOMPARE(p.MessaggiMano(2, MessaggioAvviso), QStringList{avviso});
        QCOMPARE(p.PiattoAllInizio[2], 0);
        for (int s = 2; s <= 4; ++s)
            QCOMPARE(allaFine[s], finali[s - 2]);
        QVERIFY(!p.RegistroMano(2).contains("DisegnaMano 1"));
        QVERIFY(p.RegistroMano(3).contains("DisegnaMano 1"));
        QVERIFY(p.TurniDiBuio(3) > 0);
    }

    // A final round nobody bets in after the human opened: Tarcisio and Nives call with low
    // pairs and check after the draw, Ruggero sits out. The human's opening leaves it with
    // nothing or with exactly 1 €: without money it could not play a carried hand, so the
    // hands are compared now; with its last euro it can, and the pot is carried to the three.
    void finaleSenzaScommesse_data() {
        QTest::addColumn<QString>("apertura");
        QTest::addColumn<QStringList>("avvisi"); // the notices of the first hand
        QTest::addColumn<int>("minima");         // the second hand's minimum opening
        QTest::addColumn<int>("soldiUmano");     // at the start of the second hand
        QTest::newRow("l'umano tutto dentro: confronto")
            << "15" << QStringList{"Anna ha vinto un piatto di 60 €, con una doppia coppia di re."}
            << 200 << 60;
        QTest::newRow("l'umano con un euro: il piatto è riportato")
            << "14" << QStringList{} << 320 << 1;
    }
    void finaleSenzaScommesse() {
        QFETCH(QString, apertura);
        QFETCH(QStringList, avvisi);
        QFETCH(int, minima);
        QFETCH(int, soldiUmano);

        PartitaDiProva p(1500, 100, 1); // Tarcisio deals the first hand: an ante of 5
        p.Importi = {apertura};         // no more than the pot of three antes
        p.Preferenze = {1, 4, 13, 15, 5, 6, 11, 18, 9, 16, 8};
        p.Carte(1, {"", "Rc Rq 9c 9q Af", "7c 7q 8f 10p Dc", "8c 8q 10f Fp Ap", ""},
                "9f Dp 7p 10q Fc Ac");
        int soldiDopo = -1;
        std::array<bool, 5> inGiocoDopo{};
        p.AllInizioDellaMano = [&](int mano) {
            if (mano == 1) {
                for (auto [posto, soldi] : {std::pair{1, 20}, {2, 1000}, {3, 1000}, {4, 3}})
                    AggiornaSoldi(p.t, posto, soldi);
            } else {
                soldiDopo = p.t.Posti[1].Soldi;
                for (int s = 1; s <= 4; ++s)
                    inGiocoDopo[s] = p.t.Posti[s].InGioco;
                RichiestaAbbandono(p.t);
            }
        };
        p.Gioca();

        QVERIFY(p.Mano >= 2);
        QVERIFY(p.RegistroMano(1).contains(QStringLiteral("Umano 4")));
        QCOMPARE(p.Ordine(1, FaseScommesse), (QList<int>{1, 2, 3}));
        QCOMPARE(p.MessaggiMano(1, MessaggioAvviso), avvisi);
        QCOMPARE(p.MinimaAllInizio[1], minima);
        QCOMPARE(soldiDopo, soldiUmano);
        QCOMPARE(p.PiattoAllInizio[1], avvisi.isEmpty() ? 57 : 0);
        // Ruggero could not pay the first ante and has left the table.
        QCOMPARE(inGiocoDopo, (std::array<bool, 5>{false, true, true, true, false}));
    }

    // The match ends because no other seat can play on: the pot on the table is the
    // human's, announced before the report. When the human leaves, an unplayed pot is
    // left where it is.
    void piattoAllUmanoRimastoSolo_data() {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QStringList>("fine"); // the last notices and the report
        QTest::addColumn<int>("soldiUmano");
        // The human asks an ante of 100 that the three, with 60 each, cannot pay.
        QTest::newRow("invito che nessun altro paga")
            << 0
            << QStringList{"Anna ha vinto un piatto di 100 €.",
                           "Con questa partita non hai vinto e non hai perso nulla!"}
            << 5000;
        // Nobody opens; the three paid the ante of 50 with their last money.
        QTest::newRow("piatto di una mano non aperta")
            << 1
            << QStringList{"Anna ha vinto un piatto di 200 €.",
                           "Con questa partita hai vinto 150 €.\nVuoi inviare il tuo punteggio "
                           "alla classifica su WEB?"}
            << 5150;
        // The human takes the three's last money: no empty pot is announced.
        QTest::newRow("l'umano vince tutto")
            << 3
            << QStringList{"Anna ha vinto un piatto di 250 €.",
                           "Con questa partita hai vinto 150 €.\nVuoi inviare il tuo punteggio "
                           "alla classifica su WEB?"}
            << 5150;
        QTest::newRow("l'umano se ne va: il piatto resta")
            << 2 << QStringList{"Con questa partita hai perso 50 €."} << 4950;
    }
    void piattoAllUmanoRimastoSolo() {
        QFETCH(int, caso);
        QFETCH(QStringList, fine);
        QFETCH(int, soldiUmano);
        PartitaDiProva p(5000, 1000, caso == 0 ? 4 : 1);
        p.Importi = {caso == 3 ? "50" : "100"};
        if (caso == 3) {
            // A pair of aces to open with.
            std::array<QString, 5> mani = NessunaCoppia;
            mani[1] = QStringLiteral("Ap Af 7p 9f Dc");
            p.Carte(1, mani);
            p.Umano = [](Tavolo& t) -> int32_t { return t.Fase == FaseApertura ? 4 : 1; };
        } else {
            p.Carte(1, NessunaCoppia);
        }
        p.AllInizioDellaMano = [&](int mano) {
            if (mano != 1)
                return;
            for (int s = 2; s <= 4; ++s)
                AggiornaSoldi(p.t, s, caso == 0 ? 60 : 50);
            if (caso == 2)
                RichiestaAbbandono(p.t);
        };
        p.Gioca();

        const QStringList messaggi =
            p.Messaggi({MessaggioAvviso, MessaggioDomanda, MessaggioFisso});
        QCOMPARE(messaggi.mid(messaggi.size() - fine.size()), fine);
        QCOMPARE(p.t.Posti[1].Soldi, soldiUmano);
        QCOMPARE(p.Mano, 1);
    }

    // The showdown from Apertore, hands with set scores.
    void confronto_data() {
        QTest::addColumn<int>("apertore");
        QTest::addColumn<QList<int>>("punteggi"); // seats 1..4
        QTest::addColumn<QList<int>>("vincite");  // seats 1..4
        QTest::addColumn<QString>("avviso");
        QTest::addColumn<QList<int>>("gettate"); // computer hands thrown away unseen
        QTest::addColumn<int>("attesa");         // ms of waiting

        // 200 ms for each card turned, 700 after each computer hand shown; a beaten one is
        // gathered (25 steps of 15 ms) and then 700.
        QTest::newRow("250 250 300 300: due vincitori, 1 euro perso")
            << 1 << QList<int>{250, 250, 300, 300} << QList<int>{0, 0, 50, 50}
            << "Il piatto di 101 € viene diviso in 2." << QList<int>{} << 1000 + 3 * 1700;
        QTest::newRow("il primo tiene: la descrizione è la sua")
            << 2 << QList<int>{150, 300, 100, 200} << QList<int>{0, 101, 0, 0}
            << "Ruggero ha vinto un piatto di 101 €, con un tris di nove." << QList<int>{3, 4}
            << 1000 + 2 * 1075;
        QTest::newRow("l'umano batte chi guidava")
            << 3 << QList<int>{300, 50, 100, 200} << QList<int>{101, 0, 0, 0}
            << "Anna ha vinto un piatto di 101 €, con un tris di nove." << QList<int>{2}
            << 1000 + 1700 + 1075;
        QTest::newRow("quattro pari")
            << 4 << QList<int>{400000, 400000, 400000, 400000} << QList<int>{25, 25, 25, 25}
            << "Il piatto di 101 € viene diviso in 4." << QList<int>{} << 1000 + 2 * 1700;
    }
    void confronto() {
        QFETCH(int, apertore);
        QFETCH(QList<int>, punteggi);
        QFETCH(QList<int>, vincite);
        QFETCH(QString, avviso);
        QFETCH(QList<int>, gettate);
        QFETCH(int, attesa);

        TavoloDiProva d;
        Tavolo& t = d.t;
        t.Nome[1] = QStringLiteral("Anna");
        const QStringList mani{"7c 8q 9f Fp Rc", "7q 8c 10f Dp Ac", "8f 9c Fq Df Aq",
                               "7f 10c Fc Rf Ap"};
        for (int s = 1; s <= 4; ++s) {
            ManoDiProva(t, s, mani[s - 1]);
            PunteggiFissati[s] = punteggi[s - 1];
            t.Posti[s].Soldi = 1000;
        }
        AggiornaPiatto(t, 101);
        t.Apertore = static_cast<int16_t>(apertore);

        ConfrontaMani(t, PunteggioFissato);

        QCOMPARE(d.v.TestiMessaggi(), QStringList{avviso});
        QCOMPARE(t.Piatto, 0);
        for (int s = 1; s <= 4; ++s) {
            QCOMPARE(t.Posti[s].Soldi, 1000 + vincite[s - 1]);
            QCOMPARE(t.Posti[s].InGioco, vincite[s - 1] > 0);
            // A hand beaten when its turn came is thrown away unseen; the human's stays.
            QCOMPARE(t.Mani[s][1] == 0, gettate.contains(s));
        }
        QCOMPARE(d.v.TempoTotale, attesa);
    }
};

QTEST_GUILESS_MAIN(TestPartita)
#include "test_partita.moc"
