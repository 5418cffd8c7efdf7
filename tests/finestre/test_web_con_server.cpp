// The leaderboard and the news against the real quadrivo-server, started on a free loopback
// port with a fresh SQLite database: the list, a submission after a won match through the
// table window, ten rows at most, names with spaces, and the start-up news.

#include "DatabaseDiProva.h"
#include "ImpostazioniDiProva.h"
#include "QuandoAppare.h"
#include "SegnalazioniRegistrate.h"
#include "ServerDiProva.h"
#include "app/FinestreWeb.h"
#include "bank/Conto.h"
#include "core/Cartella.h"
#include "core/Sorte.h"
#include "game/FinePartita.h"
#include "leaderboard/Aperture.h"
#include "leaderboard/Notifiche.h"
#include "leaderboard/PulsanteFigura.h"
#include "leaderboard/frmClassifica.h"
#include "leaderboard/frmInfo.h"
#include "table/FinestreEsterne.h"
#include "table/PannelloMessaggi.h"
#include "table/frmMain.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

namespace {

// What a leaderboard showed before it was closed.
struct Vista {
    QStringList Righe;
    bool Caricata = false;
    bool Vuota = false; // the line of an empty board was shown
};

// Each leaderboard that opens is read once its rows are in, then closed with its button.
class LettoreClassifiche {
  public:
    QList<Vista> Viste;
    std::function<void(frmClassifica*)> AllaLettura;

    QuandoAppare<frmClassifica> Osservatore{[this](frmClassifica* f) {
        QObject::connect(f, &frmClassifica::Caricata, f, [this, f] {
            Vista v;
            v.Caricata = f->ClassificaCaricata;
            v.Vuota = f->labVuota->isVisible();
            for (size_t i = 0; i < 10; ++i)
                v.Righe << f->Progr[i]->text() + '|' + f->Nickname[i]->text() + '|' +
                               f->Punteggio[i]->text();
            Viste << v;
            if (AllaLettura)
                AllaLettura(f);
            if (f->isVisible())
                QTimer::singleShot(0, f->Command1, &QAbstractButton::click);
        });
    }};
};

QStringList Vuote(int da) {
    QStringList r;
    for (int i = da; i < 10; ++i)
        r << "||";
    return r;
}

} // namespace

class TestWebConServer : public QObject {
    Q_OBJECT
    std::unique_ptr<SegnalazioniRegistrate> segnali;
    std::unique_ptr<ImpostazioniDiProva> impostazioni;
    std::unique_ptr<DatabaseDiProva> database;
    std::unique_ptr<ServerDiProva> server;
    std::unique_ptr<LettoreClassifiche> lettore;

    // The run's clock, which the news check reads.
    Sorte sorte;

    // A submission the way the game makes it.
    void Invia(const QString& nome, int32_t punteggio) { ApriClassifica(nullptr, punteggio, nome); }

  private slots:
    void init() {
        segnali = std::make_unique<SegnalazioniRegistrate>();
        impostazioni = std::make_unique<ImpostazioniDiProva>();
        database = std::make_unique<DatabaseDiProva>(QStringLiteral("sqlite"));
        QVERIFY2(!database->IndirizzoDatabase().isEmpty(), qPrintable(database->Motivo()));
        // Every submission here comes from this one address: the server's per-address
        // limits, which guard a public board, are off.
        server = std::make_unique<ServerDiProva>(
            database->IndirizzoDatabase(),
            QStringList{QStringLiteral("--submissions-per-minute"), QStringLiteral("0"),
                        QStringLiteral("--new-names-per-day"), QStringLiteral("0")});
        QString errore;
        QVERIFY2(server->Avvia(&errore), qPrintable(errore));
        impostazioni->Server(QStringLiteral("http://127.0.0.1:%1").arg(server->Porta()));
        lettore = std::make_unique<LettoreClassifiche>();
    }
    void cleanup() {
        lettore.reset();
        if (server)
            QCOMPARE(server->Ferma(), 0);
        server.reset();
        database.reset();
        impostazioni.reset();
        segnali.reset();
        FinestreDelTavolo() = {};
    }

    // From the bank: only the list, which a look does not change.
    void listaDallaBanca() {
        Invia("Anna", 9000);
        Invia("Bruno", 8000);
        Invia("Carla", 7000);
        const QStringList tre =
            QStringList{"1|Anna|9000", "2|Bruno|8000", "3|Carla|7000"} + Vuote(3);
        QCOMPARE(lettore->Viste.last().Righe, tre); // three rows leave 3..9 empty
        ApriClassifica(nullptr);
        ApriClassifica(nullptr);
        QCOMPARE(lettore->Viste.size(), 5);
        QCOMPARE(lettore->Viste[3].Righe, tre);
        QCOMPARE(lettore->Viste[4].Righe, tre);
        QVERIFY(segnali->Avvisi.isEmpty());
    }

    void piuDiDieci() {
        QStringList dieci;
        for (int i = 1; i <= 12; ++i) {
            Invia(QStringLiteral("Giocatore %1").arg(i), 1000 * (13 - i));
            if (i <= 10)
                dieci << QStringLiteral("%1|Giocatore %1|%2").arg(i).arg(1000 * (13 - i));
        }
        QCOMPARE(lettore->Viste.last().Righe, dieci);
    }

