// The windows in English, whose words are mostly longer than the Italian ones they replace:
// every label, button and box shows its whole text in the room the window gives it, and the
// captions engraved in the bank's plaques fit their plaque at full size. ctest runs it at
// scale 1 and again at scale 2.

#include "BancaDiProva.h"
#include "FinestraDiProva.h"
#include "ImpostazioniDiProva.h"
#include "app/TraduzioniQt.h"
#include "bank/ContainerCodice.h"
#include "bank/ContainerPrelievo.h"
#include "bank/DisegniBanca.h"
#include "core/TestoAdattato.h"
#include "game/Parole.h"
#include "leaderboard/PulsanteColorato.h"
#include "leaderboard/frmClassifica.h"
#include "leaderboard/frmInfo.h"
#include "settings/ImpostazioniGioco.h"
#include "settings/frmImpostazioni.h"
#include "table/BarraComandi.h"
#include "table/PannelloMessaggi.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QtTest>

namespace {

QString Descrivi(const QWidget* w, const QString& testo, QSize hint) {
    return QStringLiteral("%1 \"%2\": %3x%4 shown, %5x%6 needed")
        .arg(QString::fromLatin1(w->metaObject()->className()), testo)
        .arg(w->width())
        .arg(w->height())
        .arg(hint.width())
        .arg(hint.height());
}

// Every visible text control under radice that has less room than its text needs.
QStringList Tagliati(const QWidget* radice) {
    QStringList tagliati;
    for (const QLabel* l : radice->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(radice) || l->text().isEmpty() || !l->pixmap().isNull())
            continue;
        if (l->wordWrap()) {
            const int serve = l->heightForWidth(l->width());
            if (serve > l->height())
                tagliati << Descrivi(l, l->text(), {l->width(), serve});
        } else {
            const QSize serve = l->minimumSizeHint();
            if (serve.width() > l->width() || serve.height() > l->height())
                tagliati << Descrivi(l, l->text(), serve);
        }
    }
    for (const QAbstractButton* b : radice->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(radice) || b->text().isEmpty())
            continue;
        const QSize serve = b->sizeHint();
        // Our own buttons draw only their text, centred: its width is what must fit.
        const int larghezza = qobject_cast<const PulsanteColorato*>(b)
                                  ? b->fontMetrics().horizontalAdvance(b->text()) + 8
                                  : serve.width();
        if (larghezza > b->width() || b->fontMetrics().height() > b->height())
            tagliati << Descrivi(b, b->text(), {larghezza, serve.height()});
    }
    for (const QComboBox* c : radice->findChildren<QComboBox*>()) {
        if (c->isVisibleTo(radice) && c->sizeHint().width() > c->width())
            tagliati << Descrivi(c, c->currentText(), c->sizeHint());
    }
    return tagliati;
}

void Mostrata(QWidget& w) {
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
}

} // namespace

class TestIngleseFinestre : public QObject {
    Q_OBJECT
    TraduzioniQt traduzioni;

  private slots:
    void initTestCase() {
        QVERIFY(traduzioni.Applica(Lingua::Inglese));
        // Really English: a window that stayed Italian would pass every check below.
        QCOMPARE(Parole::Comando(CodiceAzione::Servito), QStringLiteral("Stand pat"));
    }

    void impostazioni() {
        ImpostazioniDiProva file;
        ImpostazioniGioco imp;
        frmImpostazioni f(imp);
        // The notes that appear only after a change, shown at once.
        f.labErrore->show();
        f.labLingua->show();
        Mostrata(f);
        QCOMPARE(f.windowTitle(), QStringLiteral("Settings"));
        const QStringList t = Tagliati(&f);
        QVERIFY2(t.isEmpty(), qPrintable(t.join(QLatin1Char('\n'))));
    }

    void informazioni() {
        Sorte sorte;
        frmInfo f(false, sorte);
        Mostrata(f);
        QStringList t = Tagliati(&f);
        QVERIFY2(t.isEmpty(), qPrintable(t.join(QLatin1Char('\n'))));
        // "How to play", the longest text of the game.
        f.buttRegole->click();
        QVERIFY(f.labRegole->isVisible());
        QVERIFY(f.labRegole->text().contains(QStringLiteral("A flush beats a full house")));
        t = Tagliati(&f);
        QVERIFY2(t.isEmpty(), qPrintable(t.join(QLatin1Char('\n'))));
    }

    void classifica() {
        // Not shown: showing asks the server for the list. Its controls have fixed places.
        frmClassifica f;
        f.labVuota->show();
        const QStringList t = Tagliati(&f);
        QVERIFY2(t.isEmpty(), qPrintable(t.join(QLatin1Char('\n'))));
    }

