// The look of the table window as it loads: where every label sits, its font, colours,
// alignment, first text and whether it shows; and the longest texts of a match fitting
// the labels that show them.

#include "FinestraDiProva.h"
#include "core/Cartella.h"
#include "table/BarraComandi.h"
#include "table/EtichetteTavolo.h"
#include "table/Forma.h"
#include "table/Fumetto.h"
#include "table/PannelloMessaggi.h"
#include "table/Stile.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
// Which label of the window a row is about.
enum class Quale {
    Nome,
    Ombra,
    Soldi,
    Piatto,
    Ultima,
    Comando,
    Fumetto,
    TestoPannello,
    OmbraPannello
};

// Maps a row's kind and index to the label it checks. The index picks a seat for the per-seat
// arrays and a row of commands, and is ignored for the single labels. The final return is reached
// only for a value outside the enumeration.
QLabel* Etichetta(frmMain& f, Quale q, int i) {
    switch (q) {
    case Quale::Nome:
        return f.Etichette->NomeFront[i];
    case Quale::Ombra:
        return f.Etichette->NomeShad[i];
    case Quale::Soldi:
        return f.Etichette->LSoldi[i];
    case Quale::Piatto:
        return f.Etichette->LPiatto;
    case Quale::Ultima:
        return f.Etichette->LUltima;
    case Quale::Comando:
        return f.Tool->Comando[i];
    case Quale::Fumetto:
        return f.Fumetti->ToolBotText;
    case Quale::TestoPannello:
        return f.frameMessage->frameMessageTesto;
    case Quale::OmbraPannello:
        return f.frameMessage->frameMessageTesto2;
    }
    return nullptr;
}

// Points at 96 dots per inch.
int Pixel(int punti) {
    // Converts points to whole pixels at 96 dots per inch, rounding to nearest: the 36 is half of
    // 72. For example, 14 points gives (1344 + 36) / 72 = 19, where the exact value is 18.67, and
    // 18 points gives exactly 24.
    return (punti * 96 + 36) / 72;
}

// The rectangle the text takes when drawn in the label as the label draws it.
QRect Ingombro(const QLabel* l, const QString& testo) {
    // Wrapping is passed on so that a wrapping label is measured as several lines, as it draws
    // them, not as one long line that would always overflow.
    const int a = l->wordWrap() ? Qt::TextWordWrap : 0;
    // The rectangle is laid out inside the contents with the label's own alignment, so text too
    // wide or tall spills outside contentsRect; that spill is what testiCheStanno detects.
    return QFontMetrics(l->font()).boundingRect(l->contentsRect(), int(l->alignment()) | a, testo);
}
} // namespace

// Registers the enumeration with the meta-type system, which QTest::addColumn and QFETCH need to
// carry it in the data rows.
Q_DECLARE_METATYPE(Quale)

class TestAspettoTavolo : public QObject {
    Q_OBJECT

  private slots:
    // Set before any window is built, so anything the window formats through the default locale
    // follows Italian conventions, as the expected texts such as "€ 0" do.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