    void nomiComeScritti_data() {
        QTest::addColumn<QString>("nome");
        QTest::newRow("spazio") << "Gian Maria";
        QTest::newRow("accenti") << "Niccolò";
        QTest::newRow("spazi e cifre") << "Gian Maria 2";
    }
    void nomiComeScritti() {
        QFETCH(QString, nome);
        Invia(nome, 4321);
        QCOMPARE(lettore->Viste.last().Righe, QStringList{"1|" + nome + "|4321"} + Vuote(1));
        QVERIFY(segnali->Avvisi.isEmpty());
    }

    // A name cannot smuggle in a key: this one would have set the score to 99999 and the
    // name to "A". Sent as data, it is a name the server refuses as a whole: the board
    // stays empty.
    void nomeConSeparatori() {
        Invia("A&score=99999&x=", 5);
        QVERIFY(lettore->Viste.last().Vuota);
        QCOMPARE(lettore->Viste.last().Righe, Vuote(0));
        QVERIFY(segnali->Avvisi.isEmpty());
        Invia("Bruno", 100);
        QCOMPARE(lettore->Viste.last().Righe, QStringList{"1|Bruno|100"} + Vuote(1));
    }

    // A won match on the real table window: the question answered yes, the table hidden,
    // the leaderboard at its place sending the new balance, which then shows in the list.
    void invioDopoUnaVittoria() {
        QTemporaryDir conti;
        ImpostaPercorsoProgramma(conti.path());
        CollegaFinestreWeb(sorte);

        frmMain tavolo(
            [](Tavolo& t) {
                t.Posti[1].Soldi = 2750;
                FinePartita(t);
            },
            sorte);
        tavolo.T.Conto.NomeFile = "Verdi";
        tavolo.T.Conto.Nome = "Anna Maria";
        tavolo.T.Conto.Saldo = 4000;
        tavolo.T.Assetto.Prelievo = 500;
        tavolo.T.Assetto.Giocatori[1].NomeGiocatore = "Anna Maria";
        tavolo.T.SalvaConto = [](const DatiConto& c) { return SalvaConto(c); };
        // The question is answered "Sì" as soon as the panel shows it.
        QuandoAppare<PannelloMessaggi> risposta(
            [](PannelloMessaggi* p) { QTimer::singleShot(0, p->Ok, &QAbstractButton::click); });
        bool tavoloNascosto = false;
        QPoint posizione;
        lettore->AllaLettura = [&](frmClassifica* f) {
            tavoloNascosto = tavolo.isHidden();
            posizione = f->pos();
        };
        tavolo.move(60, 40);
        QTimer::singleShot(20000, &tavolo, [&tavolo] { tavolo.done(99); });
        QCOMPARE(tavolo.exec(), int(QDialog::Accepted));
        ImpostaPercorsoProgramma({});

        QCOMPARE(tavolo.T.Conto.Saldo, 6250);
        QCOMPARE(lettore->Viste.size(), 1);
        QVERIFY(tavoloNascosto);
        QCOMPARE(posizione, QPoint(60, 40));
        QCOMPARE(lettore->Viste[0].Righe, QStringList{"1|Anna Maria|6250"} + Vuote(1));

        // Looked at later from the bank, the score is still there.
        ApriClassifica(nullptr);
        QCOMPARE(lettore->Viste[1].Righe, QStringList{"1|Anna Maria|6250"} + Vuote(1));
    }

    // A new server's empty leaderboard is a good answer: the empty board, no warning.
    void classificaVuota() {
        ApriClassifica(nullptr);
        QCOMPARE(lettore->Viste.size(), 1);
        QVERIFY(lettore->Viste[0].Caricata);
        QVERIFY(lettore->Viste[0].Vuota);
        QCOMPARE(lettore->Viste[0].Righe, Vuote(0));
        QVERIFY(segnali->Avvisi.isEmpty());
    }

    // The start-up news: a long message in several records, line breaks kept, its number
    // kept for the next start, which then hears nothing new.
    void notizieAllAvvio() {
        QString lunga = "Prima riga\nSeconda riga: ";
        for (int i = 0; i < 40; ++i)
            lunga += QStringLiteral("parola%1 ").arg(i);
        QByteArray uscita;
        QCOMPARE(server->Comando({"--add-notification", lunga}, &uscita), 0);

        sorte.ImpostaOrologio([] { return QDateTime(QDate(2024, 3, 15), QTime(10, 0)); });
        {
            frmInfo f(true, sorte);
            f.Timer1.setInterval(10);
            f.exec();
        }
        QCOMPARE(segnali->Informazioni.size(), 1);
        QCOMPARE(segnali->Informazioni[0].first, QString("Aggiornamenti di Quadrivo"));
        QCOMPARE(segnali->Informazioni[0].second, lunga);
        const QString numero = LeggiImpostazione("NOTIFICATION", "LAST_ID", "0");
        QVERIFY(numero.toInt() > 0);
        QCOMPARE(LeggiImpostazione("NOTIFICATION", "LAST_CHECK", ""),
                 QString("15/03/2024 10.00.00"));

        // A day later the check runs again and finds nothing it has not shown.
        sorte.ImpostaOrologio([] { return QDateTime(QDate(2024, 3, 16), QTime(10, 0)); });
        {
            frmInfo f(true, sorte);
            f.Timer1.setInterval(10);
            f.exec();
        }
        sorte.ImpostaOrologio({});
        QCOMPARE(segnali->Informazioni.size(), 1);
        QCOMPARE(LeggiImpostazione("NOTIFICATION", "LAST_CHECK", ""),
                 QString("16/03/2024 10.00.00"));
        QCOMPARE(LeggiImpostazione("NOTIFICATION", "LAST_ID", "0"), numero);
    }
};

QTEST_MAIN(TestWebConServer)
#include "test_web_con_server.moc"
