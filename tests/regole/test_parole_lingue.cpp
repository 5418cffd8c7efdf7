// The words the game assembles from values — amounts, names, hands, counts of cards and of
// hours — in Italian, the code's own, and in English through the translation the game ships.
// Italian must come out exactly as before a translation existed; English must put each value
// where English puts it ("40 €" becomes "€40") and say the counts in its plural forms.

#include "bank/DisegniBanca.h"
#include "bank/ParoleStatistiche.h"
#include "bank/TempoGioco.h"
#include "game/Parole.h"
#include "game/ParoleRegistro.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <QtTest>
#include <functional>

namespace {

// Builds a hand result from a category, a rank and a straight form, the form defaulting to
// ScalaNessuna for every category but the straight. In the rows below, rank 1 reads as sevens, 5
// as jacks, 6 as queens, 7 as kings and 8 as aces.
EsitoMano Esito(CategoriaMano categoria, int rango, FormaScala scala = ScalaNessuna) {
    EsitoMano e;
    e.Categoria = categoria;
    e.Rango = static_cast<int8_t>(rango);
    e.Scala = scala;
    return e;
}

// Builds a Parla event carrying a spoken line. The amount and the card count default to zero for
// lines such as Servito that carry neither; the count is narrowed to int8_t, and the rows only
// pass 0 to 3.
EventoGioco Parla(Detto detto, int64_t importo = 0, int quante = 0) {
    EventoGioco e{.Tipo = TipoEvento::Parla};
    e.Parola = detto;
    e.Importo = importo;
    e.Quante = static_cast<int8_t>(quante);
    return e;
}

using Testo = std::function<QString()>;

} // namespace

// Registers the std::function type with Qt's meta-type system so QTest can hold it in a data
// column; addColumn<Testo> needs it.
Q_DECLARE_METATYPE(Testo)

class TestParoleLingue : public QObject {
    Q_OBJECT
    QTranslator inglese;

    // Removing the translator first keeps repeated calls from stacking it, and leaves Italian with
    // no translator, so Italian is the code's own strings. The default QLocale is switched too, so
    // anything formatted through it follows the chosen language.
    void Lingua(bool eng) {
        QCoreApplication::removeTranslator(&inglese);
        if (eng)
            QVERIFY(QCoreApplication::installTranslator(&inglese));
        QLocale::setDefault(eng ? QLocale(QLocale::English, QLocale::Ireland)
                                : QLocale(QLocale::Italian, QLocale::Italy));
    }

  private slots:
    // Loads the shipped English translation once, before any row runs; QUADRIVO_QM is a
    // string-literal macro naming the .qm file.
    void initTestCase() { QVERIFY(inglese.load(QStringLiteral(QUADRIVO_QM))); }
    // Puts back Italian and the Italian locale after the last row.
    void cleanupTestCase() { Lingua(false); }

