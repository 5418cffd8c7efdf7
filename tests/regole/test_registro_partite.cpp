// The hand log over whole simulated matches, fed the same event stream as the table: every
// action that took effect gets its line, each hand opens with its number, a draw counts
// the cards that really changed, and no line names cards that were not face up.

#include "SimulatorePartite.h"
#include "game/RegistroMano.h"
#include "game/Tavolo.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <array>
#include <memory>

class TestRegistroPartite : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
    void partiteIntere();
};

namespace {

const QStringList Semi{QStringLiteral("♥"), QStringLiteral("♦"), QStringLiteral("♣"),
                       QStringLiteral("♠")};

struct Controllo {
    std::unique_ptr<RegistroMano> registro;
    QStringList guasti;
    int righe = 0, azioni = 0, mani = 0, mostrate = 0, cambi = 0;
    std::array<int, 5> cambiateDavvero{}; // cards replaced this hand, by the events
    std::array<int, 5> cambiateScritte{}; // ... and by the log's lines; -1 none written
    const Tavolo* t = nullptr;

    void Guasto(const QString& g) {
        if (guasti.size() < 10)
            guasti << g;
    }

    void ConfrontaCambi() {
        for (int s = 1; s <= 4; ++s) {
            if (cambiateScritte[s] >= 0 && cambiateScritte[s] != cambiateDavvero[s])
                Guasto(QStringLiteral("seat %1 changed %2 cards, the log says %3")
                           .arg(s)
                           .arg(cambiateDavvero[s])
                           .arg(cambiateScritte[s]));
        }
        cambiateDavvero = {};
        cambiateScritte.fill(-1);
    }

    void Riga(const RigaRegistro& r) {
        ++righe;
        if (r.Testo.isEmpty())
            Guasto(QStringLiteral("an empty line"));
        // Cards only in a shown hand's line, and only while that seat's cards are face up.
        bool conCarte = false;
        for (const QString& s : Semi)
            conCarte = conCarte || r.Testo.contains(s);
        if (conCarte) {
            ++mostrate;
            int posto = 0;
            for (int s = 1; s <= 4; ++s) {
                if (r.Testo.startsWith(Parole(s) + QLatin1Char(' ')))
                    posto = s;
            }
            bool scoperte = posto != 0;
            for (int p = 1; p <= 5 && scoperte; ++p)
                scoperte = t->Carte[static_cast<size_t>(t->Mani[posto][p])].Stato == StatoFaccia;
            if (!scoperte)
                Guasto(QStringLiteral("cards of a hand not shown: ") + r.Testo);
        }
        static const QRegularExpression cambio(
            QStringLiteral("^(.+) cambia (una carta|due carte|tre carte|quattro carte)$"));
        const auto m = cambio.match(r.Testo);
        if (m.hasMatch()) {
            ++cambi;
            const int n =
                QStringList{"una carta", "due carte", "tre carte", "quattro carte"}.indexOf(
                    m.captured(2)) +
                1;
            for (int s = 1; s <= 4; ++s) {
                if (m.captured(1) == Parole(s))
                    cambiateScritte[s] = n;
            }
        } else if (r.Testo.contains(QStringLiteral(" cambia "))) {
            Guasto(QStringLiteral("a draw without its count: ") + r.Testo);
        }
    }

    QString Parole(int posto) const {
        QString n = t->Nome[static_cast<size_t>(posto)];
        if (!n.isEmpty())
            n[0] = n[0].toUpper();
        return n;
    }

    void Evento(const Tavolo& tavolo, const EventoGioco& e) {
        t = &tavolo;
        if (e.Tipo == TipoEvento::PartitaIniziata) {
            registro = std::make_unique<RegistroMano>(tavolo);
            registro->NuovaRiga = [this](const RigaRegistro& r) { Riga(r); };
            cambiateDavvero = {};
            cambiateScritte.fill(-1);
        }
        if (!registro)
            return;
        // A match left in the middle of the draw ends before a fourth card's second pass:
        // only a hand followed by another is complete.
        if (e.Tipo == TipoEvento::ManoIniziata)
            ConfrontaCambi();
        if (e.Tipo == TipoEvento::CartaCambiata)
            ++cambiateDavvero[static_cast<size_t>(e.Posto)];
        if (e.Tipo == TipoEvento::CarteCambiate && e.Posto == 1)
            cambiateDavvero[1] += e.Quante;

        const int prima = righe;
        const auto numeroPrima = registro->Righe().empty() ? 0 : registro->Righe().back().Mano;
        registro->Evento(e);
        if (e.Tipo == TipoEvento::Azione) {
            ++azioni;
            if (righe != prima + 1)
                Guasto(QStringLiteral("action %1 of seat %2 wrote %3 lines")
                           .arg(static_cast<int>(e.Azione))
                           .arg(e.Posto)
                           .arg(righe - prima));
        }
        if (e.Tipo == TipoEvento::ManoIniziata) {
            ++mani;
            const RigaRegistro& r = registro->Righe().back();
            if (!r.Intestazione || r.Mano != e.Numero || e.Numero != numeroPrima + 1)
                Guasto(QStringLiteral("hand %1 opened as \"%2\" after hand %3")
                           .arg(e.Numero)
                           .arg(r.Testo)
                           .arg(numeroPrima));
        }
    }
};

} // namespace

void TestRegistroPartite::partiteIntere() {
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    Controllo c;
    OpzioniSimulazione o;
    o.Seme = 24;
    o.Partite = 12;
    o.Fretta = 4;
    o.CartellaConti = cartella.path();
    o.AlEvento = [&c](const Tavolo& t, const EventoGioco& e) { c.Evento(t, e); };
    const EsitoSimulazione esito = SimulaPartite(o);
    QVERIFY2(esito.Riuscita, qPrintable(esito.Guasto));
    QVERIFY2(c.guasti.isEmpty(), qPrintable(c.guasti.join(QLatin1Char('\n'))));
    // The run went through what the checks are about.
    QCOMPARE(c.mani, esito.Mani);
    QVERIFY(c.azioni > 100);
    QVERIFY(c.mostrate > 0);
    QVERIFY(c.cambi > 0);
}

QTEST_GUILESS_MAIN(TestRegistroPartite)
#include "test_registro_partite.moc"