    void etichette_data() {
        QTest::addColumn<Quale>("quale");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QRect>("rettangolo"); // in its parent
        QTest::addColumn<int>("punti");
        QTest::addColumn<bool>("grassetto");
        QTest::addColumn<QColor>("testo");
        QTest::addColumn<QColor>("sfondo"); // invalid: transparent
        QTest::addColumn<bool>("aCapo");
        QTest::addColumn<QString>("iniziale");
        QTest::addColumn<bool>("visibile");

        // A default QColor is invalid; etichette reads it as a label with no filled background.
        const QColor giallo(238, 238, 34), ombra(16, 80, 16), trasparente;
        // Seats by index: 0 at the bottom, 1 on the left, 2 at the top, 3 on the right, as the
        // coordinates show.
        const QRect nomi[4] = {
            {412, 491, 200, 31}, {44, 245, 200, 31}, {412, 10, 200, 31}, {781, 245, 200, 31}};
        const QRect soldi[4] = {
            {412, 672, 200, 30}, {44, 427, 200, 30}, {412, 192, 200, 30}, {781, 427, 200, 30}};
        for (int i = 0; i < 4; ++i) {
            // Row names count seats from 1 while the index column counts from 0.
            const QByteArray posto = QByteArray::number(i + 1);
            QTest::newRow("NomeFront " + posto)
                << Quale::Nome << i << nomi[i] << 18 << true << giallo << trasparente << false
                << QString() << true;
            // Each shadow is its name's rectangle moved 2 pixels right and down, in dark green.
            QTest::newRow("NomeShad " + posto)
                << Quale::Ombra << i << nomi[i].translated(2, 2) << 18 << true << ombra
                << trasparente << false << QString() << true;
            QTest::newRow("LSoldi " + posto)
                << Quale::Soldi << i << soldi[i] << 20 << true << QColor(128, 32, 0)
                << QColor(171, 170, 50) << false << QStringLiteral("€ 0") << true;
        }
        QTest::newRow("LPiatto") << Quale::Piatto << 0 << QRect(485, 324, 68, 41) << 26 << true
                                 << QColor(64, 64, 39) << trasparente << false
                                 << QStringLiteral(" € 0 ") << true;
        QTest::newRow("LUltima") << Quale::Ultima << 0 << QRect(495, 412, 48, 29) << 18 << true
                                 << QColor(64, 64, 39) << trasparente << false
                                 << QStringLiteral(" € 0 ") << true;
        // The three command labels are stacked inside the command frame, start empty and hidden.
        const int righe[3] = {7, 31, 56};
        for (int i = 0; i < 3; ++i)
            QTest::newRow("Comando " + QByteArray::number(i))
                << Quale::Comando << i << QRect(7, righe[i], 198, 22) << 14 << false
                << QColor(170, 89, 0) << QColor(128, 64, 0) << false << QString() << false;
        QTest::newRow("ToolBotText")
            << Quale::Fumetto << 0 << QRect(731, 158, 185, 48) << 14 << false << QColor(Qt::white)
            << trasparente << true << QString() << false;
        // The panel text and its shadow are 3 pixels apart and both wrap.
        QTest::newRow("frameMessageTesto")
            << Quale::TestoPannello << 0 << QRect(24, 24, 249, 161) << 18 << true
            << QColor(Qt::white) << trasparente << true << QString() << false;
        QTest::newRow("frameMessageTesto2")
            << Quale::OmbraPannello << 0 << QRect(27, 27, 249, 161) << 18 << true
            << QColor(64, 64, 0) << trasparente << true << QString() << false;
    }
    void etichette() {
        QFETCH(Quale, quale);
        QFETCH(int, indice);
        QFETCH(QRect, rettangolo);
        QFETCH(int, punti);
        QFETCH(bool, grassetto);
        QFETCH(QColor, testo);
        QFETCH(QColor, sfondo);
        QFETCH(bool, aCapo);
        QFETCH(QString, iniziale);
        QFETCH(bool, visibile);
        // Each row builds its own window, so no row sees another's changes.
        auto f = FinestraSenzaPartita();
        const QLabel* l = Etichetta(*f, quale, indice);

        QCOMPARE(l->geometry(), rettangolo);
        // QFont::pixelSize is -1 when the size was set in points, so this also requires the font
        // to be sized in pixels.
        QCOMPARE(l->font().pixelSize(), Pixel(punti));
        QCOMPARE(l->font().bold(), grassetto);
        // Every label, whatever the row, centres its text.
        QCOMPARE(l->alignment(), Qt::AlignCenter);
        QCOMPARE(l->wordWrap(), aCapo);
        QCOMPARE(ColoreTesto(l), testo);
        // The fill must be on exactly when a background colour is expected; its colour is checked
        // only then.
        QCOMPARE(l->autoFillBackground(), sfondo.isValid());
        if (sfondo.isValid())
            QCOMPARE(ColoreSfondo(l), sfondo);
        QCOMPARE(l->text(), iniziale);
        // isVisible is true only when the label and all its ancestors show, so the rows expecting
        // true also need the window itself shown.
        QCOMPARE(l->isVisible(), visibile);
    }