    // Each row stores a callable rather than a finished string, because the text must be produced
    // twice, once after each language switch. A string built here would be fixed in whatever
    // language was active while the data were being set up.
    void parole_data() {
        QTest::addColumn<Testo>("testo");
        QTest::addColumn<QString>("italiano");
        QTest::addColumn<QString>("english");
        // Row names stay plain ASCII, while the expected texts go through fromUtf8 because they
        // hold €, card suits and accented letters.
        const auto riga = [](const char* nome, Testo t, const char* it, const char* en) {
            QTest::newRow(nome) << t << QString::fromUtf8(it) << QString::fromUtf8(en);
        };
        // Amounts: the sign's side and the grouping follow the language.
        riga(
            "soldi", [] { return Parole::Soldi(1250); }, "€ 1.250", "€1,250");
        riga(
            "soldi negativi", [] { return Parole::Soldi(-40); }, "€ -40", "€-40");
        riga(
            "piatto", [] { return Parole::Piatto(12500); }, " € 12.500 ", " €12,500 ");
        // A match's result in the history: the sign before the whole amount.
        const auto risultato = [](int64_t r) {
            // Only Chiusa and Risultato are set in the match record; an open match must print its
            // state, not the amount.
            return [r] { return ParoleStatistiche::Risultato({.Chiusa = true, .Risultato = r}); };
        };
        // For -588, Italian writes "-588 €" and English "-€588", with the sign ahead of the
        // currency. Zero gets no plus sign in either language.
        riga("partita persa", risultato(-588), "-588 €", "-€588");
        riga("partita vinta", risultato(1250), "+1.250 €", "+€1,250");
        riga("partita pari", risultato(0), "0 €", "€0");
        riga(
            "partita non conclusa",
            [] { return ParoleStatistiche::Risultato({.Chiusa = false, .Risultato = 40}); },
            "non conclusa", "unfinished");
        riga(
            "quota", [] { return ParoleStatistiche::Quota(12, 40); }, "12 su 40 (30,0 %)",
            "12 of 40 (30.0%)");
        // A recorded hand speaks the language shown now, its words worked out from its cards;
        // cards that cannot be read back keep the words recorded with them.
        const auto mano = [](const char* carte, const char* parole) {
            // The lambda captures the two const char* pointers by value; they point to string
            // literals, so they are still valid whenever the row runs.
            return [=] {
                ManoStorica m;
                m.CarteUmano = QString::fromUtf8(carte);
                m.ManoUmano = QString::fromUtf8(parole);
                return ParoleStatistiche::TestoMano(m);
            };
        };
        riga("mano registrata", mano("9♠ 9♣ 9♦ 9♥ 10♣", "un poker di nove"),
             "Le tue carte: 9♠ 9♣ 9♦ 9♥ 10♣ (un poker di nove)",
             "Your cards: 9♠ 9♣ 9♦ 9♥ 10♣ (four of a kind, nines)");
        // With "X" among the cards, the hand cannot be worked out again, so both languages show
        // the Italian words recorded with it.
        riga("mano illeggibile", mano("9♠ 9♣ X", "un tris di nove"),
             "Le tue carte: 9♠ 9♣ X (un tris di nove)", "Your cards: 9♠ 9♣ X (un tris di nove)");
        riga(
            "apro", [] { return Parole::Detto(Parla(Detto::Apro, 1040)); },
            "Apro con una puntata di 1.040 €", "I open for €1,040");
        // Unlike the other amounts, the blind is printed with no grouping in either language:
        // 1250, not 1.250 or 1,250.
        riga(
            "buio senza separatore", [] { return Parole::Detto(Parla(Detto::Buio, 1250)); },
            "Buio (1250 €)", "Blind (€1250)");
        // The same Italian amount "30 €" moves ahead of the number in English, "€30".
        riga(
            "invito", [] { return Parole::Detto(Parla(Detto::Invito, 30)); },
            "La mia puntata d'invito è 30 €", "My ante is €30");
        riga(
            "servito", [] { return Parole::Detto(Parla(Detto::Servito)); }, "Servito", "Stand pat");
        riga(
            "parola", [] { return Parole::Comando(CodiceAzione::Parola); }, "Parola", "Check");
        riga(
            "rinuncio", [] { return Parole::Comando(CodiceAzione::Rinuncio); }, "Rinuncio", "Fold");
        // Hands.
        riga(
            "nessuna coppia",
            [] { return Parole::DescrizioneMano(Esito(CategoriaNessunaCoppia, 0)); },
            "nessuna coppia", "no pair");
        riga(
            "coppia di fanti", [] { return Parole::DescrizioneMano(Esito(CategoriaCoppia, 5)); },
            "una coppia di fanti", "a pair of jacks");
        riga(
            "doppia coppia",
            [] { return Parole::DescrizioneMano(Esito(CategoriaDoppiaCoppia, 7)); },
            "una doppia coppia di re", "two pair, kings up");
        riga(
            "tris", [] { return Parole::DescrizioneMano(Esito(CategoriaTris, 1)); },
            "un tris di sette", "three of a kind, sevens");
        riga(
            "full", [] { return Parole::DescrizioneMano(Esito(CategoriaFull, 8)); },
            "un full di assi", "a full house, aces full");
        riga(
            "colore", [] { return Parole::DescrizioneMano(Esito(CategoriaColore, 0)); },
            "un colore", "a flush");
        riga(
            "poker", [] { return Parole::DescrizioneMano(Esito(CategoriaPoker, 6)); },
            "un poker di donne", "four of a kind, queens");
        riga(
            "scala minima",
            [] { return Parole::DescrizioneMano(Esito(CategoriaScala, 0, ScalaMinima)); },
            "una scala minima", "a low straight");
        riga(
            "scala reale", [] { return Parole::DescrizioneMano(Esito(CategoriaScalaReale, 0)); },
            "una scala reale", "a straight flush");
        // Counts of cards: Italian in words, English in its plural forms.
        riga(
            "bar 0 carte", [] { return Parole::Comando(CodiceAzione::Cambio, 0); },
            "Selezionare carte...", "Select cards...");
        // The draw button covers the whole count range: 0 asks for a selection, 1 to 4 name the
        // draw, and 5 is refused in both languages.
        riga(
            "bar 1 carta", [] { return Parole::Comando(CodiceAzione::Cambio, 1); },
            "Cambio una carta", "Draw 1 card");
        riga(
            "bar 2 carte", [] { return Parole::Comando(CodiceAzione::Cambio, 2); },
            "Cambio due carte", "Draw 2 cards");
        riga(
            "bar 4 carte", [] { return Parole::Comando(CodiceAzione::Cambio, 4); },
            "Cambio quattro carte", "Draw 4 cards");
        riga(
            "bar 5 carte", [] { return Parole::Comando(CodiceAzione::Cambio, 5); },
            "Selezione non valida", "Invalid selection");
        riga(
            "fumetto 3 carte", [] { return Parole::Detto(Parla(Detto::Cambio, 0, 3)); },
            "Cambio tre carte", "Draw 3 cards");
        riga(
            "registro 1 carta",
            [] {
                // The log line gets the name, the action, an amount of 0 and a card count of 1;
                // English uses the singular "card" only for that count.
                return ParoleRegistro::Azione(QStringLiteral("Ruggero"), CodiceAzione::Cambio, 0,
                                              1);
            },
            "Ruggero cambia una carta", "Ruggero draws 1 card");
        riga(
            "registro 2 carte",
            [] {
                return ParoleRegistro::Azione(QStringLiteral("Ruggero"), CodiceAzione::Cambio, 0,
                                              2);
            },
            "Ruggero cambia due carte", "Ruggero draws 2 cards");
        // Names and amounts together in the hand log.
        riga(
            "registro apre",
            [] {
                // Here the amount 40 is used and the count is 0, the reverse of the draw rows
                // above.
                return ParoleRegistro::Azione(QStringLiteral("Ornella"), CodiceAzione::Apro, 40, 0);
            },
            "Ornella apre con 40 €", "Ornella opens for €40");
        riga(
            "registro servito",
            [] {
                return ParoleRegistro::Azione(QStringLiteral("Nives"), CodiceAzione::Servito, 0, 0);
            },
            "Nives servito", "Nives stands pat");
        riga(
            "registro vince",
            [] {
                const EsitoMano e = Esito(CategoriaDoppiaCoppia, 7);
                // The result is passed by address, and the text appends its description after the
                // amount, in the same words as the "doppia coppia" row.
                return ParoleRegistro::Vince(QStringLiteral("Ornella"), 1160, &e);
            },
            "Ornella vince 1.160 € con una doppia coppia di re",
            "Ornella wins €1,160 with two pair, kings up");
        riga(
            "registro diviso", [] { return ParoleRegistro::Diviso(1250, 2); },
            "Il piatto di 1.250 € è diviso in 2", "The €1,250 pot is split 2 ways");
        // "aNNA" comes out as "Anna" in both languages, so the name is not translated, only
        // recased.
        riga(
            "nome", [] { return Parole::NomeMostrato(QStringLiteral("aNNA")); }, "Anna", "Anna");
        // The balance on the ledger card: Italian's sign is printed on the card after it.
        riga(
            "saldo", [] { return DisegnoBanca::TestoSaldo(12500); }, "12.500", "€12,500");
        // Time played on the bank's ledger card.
        riga(
            "un'ora", [] { return TempoInParole(1, 0); }, "1 ora", "1 hour");
        // Two hours and five minutes are joined with "e"/"and"; a single hour takes the singular
        // form, and a zero count leaves that part out, as in "1 min.".
        riga(
            "ore e minuti", [] { return TempoInParole(2, 5); }, "2 ore e 5 min.",
            "2 hours and 5 min.");
        riga(
            "solo minuti", [] { return TempoInParole(0, 1); }, "1 min.", "1 min.");
    }
    // The same callable runs in Italian first and then in English. The explicit Lingua(false)
    // undoes the English switch left by the previous row.
    void parole() {
        QFETCH(Testo, testo);
        QFETCH(QString, italiano);
        QFETCH(QString, english);
        Lingua(false);
        QCOMPARE(testo(), italiano);
        Lingua(true);
        QCOMPARE(testo(), english);
    }
};

// Creates a QCoreApplication without a GUI before the slots run; the English translator is
// installed into it.
QTEST_GUILESS_MAIN(TestParoleLingue)
#include "test_parole_lingue.moc"
