// Each computer player behaves as its character says: over many seeded decisions taken
// where only the chance decides, each behaviour shows up as often as its parameter.

#include "CarteDiProva.h"
#include "TavoloDiProva.h"
#include "game/ValutaMano.h"
#include "players/Cambio.h"
#include "players/Decisioni.h"

#include <QtTest>
#include <cmath>
#include <functional>

namespace {

// One decision in a situation where the money conditions allow the behaviour; true when
// the player showed it.
using Prova = std::function<bool(TavoloDiProva&)>;

bool Buio(TavoloDiProva& p) {
    ManoDiProva(p.t, 2, "7c 9q 10f Dp Ac");
    p.t.Fase = FaseBuio;
    p.t.PrimoDiMano = 2;
    p.t.Piatto = 100;
    return ScegliAzione(p.t) == 2;
}

bool AperturaForte(TavoloDiProva& p) {
    ManoDiProva(p.t, 2, "7c 8q 9f 10p Fc");
    p.t.Fase = FaseApertura;
    p.t.Piatto = 2000;
    return ScegliAzione(p.t) == 4 && p.t.PuntataScelta == p.t.Assetto.PuntataMassima / 2;
}

bool RilancioAlMassimo(TavoloDiProva& p) {
    ManoDiProva(p.t, 2, "Fc Fq Ff 7p 9c");
    p.t.Fase = FaseApertura;
    p.t.Aperto = true;
    p.t.PuntataCorrente = 200;
    return ScegliAzione(p.t) == 7 && p.t.PuntataScelta == p.t.Assetto.PuntataMassima;
}

bool Bluff(TavoloDiProva& p) {
    ManoDiProva(p.t, 2, "7c 9q 10f Dp Ac");
    p.t.Fase = FaseApertura;
    p.t.Aperto = true;
    p.t.PuntataCorrente = 200;
    p.t.Posti[2].Bluff = false;
    ScegliAzione(p.t);
    return p.t.Posti[2].Bluff;
}

bool Parola(TavoloDiProva& p) {
    ManoDiProva(p.t, 2, "Rc Rq 7f 7p 9c");
    p.t.Fase = FaseScommesse;
    return ScegliAzione(p.t) == 15;
}

bool TieneIlKicker(TavoloDiProva& p) {
    ManoDiProva(p.t, 2, "Rc 7q 9f Fp Rq");
    p.t.Turno = 2;
    ValutaMano(p.t, 2);
    ScegliCambio(p.t);
    return p.v.TestoFumetto == QStringLiteral("Cambio due carte");
}

// The character's chances by the index the table of cases uses.
constexpr float Indole::*Probabilita[] = {&Indole::Buio, &Indole::Forte, &Indole::Rilancio,
                                          &Indole::Bluff, &Indole::Parola};
enum { ProbBuio, ProbForte, ProbRilancio, ProbBluff, ProbParola };

} // namespace

Q_DECLARE_METATYPE(Prova)

class TestCaratteri : public QObject {
    Q_OBJECT
  private slots:

    void frequenze_data() {
        QTest::addColumn<int>("giocatore");
        QTest::addColumn<Prova>("prova");
        QTest::addColumn<int>("parametro");
        const struct {
            const char* Nome;
            Prova Fa;
            int Parametro;
        } comportamenti[] = {
            {"buio", Buio, ProbBuio},
            {"apertura forte", AperturaForte, ProbForte},
            {"rilancio al massimo", RilancioAlMassimo, ProbRilancio},
            {"bluff", Bluff, ProbBluff},
            {"parola", Parola, ProbParola},
            {"tiene il kicker", TieneIlKicker, ProbBluff},
        };
        // Every character of the roster, however many there are.
        for (int g = 0; g < static_cast<int>(Avversari().size()); ++g)
            for (const auto& c : comportamenti)
                QTest::addRow("%s, %s", qPrintable(Avversari()[g].NomeGiocatore), c.Nome)
                    << g << c.Fa << c.Parametro;
    }
    void frequenze() {
        QFETCH(int, giocatore);
        QFETCH(Prova, prova);
        QFETCH(int, parametro);
        constexpr int Prove = 20000;
        TavoloDiProva p;
        p.sorte.Semina(static_cast<uint32_t>((giocatore + 1) * 100 + parametro + 1));
        const ProfiloGiocatore& carattere = Avversari()[static_cast<size_t>(giocatore)];
        p.t.Assetto.Giocatori[2] = carattere;
        p.Turno(2);
        int volte = 0;
        for (int i = 0; i < Prove; ++i)
            volte += prova(p) ? 1 : 0;

        const double atteso = carattere.Carattere.*Probabilita[parametro];
        const double visto = double(volte) / Prove;
        // Five standard deviations, and never closer than half a percent.
        const double tolleranza = std::max(0.005, 5 * std::sqrt(atteso * (1 - atteso) / Prove));
        QVERIFY2(std::abs(visto - atteso) <= tolleranza,
                 qPrintable(QString("visto %1, atteso %2").arg(visto).arg(atteso)));
    }
};

QTEST_GUILESS_MAIN(TestCaratteri)
#include "test_caratteri.moc"
