// The information window: the start-up showing with its news check and settings, the
// later showings as an information box, the hover colours and the "how to play".

#include "ImpostazioniDiProva.h"
#include "SegnalazioniRegistrate.h"
#include "ServerOstile.h"
#include "core/Cartella.h"
#include "core/SegnalazioniQt.h"
#include "core/Sorte.h"
#include "leaderboard/DisegniWeb.h"
#include "leaderboard/PulsanteColorato.h"
#include "leaderboard/RichiestaHttp.h"
#include "leaderboard/frmInfo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

namespace {
const QDateTime Ora(QDate(2024, 3, 15), QTime(10, 30, 0));
const QString Assente = QStringLiteral("<assente>");

QString Letta(const QString& chiave) {
    return LeggiImpostazione(QStringLiteral("NOTIFICATION"), chiave, Assente);
}

// Runs the window as Main does; one still open after the limit is closed with 99.
int Esegui(frmInfo& f, int limite = 5000) {
    QTimer::singleShot(limite, &f, [&f] { f.done(99); });
    return f.exec();
}
} // namespace

class TestInfo : public QObject {
    Q_OBJECT
    std::unique_ptr<SegnalazioniRegistrate> segnali;
    std::unique_ptr<ImpostazioniDiProva> impostazioni;
    // The clock the news check reads.
    Sorte sorte;

