// The game's pace and appetite, measured on the real table window (frmMain with its real
// view and the real match loop) on the display the program is given: a robot human plays
// through the window with clicks and keys, and the tool prints, one line each:
//   distribuzione MS CARTE   the wall time of a whole deal (from the busy pointer on to
//                            off) and the cards dealt; the rules wait 150 ms after each card
//   attesa CPU_MS MURO_MS    processor time the process used while the human's command bar
//                            waited untouched (once cards are dealt), and the wall time of
//                            that wait
//   rss KB                   the resident memory (VmRSS) once the match is over and its
//                            window closed
// With --pronto it prints "pronto" each time the bar starts waiting (a script may take a
// screenshot of the table then). The waits of the game keep their full length unless
// --fattore says otherwise. With --attesa-pannello MS the first message panel stays MS before
// the robot answers it, and "pannello MODE" is printed when it comes up. The tool speaks the
// system's language, as the game does. The window is placed as the game places it, no larger
// than the screen's free area; --schermo-intero shows it full screen.
//   misura_gioco [--attese N] [--durata-attesa MS] [--distribuzioni N] [--fattore F]
//                [--seme N] [--pronto] [--attesa-pannello MS] [--schermo-intero]

#include "SegnalazioniRegistrate.h"
#include "UmanoAlTavolo.h"
#include "app/TraduzioniQt.h"
#include "bank/Conto.h"
#include "core/Cartella.h"
#include "core/Sorte.h"
#include "game/Partita.h"
#include "table/BarraComandi.h"
#include "table/PannelloMessaggi.h"
#include "table/frmMain.h"

#include "table/UscitaSuoniQt.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>

