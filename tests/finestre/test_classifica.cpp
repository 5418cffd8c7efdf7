// The leaderboard window against a test server: rows, the empty board, the list and the
// submission, the failures with their one warning, the time-out, the keys and the hover picture.

#include "ImpostazioniDiProva.h"
#include "SegnalazioniRegistrate.h"
#include "ServerOstile.h"
#include "core/Cartella.h"
#include "leaderboard/Aperture.h"
#include "leaderboard/DisegniWeb.h"
#include "leaderboard/PulsanteFigura.h"
#include "leaderboard/RichiestaHttp.h"
#include "leaderboard/frmClassifica.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

namespace {
// The single warning every failure must raise. The tests compare the whole list of recorded
// warnings to a list holding just this text, so a second warning or a changed wording fails them.
const QString Avviso =
    QStringLiteral("Si è verificato un problema durante la connessione con il server.\nRiprovare.");

// Reads the board as ten "number|name|score" strings taken from the three label arrays, row by
// row. An untouched row reads "||", so one QCOMPARE checks the whole board, empty rows included.
QStringList Righe(const frmClassifica& f) {
    QStringList righe;
    for (size_t i = 0; i < 10; ++i)
        righe << f.Progr[i]->text() + '|' + f.Nickname[i]->text() + '|' + f.Punteggio[i]->text();
    return righe;
}

// Builds the empty rows from index da up to the ninth. Vuote(0) gives ten "||" strings and
// Vuote(3) gives seven, which pad a short list of expected rows to the full ten.
QStringList Vuote(int da) {
    QStringList r;
    for (int i = da; i < 10; ++i)
        r << "||";
    return r;
}

// Opens the window as the game does and returns its result; a window still open after the
// limit is closed with 99, which no close of its own gives.
int Esegui(frmClassifica& f, int limite = 5000) {
    // The timer uses f as its context, so it is dropped if the window goes first. exec() runs its
    // own event loop, which is where this timer and any queued keys fire.
    QTimer::singleShot(limite, &f, [&f] { f.done(99); });
    return f.exec();
}

// Moves the pointer to a point in w's own coordinates, firing the enter and leave events that
// switch the close button's picture.
void Muovi(QWidget* w, QPoint dove) {
    QTest::mouseMove(w, dove);
}
} // namespace

class TestClassifica : public QObject {
    Q_OBJECT
    std::unique_ptr<SegnalazioniRegistrate> segnali;
    // Both objects are rebuilt before every test and data row and released after it, so recorded
    // warnings and the server address never carry over from one row to the next.
    std::unique_ptr<ImpostazioniDiProva> impostazioni;

