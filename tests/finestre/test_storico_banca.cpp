// The account's statistics and history as the bank shows them, over a small fixture
// history: the figures, the balance chart painted at the screen's density, the list of
// matches and hands worked from the keyboard, a hand copied to the clipboard, the round
// button's shortcut, a file copied in under a known name, and the question on deleting.

#include "BancaDiProva.h"
#include "SegnalazioniRegistrate.h"
#include "bank/FinestraStatistiche.h"
#include "bank/FinestraStorico.h"
#include "bank/GraficoSaldo.h"
#include "bank/PulsanteBanca.h"
#include "history/ArchivioStorico.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

namespace {

// The holder BancaDiProva's accounts have unless told otherwise.
DatiConto Rossi() {
    DatiConto c;
    c.NomeFile = QStringLiteral("ROSSI");
    c.Cognome = QStringLiteral("Rossi");
    c.Nome = QStringLiteral("Mario");
    c.DataCreazione = QStringLiteral("10/05/2015");
    return c;
}

ManoStorica Mano(int numero, int64_t differenza, bool vinta, bool confronto, int64_t piatto,
                 const QStringList& altre = {}, int32_t punteggio = -1, const QString& parole = {},
                 const QString& carte = {}) {
    ManoStorica m;
    m.Numero = numero;
    m.Righe = QStringList{QStringLiteral("Mano %1").arg(numero)} + altre;
    m.Differenza = differenza;
    m.Vinta = vinta;
    m.Confronto = confronto;
    m.AlConfronto = vinta && confronto;
    m.PiattoVinto = piatto;
    m.PunteggioUmano = punteggio;
    m.ManoUmano = parole;
    m.CarteUmano = carte;
    return m;
}

qint64 Ms(const char* quando) {
    return QDateTime::fromString(QString::fromLatin1(quando), QStringLiteral("yyyy-MM-dd HH:mm"))
        .toMSecsSinceEpoch();
}

// Three matches of ROSSI: won, lost, and one the program stopped in.
struct StoriaDiProva {
    QTemporaryDir cartella;
    ArchivioStorico archivio;
    int64_t prima = 0;

    StoriaDiProva() {
        if (!cartella.isValid() || !archivio.Apri(cartella.filePath(QStringLiteral("S.sqlite"))))
            qFatal("no fixture history");
        const DatiConto c = Rossi();
        prima = archivio.IniziaPartita(c, Ms("2024-03-02 10:00"));
        archivio.RegistraMano(prima,
                              Mano(1, -20, false, false, 0,
                                   {QStringLiteral("Ornella chiede un invito di 20 €"),
                                    QStringLiteral("Il piatto di 80 € passa alla mano successiva")},
                                   210, QStringLiteral("una coppia di dieci"),
                                   QStringLiteral("10♥ 10♠ 7♦ 8♣ K♠")));
        archivio.RegistraMano(prima, Mano(2, 320, true, true, 400,
                                          {QStringLiteral("Nives apre con 40 €"),
                                           QStringLiteral("Mario vince 400 € con un tris di assi")},
                                          520, QStringLiteral("un tris di assi"),
                                          QStringLiteral("A♥ A♦ A♣ 9♠ 7♥")));
        archivio.ChiudiPartita(prima, Ms("2024-03-02 10:25"), 300, 1300);
        const int64_t seconda = archivio.IniziaPartita(c, Ms("2024-03-05 21:10"));
        archivio.RegistraMano(seconda, Mano(1, -500, false, true, 0, {}, 300,
                                            QStringLiteral("una doppia coppia"),
                                            QStringLiteral("K♥ K♦ 9♣ 9♠ 7♥")));
        archivio.ChiudiPartita(seconda, Ms("2024-03-05 23:15"), -500, 800);
        const int64_t terza = archivio.IniziaPartita(c, Ms("2024-03-06 08:00"));
        archivio.RegistraMano(terza, Mano(1, 10, true, false, 30));
    }
};

QString ValoreDi(const FinestraStatistiche& f, const QString& didascalia) {
    for (QLabel* v : f.Valori)
        if (v->accessibleName() == didascalia)
            return v->text();
    return QStringLiteral("<none>");
}

// The chart painted straight at a density, as the screen would have it.
QImage Dipinto(GraficoSaldo& g, qreal dpr) {
    QImage img(g.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::transparent);
    g.render(&img);
    return img;
}

// Mean absolute difference of two pictures of one size, per channel.
double Differenza(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double somma = 0;
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c) {
            const QRgb p = x.pixel(c, r), q = y.pixel(c, r);
            somma += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                     std::abs(qBlue(p) - qBlue(q));
        }
    return somma / (3.0 * x.width() * x.height());
}

} // namespace