  private slots:
    void init() {
        segnali = std::make_unique<SegnalazioniRegistrate>();
        impostazioni = std::make_unique<ImpostazioniDiProva>();
        sorte.ImpostaOrologio([] { return Ora; });
    }
    void cleanup() {
        ImpostaRiduzioneTempi({});
        impostazioni.reset();
        segnali.reset();
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    void controlliAlloroPosto() {
        frmInfo f(true, sorte);
        QCOMPARE(f.size(), QSize(500, 500));
        QCOMPARE(f.LabelVersion->text(), QString("Versione 1.0.0"));
        QCOMPARE(f.LabelVersion->geometry(), QRect(83, 232, 105, 19));
        QCOMPARE(f.LabelVersion->palette().color(QPalette::WindowText), QColor(255, 255, 0));
        QVERIFY(f.LabelVersion->sizeHint().width() <= 105);
        QCOMPARE(f.labAttesa->text(), QString("Attendere, prego..."));
        QCOMPARE(f.labAttesa->geometry(), QRect(248, 459, 233, 25));
        QCOMPARE(f.labAttesa->palette().color(QPalette::Window), QColor(192, 0, 0));
        QCOMPARE(f.labAttesa->palette().color(QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(f.Command1->geometry(), QRect(312, 448, 109, 28));
        QCOMPARE(f.Command1->text(), QString("Ok"));
        QCOMPARE(f.Command1->Colore(), QColor(144, 144, 32));
        QVERIFY(f.Command1->isDefault());
        // The start-up showing: the waiting text, no button, the two-second timer running.
        QVERIFY(!f.labAttesa->isHidden());
        QVERIFY(f.Command1->isHidden());
        QVERIFY(f.buttRegole->isHidden());
        QVERIFY(f.Timer1.isActive());
        QVERIFY(f.Timer1.isSingleShot());
        QCOMPARE(f.Timer1.interval(), 2000);
    }

    // The window's shape is its rounded gold frame, which runs to the edge; the waiting bar,
    // the buttons and the "how to play" page keep clear of the frame's inner line.
    void formaECornice() {
        frmInfo f(true, sorte);
        const QRegion m = f.mask();
        for (QPoint fuori : {QPoint(0, 0), QPoint(499, 0), QPoint(0, 499), QPoint(499, 499)})
            QVERIFY(!m.contains(fuori));
        for (QPoint dentro : {QPoint(250, 0), QPoint(0, 250), QPoint(499, 250), QPoint(250, 499)})
            QVERIFY(m.contains(dentro));
        // At the middle of the top edge the frame's band, not the felt.
        const QImage vista = f.grab().toImage();
        const qreal s = vista.devicePixelRatio();
        QVERIFY(vista.pixelColor(QPoint(250, 1) * s).red() > 100);
        const QPainterPath filo = DisegniWeb::FiloInterno(f.size());
        for (QWidget* w : {static_cast<QWidget*>(f.labAttesa), static_cast<QWidget*>(f.Command1),
                           static_cast<QWidget*>(f.buttRegole), static_cast<QWidget*>(f.labRegole)})
            QVERIFY2(!filo.intersects(QRectF(w->geometry()).adjusted(-4, -4, 4, 4)),
                     qPrintable(w->metaObject()->className()));
    }

    // The start-up check and what it leaves in the settings file.
    void controlloAllAvvio_data() {
        QTest::addColumn<QString>("ini");         // lines of section NOTIFICATION before the start
        QTest::addColumn<QByteArray>("risposta"); // raw; empty: never answers
        QTest::addColumn<bool>("rifiutata");
        QTest::addColumn<QString>("msgId"); // the msg_id sent; empty: no request
        QTest::addColumn<QString>("lastCheck");
        QTest::addColumn<QString>("lastId");
        QTest::addColumn<QString>("messaggio"); // the news shown; empty: none
        const QString adesso = "15/03/2024 10.30.00";
        const QByteArray sette = ServerOstile::Http(200, "7|Nuova<br>versione<end>|");
        const QByteArray vuota = ServerOstile::Http(200, "");
        QTest::newRow("nessuna impostazione: controlla e scrive")
            << "" << sette << false << "0" << adesso << "7"
            << "Nuova\nversione";
        QTest::newRow("23 ore di orologio: nessuna richiesta")
            << "LAST_CHECK=14/03/2024 11.00.00\nLAST_ID=5" << sette << false << ""
            << "14/03/2024 11.00.00"
            << "5"
            << "";
        QTest::newRow("24 ore di orologio: richiesta")
            << "LAST_CHECK=14/03/2024 10.59.59\nLAST_ID=5" << sette << false << "5" << adesso << "7"
            << "Nuova\nversione";
        QTest::newRow("controllo nel futuro: rinviato")
            << "LAST_CHECK=16/03/2024 09.00.00\nLAST_ID=5" << sette << false << ""
            << "16/03/2024 09.00.00"
            << "5"
            << "";
        QTest::newRow("controllo non valido: dovuto")
            << "LAST_CHECK=ieri sera\nLAST_ID=5" << sette << false << "5" << adesso << "7"
            << "Nuova\nversione";
        QTest::newRow("3 segue e 4 fine")
            << "LAST_ID=2"
            << ServerOstile::Http(200, "3|Prima parte, <segue>|4|seconda parte.<end>|") << false
            << "2" << adesso << "4"
            << "Prima parte, seconda parte.";
        QTest::newRow("risposta vuota: solo LAST_CHECK")
            << "LAST_CHECK=01/03/2024 08.00.00\nLAST_ID=5" << vuota << false << "5" << adesso << "5"
            << "";
        QTest::newRow("messaggio senza fine: solo LAST_CHECK")
            << "LAST_ID=5" << ServerOstile::Http(200, "6|a metà<segue>|") << false << "5" << adesso
            << "5"
            << "";
        QTest::newRow("errore 500: nulla cambia") << "LAST_CHECK=01/03/2024 08.00.00\nLAST_ID=5"
                                                  << ServerOstile::Http(500, "") << false << "5"
                                                  << "01/03/2024 08.00.00"
                                                  << "5"
                                                  << "";
        QTest::newRow("non risponde: nulla cambia")
            << "LAST_CHECK=01/03/2024 08.00.00\nLAST_ID=5" << QByteArray() << false << "5"
            << "01/03/2024 08.00.00"
            << "5"
            << "";
        QTest::newRow("rifiutata: nulla cambia")
            << "LAST_CHECK=01/03/2024 08.00.00\nLAST_ID=5" << QByteArray() << true << ""
            << "01/03/2024 08.00.00"
            << "5"
            << "";
        QTest::newRow("nessuna impostazione, rifiutata: nulla scritto")
            << "" << QByteArray() << true << "" << Assente << Assente << "";
        QTest::newRow("disattivato")
            << "ENABLED=0" << sette << false << "" << Assente << Assente << "";
        QTest::newRow("attivato solo da 1 esatto")
            << "ENABLED=1 " << sette << false << "" << Assente << Assente << "";
    }
    void controlloAllAvvio() {
        QFETCH(QString, ini);
        QFETCH(QByteArray, risposta);
        QFETCH(bool, rifiutata);
        QFETCH(QString, msgId);
        QFETCH(QString, lastCheck);
        QFETCH(QString, lastId);
        QFETCH(QString, messaggio);
        ImpostaRiduzioneTempi([](int) { return 300; });
        ServerOstile server(risposta);
        impostazioni->Server(rifiutata ? ServerOstile::BaseRifiutata() : server.Base());
        for (const QString& riga : ini.split('\n', Qt::SkipEmptyParts)) {
            const qsizetype uguale = riga.indexOf('=');
            ScriviImpostazione("NOTIFICATION", riga.left(uguale), riga.mid(uguale + 1));
        }

        frmInfo f(true, sorte);
        f.Timer1.setInterval(10);
        QCOMPARE(Esegui(f), int(QDialog::Accepted));
        QVERIFY(!f.isVisible());

        if (msgId.isEmpty()) {
            QVERIFY(server.Richieste.isEmpty());
        } else {
            QCOMPARE(server.Richieste.size(), 1);
            const QUrl url(server.Richieste[0]);
            QCOMPARE(url.path(), QString("/matches/GetNotifications.php"));
            QCOMPARE(url.query(), "game_name=Quadrivo&version=1.0.0&msg_id=" + msgId);
        }
        QCOMPARE(Letta("LAST_CHECK"), lastCheck);
        QCOMPARE(Letta("LAST_ID"), lastId);
        QCOMPARE(Letta("ENABLED"), ini.startsWith("ENABLED") ? ini.mid(8) : Assente);
        if (messaggio.isEmpty()) {
            QVERIFY(segnali->Informazioni.isEmpty());
        } else {
            QCOMPARE(segnali->Informazioni.size(), 1);
            QCOMPARE(segnali->Informazioni[0].first, QString("Aggiornamenti di Quadrivo"));
            QCOMPARE(segnali->Informazioni[0].second, messaggio);
        }
        QVERIFY(segnali->Avvisi.isEmpty()); // every failure is silent
    }

    // The real two seconds, also when the check is off; and the request's own 60 seconds.
    void tempiVeri() {
        ScriviImpostazione("NOTIFICATION", "ENABLED", "0");
        frmInfo spenta(true, sorte);
        QElapsedTimer orologio;
        orologio.start();
        QCOMPARE(Esegui(spenta), int(QDialog::Accepted));
        QVERIFY2(orologio.elapsed() >= 2000 && orologio.elapsed() < 2600,
                 qPrintable(QString::number(orologio.elapsed())));

        ScriviImpostazione("NOTIFICATION", "ENABLED", "1");
        QList<int> chiesti;
        ImpostaRiduzioneTempi([&](int t) {
            chiesti << t;
            return 100;
        });
        ServerOstile muto;
        impostazioni->Server(muto.Base());
        frmInfo f(true, sorte);
        f.Timer1.setInterval(10);
        Esegui(f);
        QCOMPARE(chiesti, QList<int>{TempoMassimoNotifiche});
        QCOMPARE(TempoMassimoNotifiche, 60000);
        QCOMPARE(muto.Richieste.size(), 1);
    }

    // The player gives the start-up wait up: Escape, Enter, a click or the window's close,
    // before the request (none is sent) or while a silent server keeps it waiting (it ends
    // at once, as a failed one). The window closes as after a check, with nothing written,
    // so the next start checks again.
    void attesaSaltata_data() {
        // A key, or zero for a click on the picture, or minus one for closing the window.
        QTest::addColumn<int>("tasto");
        QTest::addColumn<bool>("durante"); // during the request, not in the first 2 seconds
        QTest::newRow("Esc durante la richiesta") << int(Qt::Key_Escape) << true;
        QTest::newRow("Invio durante la richiesta") << int(Qt::Key_Return) << true;
        QTest::newRow("Invio del tastierino durante la richiesta") << int(Qt::Key_Enter) << true;
        QTest::newRow("clic durante la richiesta") << 0 << true;
        QTest::newRow("chiusura durante la richiesta") << -1 << true;
        QTest::newRow("Esc nei due secondi") << int(Qt::Key_Escape) << false;
        QTest::newRow("clic nei due secondi") << 0 << false;
    }
    void attesaSaltata() {
        QFETCH(int, tasto);
        QFETCH(bool, durante);
        ScriviImpostazione("NOTIFICATION", "LAST_CHECK", "01/03/2024 08.00.00");
        ServerOstile muto;
        impostazioni->Server(muto.Base());
        frmInfo f(true, sorte);
        if (durante)
            f.Timer1.setInterval(10);
        QTimer::singleShot(300, &f, [&] {
            QCOMPARE(RichiestaInCorso(), durante);
            if (tasto > 0)
                QTest::keyClick(&f, Qt::Key(tasto));
            else if (tasto == 0)
                QTest::mouseClick(&f, Qt::LeftButton, {}, QPoint(250, 120));
            else
                f.close();
        });
        QElapsedTimer orologio;
        orologio.start();
        QCOMPARE(Esegui(f, 5000), int(QDialog::Accepted));
        QVERIFY2(orologio.elapsed() < 1500, qPrintable(QString::number(orologio.elapsed())));
        QVERIFY(!f.isVisible());
        QVERIFY(!RichiestaInCorso());
        QCOMPARE(muto.Richieste.size(), durante ? 1 : 0);
        QCOMPARE(Letta("LAST_CHECK"), QString("01/03/2024 08.00.00"));
        QVERIFY(segnali->Informazioni.isEmpty());
        QVERIFY(segnali->Avvisi.isEmpty());
    }

    // Opened from the bank or the table: "Ok" at once, never a request, closed by Ok,
    // Enter or Escape.
    void mostreSuccessive_data() {
        QTest::addColumn<int>("tasto"); // 0 means a click on "Ok"
        QTest::newRow("Ok") << 0;
        QTest::newRow("Invio") << int(Qt::Key_Return);
        QTest::newRow("Invio del tastierino") << int(Qt::Key_Enter);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void mostreSuccessive() {
        QFETCH(int, tasto);
        ServerOstile server(ServerOstile::Http(200, "7|Nuova<end>|"));
        impostazioni->Server(server.Base());
        frmInfo f(false, sorte);
        QVERIFY(f.labAttesa->isHidden());
        QVERIFY(!f.Command1->isHidden());
        QVERIFY(!f.buttRegole->isHidden());
        QVERIFY(!f.Timer1.isActive());
        QTimer::singleShot(300, &f, [&] {
            if (tasto)
                QTest::keyClick(&f, Qt::Key(tasto));
            else
                QTest::mouseClick(f.Command1, Qt::LeftButton);
        });
        QCOMPARE(Esegui(f),
                 tasto == Qt::Key_Escape ? int(QDialog::Rejected) : int(QDialog::Accepted));
        QVERIFY(server.Richieste.isEmpty());
        QCOMPARE(Letta("LAST_CHECK"), Assente);
        QVERIFY(segnali->Informazioni.isEmpty());
    }

    // A short piece of news still makes a box wide enough for its whole title, in a title
    // bar's font (bold, a fifth larger) with room for the bar's icon and buttons.
    void notiziaConIlTitoloIntero() {
        SegnalazioniQt vere;
        ImpostaSegnalazioni(&vere);
        int larghezza = 0;
        QFont barra;
        QTimer chiudi;
        QObject::connect(&chiudi, &QTimer::timeout, &chiudi, [&] {
            if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                larghezza = m->width();
                barra = m->font();
                m->button(QMessageBox::Ok)->click();
            }
        });
        chiudi.start(20);
        vere.Informazione(QStringLiteral("Aggiornamenti di Quadrivo"), QStringLiteral("Novità"));
        ImpostaSegnalazioni(segnali.get());
        barra.setBold(true);
        barra.setPointSizeF(barra.pointSizeF() * 1.2);
        const int titolo =
            QFontMetrics(barra).horizontalAdvance(QStringLiteral("Aggiornamenti di Quadrivo"));
        QVERIFY2(larghezza >= titolo + 100,
                 qPrintable(QStringLiteral("%1 < %2").arg(larghezza).arg(titolo + 100)));
    }

    void coloriAlPassaggio() {
        frmInfo f(false, sorte);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        for (PulsanteColorato* b : {f.Command1, f.buttRegole}) {
            QCOMPARE(b->Colore(), QColor(144, 144, 32));
            QTest::mouseMove(b, {10, 10});
            QCOMPARE(b->Colore(), QColor(224, 224, 0));
            QTest::mouseMove(&f, {250, 20});
            QCOMPARE(b->Colore(), QColor(144, 144, 32));
        }
    }

    void comeSiGioca() {
        frmInfo f(false, sorte);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QVERIFY(f.labRegole->isHidden());
        QTest::mouseMove(f.buttRegole, {10, 10});
        QTest::mouseClick(f.buttRegole, Qt::LeftButton);
        QVERIFY(f.labRegole->isVisible());
        QCOMPARE(f.buttRegole->text(), QString("Indietro"));
        // Over the page the button loses its hover colour, as over the picture.
        QCOMPARE(f.buttRegole->Colore(), QColor(224, 224, 0));
        QTest::mouseMove(&f, f.labRegole->geometry().center());
        QCOMPARE(f.buttRegole->Colore(), QColor(144, 144, 32));
        const QString testo = f.labRegole->text();
        for (const char* parte :
             {"Il colore batte il full", "asso-sette-otto-nove-dieci è la scala più bassa",
              "decide il seme", "coppia di fanti", "clic destro o doppio clic", "da 1 a 5",
              "Trascina una carta", "frecce", "Invio", "Esc", "Tab e Spazio", "M mano", "S soldi",
              "U ultima azione", "A apertura minima"})
            QVERIFY2(testo.contains(QString::fromUtf8(parte)), parte);
        // The whole text fits its page, above the buttons, and fills it.
        const int altezzaTesto = f.labRegole->heightForWidth(f.labRegole->width());
        QVERIFY(altezzaTesto <= f.labRegole->height());
        QVERIFY2(altezzaTesto >= f.labRegole->height() * 85 / 100,
                 qPrintable(QString::number(altezzaTesto)));
        // The page is opaque: inside its rounded border the window shows the page alone,
        // nothing of the picture behind it.
        const QImage pagina = f.labRegole->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal s = pagina.devicePixelRatio();
        const QRect dentro = f.labRegole->rect().adjusted(12, 12, -12, -12);
        const QImage finestra =
            f.grab(QRect(f.labRegole->geometry().topLeft() + dentro.topLeft(), dentro.size()))
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(finestra, pagina.copy(QRect(dentro.topLeft() * s, dentro.size() * s)));
        QVERIFY(f.labRegole->geometry().bottom() < f.Command1->geometry().top());
        QTest::mouseClick(f.buttRegole, Qt::LeftButton);
        QVERIFY(f.labRegole->isHidden());
        QCOMPARE(f.buttRegole->text(), QString("Come si gioca"));
        // Enter still means "Ok" after the page was opened.
        QTest::mouseClick(f.buttRegole, Qt::LeftButton);
        QTest::keyClick(&f, Qt::Key_Return);
        QVERIFY(!f.isVisible());
        QCOMPARE(f.result(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(TestInfo)
#include "test_info.moc"