  private slots:
    void init() {
        segnali = std::make_unique<SegnalazioniRegistrate>();
        impostazioni = std::make_unique<ImpostazioniDiProva>();
    }
    // Passes an empty value to clear the time reduction set by guasti and tempoMassimoChiesto, so
    // later tests use real timings. The last check catches a window that left an override cursor
    // behind.
    void cleanup() {
        ImpostaRiduzioneTempi({});
        impostazioni.reset();
        segnali.reset();
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    // A fresh window, with no server involved: its fixed size, the place, font and colour of each
    // of the thirty row labels, and the close button's place.
    void controlliAlloroPosto() {
        frmClassifica f;
        QCOMPARE(f.size(), QSize(800, 600));
        // The top of each row. The gaps are 39 to 41 pixels, for example 256 to 295 is 39 and 415
        // to 456 is 41, so one fixed step could not produce them.
        const int cime[10] = {136, 176, 216, 256, 295, 335, 375, 415, 456, 496};
        for (size_t i = 0; i < 10; ++i) {
            QCOMPARE(f.Progr[i]->geometry(), QRect(67, cime[i], 33, 33));
            QCOMPARE(f.Nickname[i]->geometry(), QRect(112, cime[i], 417, 33));
            QCOMPARE(f.Punteggio[i]->geometry(), QRect(544, cime[i], 185, 33));
            for (QLabel* l : {f.Progr[i], f.Nickname[i], f.Punteggio[i]}) {
                QVERIFY(l->text().isEmpty());
                QVERIFY(l->font().bold());
                QCOMPARE(l->font().pixelSize(), 29); // 22 pt at 96 dpi
                QVERIFY(!l->autoFillBackground());
            }
            QCOMPARE(f.Progr[i]->palette().color(QPalette::WindowText), QColor(32, 71, 32));
            QCOMPARE(f.Nickname[i]->palette().color(QPalette::WindowText), QColor(192, 255, 192));
            QCOMPARE(f.Punteggio[i]->palette().color(QPalette::WindowText), QColor(255, 255, 128));
            QVERIFY(f.Progr[i]->alignment() & Qt::AlignHCenter);
            QVERIFY(f.Nickname[i]->alignment() & Qt::AlignLeft);
            QVERIFY(f.Punteggio[i]->alignment() & Qt::AlignRight);
        }
        // Both pictures of the button must be 85x30 and must differ from each other, or the hover
        // test could not tell the lit picture from the plain one.
        QCOMPARE(f.Command1->geometry(), QRect(640, 557, 92, 35));
        QCOMPARE(f.pButtonOff.size(), QSize(85, 30));
        QCOMPARE(f.pButtonOn.size(), QSize(85, 30));
        QVERIFY(f.pButtonOff != f.pButtonOn);
    }

    // A good answer: its rows, and the line of an empty board only when there are none.
    // The window's shape is its rounded gold frame; the close button's picture, pressed or
    // not, and every row keep clear of the frame's inner line.
    void formaECornice() {
        frmClassifica f;
        const QRegion m = f.mask();
        // The four corners fall outside the mask because the frame is rounded. The midpoints of
        // the four edges fall inside, so the shape still spans the full 800x600.
        for (QPoint fuori : {QPoint(0, 0), QPoint(799, 0), QPoint(0, 599), QPoint(799, 599)})
            QVERIFY(!m.contains(fuori));
        for (QPoint dentro : {QPoint(400, 0), QPoint(0, 300), QPoint(799, 300), QPoint(400, 599)})
            QVERIFY(m.contains(dentro));
        // FiloInterno gives the frame's inner line as a path for this size, and intersects()
        // reports any overlap between that line and a rectangle.
        const QPainterPath filo = DisegniWeb::FiloInterno(f.size());
        const QSize figura = f.pButtonOff.deviceIndependentSize().toSize();
        const QRect pulsante = f.Command1->geometry();
        // The picture is centred in the button with integer division. With a 92x35 button and an
        // 85x30 picture, the offset is (3, 2) and the resting rectangle is (643, 559, 85, 30).
        const QRect aRiposo(pulsante.topLeft() + QPoint((pulsante.width() - figura.width()) / 2,
                                                        (pulsante.height() - figura.height()) / 2),
                            figura);
        QVERIFY(!filo.intersects(QRectF(aRiposo)));
        // The same rectangle one pixel right and down stands for the pressed picture, which must
        // also stay clear of the inner line.
        QVERIFY(!filo.intersects(QRectF(aRiposo.translated(1, 1))));
        for (size_t i = 0; i < 10; ++i)
            for (QLabel* l : {f.Progr[i], f.Nickname[i], f.Punteggio[i]})
                QVERIFY(!filo.intersects(QRectF(l->geometry())));
        QVERIFY(!filo.intersects(QRectF(f.labVuota->geometry())));
    }

    void righeMostrate_data() {
        QTest::addColumn<QByteArray>("corpo");
        QTest::addColumn<QStringList>("righe");
        // An empty body and a body holding only a line break both count as a good answer with no
        // rows. They are not failures.
        QTest::newRow("classifica vuota") << QByteArray() << Vuote(0);
        QTest::newRow("classifica vuota, a capo") << QByteArray("\r\n") << Vuote(0);
        QTest::newRow("tre righe")
            << QByteArray("1|Anna|9000;2|Bruno|8000;3|Carla|7000;")
            << (QStringList{"1|Anna|9000", "2|Bruno|8000", "3|Carla|7000"} + Vuote(3));
        // Twelve rows arrive but only the first ten are shown, so dieci needs no padding. For i =
        // 1 the server line is "1|G1|99;".
        QByteArray dodici;
        QStringList dieci;
        for (int i = 1; i <= 12; ++i) {
            dodici += QStringLiteral("%1|G%1|%2;").arg(i).arg(100 - i).toUtf8();
            if (i <= 10)
                dieci << QStringLiteral("%1|G%1|%2").arg(i).arg(100 - i);
        }
        QTest::newRow("dodici righe") << dodici << dieci;
        // The last row has no closing ';' and only two fields, and it still shows its number. This
        // differs from guasti, where a first row like this makes the answer fail.
        QTest::newRow("riga troncata")
            << QByteArray("1|Anna|9000;2|Bruno") << (QStringList{"1|Anna|9000", "2||"} + Vuote(2));
        // The name is decoded as UTF-8, and the score's text is shown as sent ("12.500"), not
        // reformatted.
        QTest::newRow("nomi in utf-8") << QByteArray("1|Niccolò è qui|12.500;")
                                       << (QStringList{"1|Niccolò è qui|12.500"} + Vuote(1));
        // Tags in a name appear as literal text, because the label does not render them.
        QTest::newRow("niente markup")
            << QByteArray("1|<b>x</b>|1;") << (QStringList{"1|<b>x</b>|1"} + Vuote(1));
    }
    // Waits up to 3 s for Caricata and then checks the rows. It also checks that the empty-board
    // label shows only when all ten rows are blank, though its text is set either way. Esc closes
    // the window, and each opening must send exactly one request.
    void righeMostrate() {
        QFETCH(QByteArray, corpo);
        QFETCH(QStringList, righe);
        ServerOstile server(ServerOstile::Http(200, corpo));
        impostazioni->Server(server.Base());
        frmClassifica f;
        QSignalSpy caricata(&f, &frmClassifica::Caricata);
        f.show();
        QVERIFY(caricata.wait(3000));
        QVERIFY(f.ClassificaCaricata);
        QVERIFY(f.isVisible());
        QCOMPARE(Righe(f), righe);
        QCOMPARE(f.labVuota->isVisible(), righe == Vuote(0));
        QCOMPARE(f.labVuota->text(), QString("Nessuno ha ancora inviato un punteggio."));
        QVERIFY(segnali->Avvisi.isEmpty());
        QTest::keyClick(&f, Qt::Key_Escape);
        QVERIFY(!f.isVisible());
        QCOMPARE(server.Richieste.size(), 1);
    }

    // Every failure: one warning, the window closes by itself, nothing shown.
    void guasti_data() {
        QTest::addColumn<QByteArray>("risposta"); // raw; empty: never answers
        QTest::addColumn<bool>("rifiutata");
        QTest::addColumn<QString>("base"); // set instead of the test server when not empty
        // A 200 answer still fails when a blank line comes first and the row lacks its ';'.
        QTest::newRow("senza punto e virgola, dopo una riga vuota")
            << ServerOstile::Http(200, "\n1|Anna|9000") << false << QString();
        QTest::newRow("errore 404 senza corpo")
            << ServerOstile::Http(404, "") << false << QString();
        QTest::newRow("prima riga senza punto e virgola")
            << ServerOstile::Http(200, "1|Anna|9000") << false << QString();
        QTest::newRow("prima riga troncata")
            << ServerOstile::Http(200, "1|Anna") << false << QString();
        // A 500 status fails even though the body would parse, so the status is checked and not
        // only the body.
        QTest::newRow("errore 500")
            << ServerOstile::Http(500, "1|Anna|9000;") << false << QString();
        QTest::newRow("non risponde") << QByteArray() << false << QString();
        QTest::newRow("connessione rifiutata") << QByteArray() << true << QString();
        // A non-http address is configured directly and never reaches the test server.
        QTest::newRow("indirizzo non http") << QByteArray() << false << "ftp://127.0.0.1:1";
    }
    void guasti() {
        QFETCH(QByteArray, risposta);
        QFETCH(bool, rifiutata);
        QFETCH(QString, base);
        // Every wait asked for becomes 300 ms, so the time-out arrives long before Esegui's 5000
        // ms limit. Rejected, not 99, proves the window closed by itself.
        ImpostaRiduzioneTempi([](int) { return 300; });
        ServerOstile server(risposta);
        // An explicit base takes precedence. Otherwise the test uses an address that refuses
        // connections, or else the test server.
        impostazioni->Server(!base.isEmpty() ? base
                             : rifiutata     ? ServerOstile::BaseRifiutata()
                                             : server.Base());
        frmClassifica f;
        QCOMPARE(Esegui(f), int(QDialog::Rejected));
        QCOMPARE(segnali->Avvisi, QStringList{Avviso});
        QVERIFY(!f.ClassificaCaricata);
        QVERIFY(!f.isVisible());
        QVERIFY(f.labVuota->isHidden());
        // The first row is left out of the check; rows two to ten must stay blank.
        QCOMPARE(Righe(f).mid(1), Vuote(1));
    }

    // Only "game_name" for the list; all eight keys, in order, for a submission; a name
    // with a space and separators arrives as typed.
    void richiesteInviate_data() {
        QTest::addColumn<int>("punteggio");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QStringList>("chiavi");
        // A score of 0 asks only for the list, so a single key is sent.
        QTest::newRow("lista dalla banca") << 0 << "Anna" << QStringList{"game_name"};
        const QStringList otto{"game_name", "user_name", "score",   "mission_pack",
                               "mission",   "round",     "version", "check"};
        QTest::newRow("invio") << 6250 << "Anna" << otto;
        QTest::newRow("nome con spazio") << 6250 << "Gian Maria" << otto;
        // '&', '=', '#' and '+' must be encoded on the way out. If they were not, they would split
        // or end the query, and user_name would not decode back to the typed text.
        QTest::newRow("nome con separatori") << 6250 << "a&score=1#b+c" << otto;
    }
    void richiesteInviate() {
        QFETCH(int, punteggio);
        QFETCH(QString, nome);
        QFETCH(QStringList, chiavi);
        ServerOstile server(ServerOstile::Http(200, "1|x|1;"));
        impostazioni->Server(server.Base());
        frmClassifica f(punteggio, nome);
        QSignalSpy caricata(&f, &frmClassifica::Caricata);
        f.show();
        QVERIFY(caricata.wait(3000));
        QCOMPARE(server.Richieste.size(), 1);
        const QUrl url(server.Richieste[0]);
        QCOMPARE(url.path(), QString("/scores/BestScores3.php"));
        const QUrlQuery q(url);
        QStringList lette;
        // queryItems keeps the order of the URL, so the comparison checks both the names and the
        // order of the keys.
        for (const auto& [k, v] : q.queryItems(QUrl::FullyDecoded))
            lette << k;
        QCOMPARE(lette, chiavi);
        if (punteggio > 0) {
            QCOMPARE(q.queryItemValue("user_name", QUrl::FullyDecoded), nome);
            QCOMPARE(q.queryItemValue("score"), QString::number(punteggio));
            QCOMPARE(q.queryItemValue("version"), QString("1.0.0"));
        }
    }

    // The game's own time-out against a server that never answers: 6 seconds, measured.
    void seiSecondiVeri() {
        ServerOstile muto;
        impostazioni->Server(muto.Base());
        frmClassifica f;
        QElapsedTimer orologio;
        orologio.start();
        // The 9000 ms limit leaves room for the real 6 s time-out to close the window first,
        // within 6000 to 7500 ms.
        QCOMPARE(Esegui(f, 9000), int(QDialog::Rejected));
        const qint64 trascorso = orologio.elapsed();
        QVERIFY2(trascorso >= 6000 && trascorso < 7500, qPrintable(QString::number(trascorso)));
        QCOMPARE(segnali->Avvisi, QStringList{Avviso});
    }

    // The reduction records each wait it is asked for and returns 100 ms, so the test ends
    // quickly. Exactly one wait must be requested, and it must equal the game's 6000 ms.
    void tempoMassimoChiesto() {
        QList<int> chiesti;
        ImpostaRiduzioneTempi([&](int t) {
            chiesti << t;
            return 100;
        });
        ServerOstile muto;
        impostazioni->Server(muto.Base());
        frmClassifica f;
        Esegui(f);
        QCOMPARE(chiesti, QList<int>{TempoMassimoClassifica});
        QCOMPARE(TempoMassimoClassifica, 6000);
    }

    // Closed by the player while it waits: the request ends, no warning follows.
    void chiusaDuranteLAttesa() {
        ServerOstile muto;
        impostazioni->Server(muto.Base());
        frmClassifica f;
        // The key is queued on the window's timer, so it arrives inside exec()'s loop. Closing
        // with Esc gives Accepted, while a failure gives Rejected.
        QTimer::singleShot(200, &f, [&f] { QTest::keyClick(&f, Qt::Key_Escape); });
        QElapsedTimer orologio;
        orologio.start();
        QCOMPARE(Esegui(f), int(QDialog::Accepted));
        QVERIFY(orologio.elapsed() < 2000);
        QVERIFY(segnali->Avvisi.isEmpty());
        // No request may be left running after the window closes.
        QVERIFY(!RichiestaInCorso());
    }

    void tastiEPulsante_data() {
        QTest::addColumn<int>("tasto"); // 0 means a click on the button
        QTest::newRow("Invio") << int(Qt::Key_Return);
        QTest::newRow("Invio del tastierino") << int(Qt::Key_Enter);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("clic") << 0;
    }
    void tastiEPulsante() {
        QFETCH(int, tasto);
        ServerOstile server(ServerOstile::Http(200, "1|Anna|9000;"));
        impostazioni->Server(server.Base());
        frmClassifica f;
        QSignalSpy caricata(&f, &frmClassifica::Caricata);
        QSignalSpy chiusa(&f, &QDialog::finished);
        f.show();
        QVERIFY(caricata.wait(3000));
        // Loading alone must not close the window; only the key or the click below does.
        QVERIFY(chiusa.isEmpty());
        if (tasto)
            QTest::keyClick(&f, Qt::Key(tasto));
        else
            QTest::mouseClick(f.Command1, Qt::LeftButton);
        QCOMPARE(chiusa.size(), 1);
        QVERIFY(!f.isVisible());
    }

    void evidenzaDelPulsante() {
        ServerOstile server(ServerOstile::Http(200, "1|Anna|9000;"));
        impostazioni->Server(server.Base());
        frmClassifica f;
        QSignalSpy caricata(&f, &frmClassifica::Caricata);
        f.show();
        // The window must be exposed before the pointer moves, or no enter and leave events
        // arrive.
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QTRY_COMPARE(caricata.size(), 1);
        QCOMPARE(f.Command1->Figura(), f.pButtonOff);
        Muovi(f.Command1, {10, 10});
        QCOMPARE(f.Command1->Figura(), f.pButtonOn);
        QVERIFY(f.PulsanteEvidenziato);
        // (300, 50) lies inside the window but well away from the button at (640, 557).
        Muovi(&f, {300, 50});
        QCOMPARE(f.Command1->Figura(), f.pButtonOff);
        QVERIFY(!f.PulsanteEvidenziato);
    }

    // Opened as the bank and the table do: at the opener's top left, closed with a click.
    void apertaAllaPosizioneDelChiamante() {
        ServerOstile server(ServerOstile::Http(200, "1|Anna|9000;"));
        impostazioni->Server(server.Base());
        QWidget chiamante;
        chiamante.resize(300, 200);
        chiamante.move(140, 90);
        chiamante.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chiamante));
        QPoint dove;
        // The zero-delay call runs only once events are processed, by which time ApriClassifica
        // has created the window as a child of chiamante.
        QTimer::singleShot(0, &chiamante, [&] {
            auto* f = chiamante.findChild<frmClassifica*>();
            QVERIFY(f);
            QObject::connect(f, &frmClassifica::Caricata, f, [f, &dove] {
                dove = f->pos();
                // The click is queued, not made directly, so it happens after this Caricata
                // handler has returned.
                QTimer::singleShot(0, f->Command1, &QAbstractButton::click);
            });
        });
        ApriClassifica(&chiamante);
        QCOMPARE(dove, chiamante.pos());
        QCOMPARE(server.Richieste.size(), 1);
    }
};

QTEST_MAIN(TestClassifica)
#include "test_classifica.moc"