namespace {

struct Opzioni {
    int Attese = 3;
    int DurataAttesa = 10000;
    int Distribuzioni = 5;
    double Fattore = 1.0;
    uint32_t Seme = 20240506;
    bool Pronto = false;
    bool Suono = false;     // the table's sounds on, through the default sound device
    int AttesaPannello = 0; // the first message panel stays this long before its answer
    bool SchermoIntero = false;
};

long long ProcessoreMs() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return (uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) * 1000LL +
           (uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1000;
}

long long ResidenteKb() {
    QFile stato(QStringLiteral("/proc/self/status"));
    if (!stato.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& riga : stato.readAll().split('\n'))
        if (riga.startsWith("VmRSS:"))
            return riga.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Listens to the table's events and times the deal: from the event that starts it (the busy
// pointer goes on before the shuffle) to the one after the last card.
class CronometroDistribuzione : public AscoltatoreEventi {
  public:
    int Distribuzioni = 0;

    void Evento(const EventoGioco& e) override {
        switch (e.Tipo) {
        case TipoEvento::DistribuzioneIniziata:
            inDistribuzione = true;
            carte = 0;
            orologio.start();
            break;
        case TipoEvento::CartaDistribuita:
            carte += inDistribuzione ? 1 : 0;
            break;
        case TipoEvento::DistribuzioneFinita:
            if (!inDistribuzione)
                break;
            inDistribuzione = false;
            ++Distribuzioni;
            std::printf("distribuzione %lld %d\n", static_cast<long long>(orologio.elapsed()),
                        carte);
            std::fflush(stdout);
            break;
        default:
            break;
        }
    }

  private:
    QElapsedTimer orologio;
    bool inDistribuzione = false;
    int carte = 0;
};

// The human: answers the panel, and on its turn first leaves the bar waiting (measured), then
// plays the first of its preferred commands with a click on it. Once enough has been
// measured it asks to leave with Escape; the hand under way is played out.
class Robot : public UmanoAlTavolo {
  public:
    Robot(frmMain& f, const CronometroDistribuzione& vista, const Opzioni& o)
        : UmanoAlTavolo(f), vista(vista), o(o) {}

  private:
    void AlTurno() override {
        if (o.Pronto) {
            std::printf("pronto\n");
            std::fflush(stdout);
        }
        // The waits measured are those with the cards on the table.
        if (misurate < o.Attese && vista.Distribuzioni > 0) {
            ++misurate;
            const long long cpu = ProcessoreMs();
            QElapsedTimer muro;
            muro.start();
            QTimer::singleShot(o.DurataAttesa, this, [this, cpu, muro] {
                std::printf("attesa %lld %lld\n", ProcessoreMs() - cpu,
                            static_cast<long long>(muro.elapsed()));
                std::fflush(stdout);
                Gioca();
            });
            return;
        }
        Gioca();
    }

    void Gioca() {
        if (!lasciato && misurate >= o.Attese && vista.Distribuzioni >= o.Distribuzioni) {
            lasciato = true;
            // The question panel comes up; its answer brings the bar back.
            Libero(false);
            QTest::keyClick(&f, Qt::Key_Escape);
            return;
        }
        static const std::map<int, std::vector<int>> preferiti{
            {FaseBuio, {1}},    {FaseApertura, {4, 6, 8, 5}}, {FaseAccettazione, {9}},
            {FaseCambio, {13}}, {FaseScommesse, {14, 16}},
        };
        const auto fase = preferiti.find(f.T.Fase);
        int riga = -1;
        if (fase != preferiti.end())
            for (int codice : fase->second)
                for (int i = 0; i < 3 && riga < 0; ++i)
                    if (f.T.Comando[i].Codice == codice)
                        riga = i;
        for (int i = 0; i < 3 && riga < 0; ++i)
            if (f.T.Comando[i].Codice > 0)
                riga = i;
        if (riga >= 0)
            ClicRiga(riga);
        Libero();
    }

    void RispondiPannello(PannelloMessaggi& pannello, const QString& testo) override {
        // The first panel is left up a while, and said on standard output, for a picture.
        if (o.AttesaPannello > 0 && !pannelloAtteso) {
            pannelloAtteso = true;
            std::printf("pannello %d\n", pannello.Modo());
            std::fflush(stdout);
            QTimer::singleShot(o.AttesaPannello, this,
                               [this, &pannello, testo] { Rispondi(pannello, testo); });
            return;
        }
        Rispondi(pannello, testo);
    }

    void Rispondi(PannelloMessaggi& pannello, const QString& testo) {
        switch (pannello.Modo()) {
        case MessaggioImporto: {
            int32_t v = std::min(f.T.Posti[1].Soldi, int32_t{10});
            // The opening's question, in the language the table speaks.
            const QString apertura =
                QCoreApplication::translate("Regole", "%1, inserisci la tua puntata di apertura.");
            if (testo.endsWith(apertura.mid(apertura.indexOf(QLatin1String("%1")) + 2)))
                v = std::min(
                    {f.T.Assetto.PuntataMassima, f.T.Piatto, f.T.Posti[1].Soldi, int32_t{30}});
            pannello.BoxTesto->selectAll();
            QTest::keyClicks(pannello.BoxTesto, QString::number(std::max(v, int32_t{1})));
            QTest::keyClick(pannello.BoxTesto, Qt::Key_Return);
            return;
        }
        case MessaggioDomanda:
            if (testo.startsWith(
                    QCoreApplication::translate("Regole", "Vuoi veramente terminare la partita?")))
                QTest::mouseClick(pannello.Ok, Qt::LeftButton);
            else
                QTest::keyClick(&f, Qt::Key_Escape);
            return;
        case MessaggioAvviso:
        case MessaggioFisso:
            QTest::keyClick(&f, Qt::Key_Return);
            return;
        default:
            return; // closes by itself
        }
    }

    const CronometroDistribuzione& vista;
    const Opzioni& o;
    int misurate = 0;
    bool lasciato = false;
    bool pannelloAtteso = false;
};

Opzioni LeggiOpzioni(const QStringList& argomenti) {
    Opzioni o;
    for (qsizetype i = 1; i < argomenti.size(); ++i) {
        const QString& a = argomenti[i];
        const QString valore = argomenti.value(i + 1);
        if (a == QStringLiteral("--pronto")) {
            o.Pronto = true;
            continue;
        }
        if (a == QStringLiteral("--suono")) {
            o.Suono = true;
            continue;
        }
        if (a == QStringLiteral("--schermo-intero")) {
            o.SchermoIntero = true;
            continue;
        }
        bool ok = false;
        if (a == QStringLiteral("--attese"))
            o.Attese = valore.toInt(&ok);
        else if (a == QStringLiteral("--durata-attesa"))
            o.DurataAttesa = valore.toInt(&ok);
        else if (a == QStringLiteral("--distribuzioni"))
            o.Distribuzioni = valore.toInt(&ok);
        else if (a == QStringLiteral("--fattore"))
            o.Fattore = valore.toDouble(&ok);
        else if (a == QStringLiteral("--attesa-pannello"))
            o.AttesaPannello = valore.toInt(&ok);
        else if (a == QStringLiteral("--seme"))
            o.Seme = valore.toUInt(&ok);
        if (!ok) {
            std::fprintf(stderr, "opzione non valida: %s %s\n", qPrintable(a), qPrintable(valore));
            std::exit(2);
        }
        ++i;
    }
    return o;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quadrivo"));
    // The system's language, as the game itself takes it (tools/schermate.sh sets it).
    TraduzioniQt traduzioni;
    traduzioni.Applica(Lingua::Automatica);
    const Opzioni o = LeggiOpzioni(QApplication::arguments());
    SegnalazioniRegistrate segnalazioni;
    // The match saves the account at its end: into a folder of its own, not the player's.
    QTemporaryDir cartella;
    if (!cartella.isValid())
        return 1;
    ImpostaPercorsoProgramma(cartella.path());

    Sorte sorte(o.Seme);
    frmMain f(GiocaPartita, sorte);
    DatiConto& conto = f.T.Conto;
    conto.NomeFile = QStringLiteral("Misura");
    conto.Cognome = QStringLiteral("Rossi");
    conto.Nome = QStringLiteral("Mario");
    conto.Saldo = 5000;
    conto.DataCreazione = QStringLiteral("01/02/2023");
    conto.DataUltimaPartita = QStringLiteral("01/03/2023");
    conto.CodiceSegreto = QStringLiteral("12345");
    f.T.SalvaConto = [](const DatiConto& c) { return SalvaConto(c); };
    AssettoPartita& assetto = f.T.Assetto;
    assetto.Giocatori[1] = ProfiloGiocatore{QStringLiteral("MARIO"), {}};
    for (int s = 2; s <= 4; ++s)
        assetto.Giocatori[static_cast<size_t>(s)] = Avversari()[static_cast<size_t>(s - 1)];
    assetto.Prelievo = 1000;
    assetto.PuntataMassima = 100;

    f.Vista.Tempo.FattoreAttese = o.Fattore;
    CronometroDistribuzione vista;
    f.Vista.Aggiungi(&vista);
    UscitaSuoniQt uscita;
    SuoniTavolo suoni(uscita);
    if (o.Suono) {
        uscita.Precarica();
        f.Vista.Aggiungi(&suoni);
    }
    Robot umano(f, vista, o);
    QObject::connect(&f, &QDialog::finished, &app, [] {
        // Once the closed window's events are through.
        QTimer::singleShot(0, [] {
            std::printf("rss %lld\n", ResidenteKb());
            std::fflush(stdout);
            QApplication::exit(0);
        });
    });
    f.PosizionaDallaBanca(0, 0);
    f.ImpostaSchermoIntero(o.SchermoIntero);
    f.show();
    return app.exec();
}