    void banca() {
        CartellaBanca c;
        c.Scrivi({ContoDiProva{.NomeFile = QStringLiteral("ROSSI"), .Ore = 12, .Minuti = 45}});
        auto b = BancaAperta(c);
        QStringList t = Tagliati(b.get());
        QVERIFY2(t.isEmpty(), qPrintable(t.join(QLatin1Char('\n'))));
        QCOMPARE(RigheConto(*b).first(), QStringLiteral("ROSSI"));
        // The two panels over the counter.
        for (QWidget* pannello : {static_cast<QWidget*>(b->containerCodice),
                                  static_cast<QWidget*>(b->containerPrelievo)}) {
            pannello->show();
            pannello->setEnabled(true);
            t = Tagliati(pannello);
            QVERIFY2(t.isEmpty(), qPrintable(t.join(QLatin1Char('\n'))));
            pannello->hide();
        }
    }

    // Engraved at full size, not squeezed: the plaque's words must fit its box.
    void didascaliePulsantiBanca() {
        const QRectF riquadro = DisegnoBanca::RiquadroDidascalia();
        QStringList lunghe;
        for (int i = 0; i < 8; ++i) {
            const QString d = DisegnoBanca::Didascalia(i);
            QVERIFY(!d.isEmpty());
            if (!TestoEntra(DisegnoBanca::CarattereDidascalia(), riquadro.width(), d))
                lunghe << d;
        }
        QVERIFY2(lunghe.isEmpty(), qPrintable(lunghe.join(QLatin1Char('\n'))));
        QCOMPARE(DisegnoBanca::Didascalia(2), QStringLiteral("Delete account"));
    }

    // A caption longer than its box is engraved smaller, down to a floor; one that fits keeps
    // its size. Each line of a caption counts on its own.
    void carattereAdattato_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<qreal>("larghezza");
        QTest::addColumn<bool>("ridotto");
        QTest::addColumn<bool>("entra");
        QTest::newRow("corto") << "Exit" << 200.0 << false << true;
        QTest::newRow("lungo") << "Delete account" << 90.0 << true << true;
        QTest::newRow("due righe, la seconda lunga")
            << "Exit\nDelete account" << 90.0 << true << true;
        QTest::newRow("oltre il minimo") << "Delete account" << 10.0 << true << false;
    }
    void carattereAdattato() {
        QFETCH(QString, testo);
        QFETCH(qreal, larghezza);
        QFETCH(bool, ridotto);
        QFETCH(bool, entra);
        const QFont pieno = DisegnoBanca::CarattereDidascalia();
        const QFont f = CarattereAdattato(pieno, larghezza, testo);
        QCOMPARE(f.pixelSize() < pieno.pixelSize(), ridotto);
        QCOMPARE(TestoEntra(f, larghezza, testo), entra);
        QVERIFY(f.pixelSize() >= pieno.pixelSize() * 0.6 - 1);
        QCOMPARE(f.bold(), pieno.bold());
    }

    // Every caption the command bar can show, three at a time.
    void barraComandi() {
        auto f = FinestraSenzaPartita();
        for (int primo = 1; primo <= 18; primo += 3) {
            f->T.Turno = 1;
            f->T.ToolVisibile = true;
            for (int i = 0; i < 3; ++i)
                f->T.Comando[static_cast<size_t>(i)] = {std::min(primo + i, 18), false};
            f->Vista.Evento({.Tipo = TipoEvento::ComandiUmano});
            QVERIFY(f->Tool->isVisible());
            const QStringList t = Tagliati(f->Tool);
            QVERIFY2(t.isEmpty(), qPrintable(t.join(QLatin1Char('\n'))));
        }
    }

    // The message panel in each of its modes with the rules' longest notices.
    void pannelloMessaggi_data() {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("testo");
        const QString lungo = Parole::Testo(
            "Il valore dell'attuale rilancio è già pari alla massima puntata ammessa.");
        const QString vinto =
            Parole::Testo("Con questa partita hai vinto %1 €.\nVuoi inviare il tuo "
                          "punteggio alla classifica su WEB?")
                .arg(QLocale().toString(12500));
        for (int modo = 1; modo <= 5; ++modo) {
            QTest::addRow("modo %d, rilancio", modo) << modo << lungo;
            QTest::addRow("modo %d, vinto", modo) << modo << vinto;
        }
    }
    void pannelloMessaggi() {
        QFETCH(int, modo);
        QFETCH(QString, testo);
        auto f = FinestraSenzaPartita();
        QStringList t;
        bool visto = false;
        Poi(0, [&] {
            PannelloMessaggi& p = *f->frameMessage;
            visto = p.isVisible();
            t = Tagliati(&p);
            QTest::keyClick(&p, Qt::Key_Escape);
            if (p.Aperto())
                p.Ok->click();
        });
        f->Vista.MostraMessaggio(testo, modo);
        QVERIFY(visto);
        QVERIFY2(t.isEmpty(), qPrintable(t.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestIngleseFinestre)
#include "test_inglese_finestre.moc"