    void pannello() {
        auto f = FinestraSenzaPartita();
        const PannelloMessaggi& p = *f->frameMessage;
        // The message panel starts hidden.
        QVERIFY(!p.isVisible());
        QCOMPARE(p.geometry(), QRect(367, 236, 300, 235));
        QCOMPARE(p.frameMessageBackground->geometry(), QRect(0, 0, 300, 230));

        // Black on light yellow, Arial 14.
        const QLineEdit* box = p.BoxTesto;
        QCOMPARE(box->geometry(), QRect(24, 192, 161, 29));
        QCOMPARE(box->font().pixelSize(), Pixel(14));
        QCOMPARE(box->palette().color(QPalette::Base), QColor(255, 255, 192));
        QCOMPARE(box->palette().color(QPalette::Text), QColor(Qt::black));

        // Both buttons have the same size, but the position is fixed in full only for Annulla; for
        // Ok, only the row.
        for (const QPushButton* b : {p.Ok, p.Annulla})
            QCOMPARE(b->size(), QSize(89, 29));
        QCOMPARE(p.Annulla->pos(), QPoint(56, 192));
        QCOMPARE(p.Annulla->text(), QStringLiteral("&No"));
        QCOMPARE(p.Ok->y(), 192);
    }

    void quadroComandi() {
        auto f = FinestraSenzaPartita();
        QCOMPARE(f->Tool->geometry(), QRect(645, 560, 218, 90));
        QVERIFY(!f->Tool->isVisible());
        // Slot 0 is left empty and the loop starts at 1, so only the bubbles at indexes 1 to 3 are
        // checked.
        const QRect fumetti[4] = {{}, {97, 149, 212, 96}, {625, 7, 212, 96}, {721, 149, 212, 96}};
        for (int k = 1; k <= 3; ++k) {
            QCOMPARE(f->Fumetti->ToolBotPic[k]->geometry(), fumetti[k]);
            QVERIFY(!f->Fumetti->ToolBotPic[k]->isVisible());
        }
        const QRect mazzi[4] = {
            {320, 494, 84, 64}, {255, 248, 84, 64}, {320, 13, 84, 64}, {690, 248, 84, 64}};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(f->Etichette->Mazzo[i]->geometry(), mazzi[i]);
            QVERIFY(!f->Etichette->Mazzo[i]->isVisible());
            // The back name label shares its front label's top-left corner.
            QCOMPARE(f->Etichette->NomeBack[i]->geometry(),
                     QRect(f->Etichette->NomeFront[i]->pos(), QSize(200, 31)));
        }
        QCOMPARE(f->Etichette->labUltimaMano->geometry(), QRect(874, 56, 136, 22));
        QVERIFY(!f->Etichette->labUltimaMano->isVisible());
    }

    // The longest texts a match puts in each label show whole: no line cut at the sides,
    // and in the labels that wrap no line lost above or below. (A single line may be a
    // little taller than its label: its leading is blank.)
    void testiCheStanno_data() {
        QTest::addColumn<Quale>("quale");
        QTest::addColumn<QString>("testo");
        QTest::newRow("nome") << Quale::Nome << QStringLiteral("Tarcisio");
        // A negative amount in the millions with thousands separators, as the widest money text.
        QTest::newRow("soldi") << Quale::Soldi << QStringLiteral("€ -1.234.567");
        QTest::newRow("comando cambio") << Quale::Comando << QStringLiteral("Cambio quattro carte");
        QTest::newRow("comando selezione")
            << Quale::Comando << QStringLiteral("Selezionare carte...");
        QTest::newRow("fumetto invito")
            << Quale::Fumetto << QStringLiteral("La mia puntata d'invito è 10 €");
        QTest::newRow("fumetto invito grande")
            << Quale::Fumetto << QStringLiteral("La mia puntata d'invito è 1.000 €");
        QTest::newRow("fumetto rilancio puntata")
            << Quale::Fumetto << QStringLiteral("Rilancio la puntata a 1.000 €");
        QTest::newRow("fumetto rilancio scommessa")
            << Quale::Fumetto << QStringLiteral("Rilancio la scommessa a 1.000 €");
        QTest::newRow("fumetto apertura")
            << Quale::Fumetto << QStringLiteral("Apro con una puntata di 1.000 €");
        QTest::newRow("fumetto cambio") << Quale::Fumetto << QStringLiteral("Cambio quattro carte");
        // Texts with an explicit line break also wrap within each line, so both kinds of line must
        // fit.
        QTest::newRow("pannello abbandono")
            << Quale::TestoPannello
            << QStringLiteral("Vuoi veramente terminare la partita?\nVerrà completata l'ultima "
                              "mano di gioco.");
        QTest::newRow("pannello vittoria")
            << Quale::TestoPannello
            << QStringLiteral("Con questa partita hai vinto 12.345 €.\nVuoi inviare il tuo "
                              "punteggio alla classifica su WEB?");
        QTest::newRow("pannello piatto")
            << Quale::TestoPannello
            << QStringLiteral("Tarcisio ha vinto un piatto di 12.345 €, con una doppia coppia "
                              "di donne.");
        QTest::newRow("pannello limite")
            << Quale::TestoPannello
            << QStringLiteral("Il valore dell'attuale rilancio è già pari alla massima puntata "
                              "ammessa.");
    }
    void testiCheStanno() {
        QFETCH(Quale, quale);
        QFETCH(QString, testo);
        auto f = FinestraSenzaPartita();
        // Index 0 stands for every seat: the rows of etichette give all seats the same size for
        // each kind of label.
        QLabel* l = Etichetta(*f, quale, 0);
        // The bubble through its own way of showing a text, which may widen it.
        if (quale == Quale::Fumetto) {
            // Mostra may change the label's geometry, so the centre is checked against 635 + 92 =
            // 727, within one pixel.
            f->Fumetti->Mostra(3, testo);
            // Still on the middle of the bubble of seat 3.
            QVERIFY(qAbs(l->geometry().center().x() - (635 + 185 / 2)) <= 1);
            // The label, however widened, must stay inside ToolBotPic[2] narrowed by 4 pixels at
            // left and right; top and bottom are not narrowed.
            QVERIFY(f->Fumetti->ToolBotPic[2]
                        ->geometry()
                        .adjusted(4, 0, -4, 0)
                        .contains(l->geometry()));
        } else
            l->setText(testo);
        // It measures the text the label actually holds, which for the bubble is whatever Mostra
        // put there.
        QRect ingombro = Ingombro(l, l->text());
        // Without wrapping, the measured height is clipped to the contents, so only the width can
        // fail, in line with the blank leading noted above.
        if (!l->wordWrap()) {
            ingombro.setTop(qMax(ingombro.top(), l->contentsRect().top()));
            ingombro.setBottom(qMin(ingombro.bottom(), l->contentsRect().bottom()));
        }
        // On failure the message gives both sizes, as in "210x29 in 200x31".
        QVERIFY2(l->contentsRect().contains(ingombro),
                 qPrintable(QStringLiteral("%1x%2 in %3x%4")
                                .arg(ingombro.width())
                                .arg(ingombro.height())
                                .arg(l->contentsRect().width())
                                .arg(l->contentsRect().height())));
    }
};

// QTEST_MAIN builds the application and runs the slots; the moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestAspettoTavolo)
#include "test_aspetto_tavolo.moc"