class TestStoricoBanca : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
    void init() { segnali = std::make_unique<SegnalazioniRegistrate>(); }
    void cleanup() { segnali.reset(); }

    void cifreEGrafico() {
        StoriaDiProva s;
        FinestraStatistiche f(s.archivio, Rossi());
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(ValoreDi(f, QStringLiteral("Partite giocate")), QStringLiteral("3"));
        QCOMPARE(ValoreDi(f, QStringLiteral("Mani giocate")), QStringLiteral("4"));
        QCOMPARE(ValoreDi(f, QStringLiteral("Mani vinte")), QStringLiteral("2 su 4 (50,0 %)"));
        QCOMPARE(ValoreDi(f, QStringLiteral("Confronti vinti")), QStringLiteral("1 su 2 (50,0 %)"));
        QCOMPARE(ValoreDi(f, QStringLiteral("Miglior mano")),
                 QStringLiteral("un tris di assi (A♥ A♦ A♣ 9♠ 7♥)"));
        QCOMPARE(ValoreDi(f, QStringLiteral("Piatto più grande vinto")), QStringLiteral("400 €"));
        QCOMPARE(ValoreDi(f, QStringLiteral("Vinti in tutto")), QStringLiteral("300 €"));
        QCOMPARE(ValoreDi(f, QStringLiteral("Persi in tutto")), QStringLiteral("500 €"));
        QCOMPARE(ValoreDi(f, QStringLiteral("Tempo di gioco")), QStringLiteral("2 ore e 30 min."));
        // The match never closed has no balance to plot.
        QCOMPARE(f.Grafico->Saldi(), (std::vector<int64_t>{1300, 800}));
        QVERIFY(f.Grafico->Punto(0).y() < f.Grafico->Punto(1).y());
    }

    // Painted at twice the density, the chart is the same drawing (brought down to one, it
    // matches the plain one) but not the plain one blown up: it has its own finer detail.
    void graficoNitido_data() {
        QTest::addColumn<qreal>("dpr");
        QTest::newRow("2") << 2.0;
        QTest::newRow("3") << 3.0;
    }
    void graficoNitido() {
        QFETCH(qreal, dpr);
        GraficoSaldo g;
        g.resize(300, 160);
        g.ImpostaSaldi({1000, 1400, 700, 1900, 1250});
        const QImage uno = Dipinto(g, 1);
        const QImage denso = Dipinto(g, dpr);
        QCOMPARE(denso.size(), uno.size() * dpr);
        const QImage ridotto =
            denso.scaled(uno.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage ingrandito =
            uno.scaled(denso.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double stesso = Differenza(ridotto, uno);
        const double proprio = Differenza(denso, ingrandito);
        QVERIFY2(stesso < 6, qPrintable(QString::number(stesso)));
        QVERIFY2(proprio > 1.5 * stesso / dpr,
                 qPrintable(QStringLiteral("%1 vs %2").arg(proprio).arg(stesso)));
        QVERIFY2(proprio > 0.8, qPrintable(QString::number(proprio)));
    }

    void partiteEMani() {
        StoriaDiProva s;
        FinestraStorico f(s.archivio, Rossi());
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // Newest first: the match never closed, the lost one, the won one.
        QCOMPARE(f.Partite->topLevelItemCount(), 3);
        const QStringList attese[3] = {
            {QStringLiteral("06/03/2024 08:00"), QString(), QStringLiteral("non conclusa"),
             QStringLiteral("1")},
            {QStringLiteral("05/03/2024 21:10"), QStringLiteral("2 ore e 5 min."),
             QStringLiteral("-500 €"), QStringLiteral("1")},
            {QStringLiteral("02/03/2024 10:00"), QStringLiteral("25 min."),
             QStringLiteral("+300 €"), QStringLiteral("2")},
        };
        for (int r = 0; r < 3; ++r) {
            QStringList riga;
            for (int c = 0; c < 4; ++c)
                riga << f.Partite->topLevelItem(r)->text(c);
            QCOMPARE(riga, attese[r]);
        }
        // From the keyboard: down twice to the first match, Tab to its hands, down to the
        // second hand.
        QVERIFY(f.Partite->hasFocus());
        QTest::keyClick(f.Partite, Qt::Key_Down);
        QTest::keyClick(f.Partite, Qt::Key_Down);
        QCOMPARE(f.Mani->count(), 2);
        QCOMPARE(f.Mani->item(0)->text(), QStringLiteral("Mano 1: -20 €"));
        QCOMPARE(f.Mani->item(1)->text(), QStringLiteral("Mano 2: +320 €"));
        QCOMPARE(f.Righe->toPlainText(),
                 QStringLiteral("Mano 1\nOrnella chiede un invito di 20 €\nIl piatto di 80 € "
                                "passa alla mano successiva\nLe tue carte: 10♥ 10♠ 7♦ 8♣ K♠ "
                                "(una coppia di dieci)"));
        QTest::keyClick(&f, Qt::Key_Tab);
        QVERIFY(f.Mani->hasFocus());
        QTest::keyClick(f.Mani, Qt::Key_Down);
        const QString seconda =
            QStringLiteral("Mano 2\nNives apre con 40 €\nMario vince 400 € con un tris di "
                           "assi\nLe tue carte: A♥ A♦ A♣ 9♠ 7♥ (un tris di assi)");
        QCOMPARE(f.Righe->toPlainText(), seconda);

        // Ctrl+C from the list copies the hand; so does the button.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(f.Mani, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), seconda);
        QTest::keyClick(f.Mani, Qt::Key_Up);
        QTest::mouseClick(f.Copia, Qt::LeftButton);
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Mano 1\n")));
        // A piece of text chosen in the lines is copied as it is.
        f.Righe->setFocus();
        QTextCursor c = f.Righe->textCursor();
        c.setPosition(0);
        c.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
        f.Righe->setTextCursor(c);
        QTest::keyClick(f.Righe, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Mano"));

        // Every control has a name for a screen reader.
        for (QWidget* w : f.findChildren<QWidget*>())
            if (w->focusPolicy() != Qt::NoFocus && w->isVisible() && !w->inherits("QScrollBar") &&
                w->parentWidget() == &f)
                QVERIFY2(!w->accessibleName().isEmpty(), w->metaObject()->className());
        QTest::keyClick(&f, Qt::Key_Escape);
        QVERIFY(!f.isVisible());
    }

    void contoSenzaStorico() {
        StoriaDiProva s;
        DatiConto altro = Rossi();
        altro.NomeFile = QStringLiteral("VERDI");
        FinestraStorico f(s.archivio, altro);
        QCOMPARE(f.Partite->topLevelItemCount(), 0);
        QVERIFY(!f.Copia->isEnabled());
        QCOMPARE(f.Righe->toPlainText(),
                 QStringLiteral("Nessuna partita registrata per questo conto."));
        FinestraStatistiche st(s.archivio, altro);
        QCOMPARE(ValoreDi(st, QStringLiteral("Mani vinte")), QStringLiteral("0 su 0"));
        QCOMPARE(ValoreDi(st, QStringLiteral("Miglior mano")), QStringLiteral("nessuna"));
        QVERIFY(st.Grafico->Saldi().empty());
    }

    // Ctrl+H in the bank opens the selected account's statistics, and from them the history
    // (Alt+S). A file under the same name but of another holder, copied in from elsewhere,
    // shows no history.
    void dallaBanca_data() {
        QTest::addColumn<QString>("cognome");
        QTest::addColumn<QString>("mani");
        QTest::newRow("the account") << QStringLiteral("Rossi") << QStringLiteral("4");
        QTest::newRow("a file from elsewhere") << QStringLiteral("Bruni") << QStringLiteral("0");
    }
    void dallaBanca() {
        QFETCH(QString, cognome);
        QFETCH(QString, mani);
        StoriaDiProva s;
        CartellaBanca c;
        ContoDiProva conto{QStringLiteral("ROSSI")};
        conto.Cognome = cognome;
        c.Scrivi(conto);
        auto b = BancaAperta(c);
        b->Storico = &s.archivio;
        QTest::keyClick(b.get(), Qt::Key_H, Qt::ControlModifier);
        auto* f = b->findChild<FinestraStatistiche*>();
        QVERIFY(f);
        QTRY_COMPARE(QApplication::activeWindow(), f);
        QCOMPARE(ValoreDi(*f, QStringLiteral("Mani giocate")), mani);
        QTest::keyClick(f, Qt::Key_S, Qt::AltModifier);
        // A mnemonic presses its button after a short show of it being pressed.
        QTRY_VERIFY(f->findChild<FinestraStorico*>());
        auto* storico = f->findChild<FinestraStorico*>();
        QCOMPARE(QString::number(storico->Partite->topLevelItemCount()),
                 mani == QStringLiteral("0") ? QStringLiteral("0") : QStringLiteral("3"));
        storico->close();
        f->close();
        QTRY_VERIFY(!b->findChild<FinestraStatistiche*>());
    }

    void senzaStorico() {
        CartellaBanca c;
        c.Scrivi(ContoDiProva{QStringLiteral("ROSSI")});
        auto b = BancaAperta(c);
        ArchivioStorico chiuso;
        b->Storico = &chiuso;
        QVERIFY(!b->ApriStatistiche());
        QCOMPARE(segnali->Avvisi.size(), 1);
    }

    // Deleting an account with a history asks whether it goes too; one without asks nothing.
    void eliminaConto_data() {
        QTest::addColumn<QString>("cognome");
        QTest::addColumn<QList<bool>>("risposte");
        QTest::addColumn<bool>("restaStorico");
        QTest::newRow("history deleted") << QStringLiteral("Rossi") << QList<bool>{true} << false;
        QTest::newRow("history kept") << QStringLiteral("Rossi") << QList<bool>{false} << true;
        QTest::newRow("no history of its own") << QStringLiteral("Bruni") << QList<bool>{} << true;
    }
    void eliminaConto() {
        QFETCH(QString, cognome);
        QFETCH(QList<bool>, risposte);
        QFETCH(bool, restaStorico);
        StoriaDiProva s;
        CartellaBanca c;
        ContoDiProva conto{QStringLiteral("ROSSI")};
        conto.Cognome = cognome;
        conto.Saldo = 100; // too little for a match: no code asked
        c.Scrivi(conto);
        auto b = BancaAperta(c);
        b->Storico = &s.archivio;
        for (bool r : risposte)
            segnali->RisposteDomande.push_back(r);
        QTest::mouseClick(b->EliminaConto, Qt::LeftButton);
        QCOMPARE(segnali->Domande.size(), risposte.size());
        if (!risposte.isEmpty())
            QVERIFY(segnali->Domande[0].startsWith(
                QStringLiteral("Eliminazione Conto: Eliminare anche lo storico")));
        QVERIFY(!QFile::exists(c.Percorso(QStringLiteral("ROSSI.POB"))));
        QCOMPARE(s.archivio.HaStorico(Rossi()), restaStorico);
    }

  private:
    std::unique_ptr<SegnalazioniRegistrate> segnali;
};

QTEST_MAIN(TestStoricoBanca)
#include "test_storico_banca.moc"
