// The table opens the information box and the leaderboard through the hooks the program's
// start installs: "Informazioni" over the table, the leaderboard in the table's place.

#include "FinestraDiProva.h"
#include "ImpostazioniDiProva.h"
#include "QuandoAppare.h"
#include "SegnalazioniRegistrate.h"
#include "ServerOstile.h"
#include "app/FinestreWeb.h"
#include "core/Sorte.h"
#include "leaderboard/PulsanteColorato.h"
#include "leaderboard/frmInfo.h"
#include "table/FinestreEsterne.h"
#include "table/PulsantiAngolo.h"

#include <QtTest>

class TestFinestreEsterne : public QObject {
    Q_OBJECT
    std::unique_ptr<SegnalazioniRegistrate> segnali;

  private slots:
    void init() { segnali = std::make_unique<SegnalazioniRegistrate>(); }
    void cleanup() {
        FinestreDelTavolo() = {};
        segnali.reset();
    }

    // Without the hooks the table opens nothing and stays on screen.
    void senzaCollegamenti() {
        auto f = FinestraSenzaPartita();
        f->Vista.Evento({.Tipo = TipoEvento::ClassificaRichiesta, .Importo = 1234});
        QVERIFY(f->isVisible());
        emit f->Angolo->buttAbout->Clic();
        QVERIFY(f->isVisible());
    }

    void classificaAlPostoDelTavolo() {
        QWidget* aperta = nullptr;
        bool nascosto = false;
        int32_t inviato = 0;
        QString nomeInviato;
        FinestreDelTavolo().Classifica = [&](QWidget* tavolo, int32_t punteggio,
                                             const QString& nome) {
            aperta = tavolo;
            nascosto = tavolo->isHidden();
            inviato = punteggio;
            nomeInviato = nome;
        };
        auto f = FinestraSenzaPartita();
        f->T.Assetto.Giocatori[1].NomeGiocatore = QStringLiteral("Anna");
        f->Vista.Evento({.Tipo = TipoEvento::ClassificaRichiesta, .Importo = 1234});
        QCOMPARE(aperta, f.get());
        QVERIFY(nascosto);
        // The new balance goes under the player's name.
        QCOMPARE(inviato, 1234);
        QCOMPARE(nomeInviato, QStringLiteral("Anna"));
    }

    // "Informazioni" during a match: the information box over the table, "Ok" at once and
    // no request; closing it leaves the match as it was.
    void informazioniDalTavolo() {
        ImpostazioniDiProva impostazioni;
        ServerOstile server(ServerOstile::Http(200, "7|Nuova<end>|"));
        impostazioni.Server(server.Base());
        const Sorte sorte;
        CollegaFinestreWeb(sorte);
        auto f = FinestraSenzaPartita();
        bool okVisibile = false;
        QPoint centro;
        QuandoAppare<frmInfo> chiudi([&](frmInfo* info) {
            okVisibile = !info->Command1->isHidden() && info->labAttesa->isHidden();
            centro = info->geometry().center();
            QTimer::singleShot(100, info, [info] { QTest::keyClick(info, Qt::Key_Escape); });
        });
        emit f->Angolo->buttAbout->Clic();
        QVERIFY(okVisibile);
        QVERIFY((centro - f->frameGeometry().center()).manhattanLength() <= 2);
        QVERIFY(server.Richieste.isEmpty());
        QVERIFY(f->isVisible());
        QVERIFY(f->T.PartitaAvviata);
    }
};

QTEST_MAIN(TestFinestreEsterne)
#include "test_finestre_esterne.moc"
