// The hand log on the table window: L and the small round button open and close it, the
// events the view hands on become its lines, and the strip lies where nothing of the game
// is drawn, whoever deals.

#include "FinestraDiProva.h"
#include "table/BarraComandi.h"
#include "table/Disposizione.h"
#include "table/EtichetteTavolo.h"
#include "table/PannelloRegistro.h"

#include <QLabel>
#include <QtTest>

class TestRegistroTavolo : public QObject {
    Q_OBJECT
  private slots:
    void apertoEChiuso_data();
    void apertoEChiuso();
    void righeDagliEventi();
    void nonCopreIlGioco();
};

void TestRegistroTavolo::apertoEChiuso_data() {
    QTest::addColumn<int>("tasto");
    QTest::addColumn<int>("modificatori");
    QTest::addColumn<bool>("alterna");
    QTest::newRow("L") << int{Qt::Key_L} << int{Qt::NoModifier} << true;
    QTest::newRow("Shift+L") << int{Qt::Key_L} << int{Qt::ShiftModifier} << true;
    QTest::newRow("Ctrl+L") << int{Qt::Key_L} << int{Qt::ControlModifier} << false;
    QTest::newRow("K") << int{Qt::Key_K} << int{Qt::NoModifier} << false;
}

void TestRegistroTavolo::apertoEChiuso() {
    QFETCH(int, tasto);
    QFETCH(int, modificatori);
    QFETCH(bool, alterna);
    auto f = FinestraSenzaPartita();
    PannelloRegistro* registro = f->PannelloDelRegistro;
    QVERIFY(!registro->isVisible());
    const auto chiave = static_cast<Qt::Key>(tasto);
    const auto mod = static_cast<Qt::KeyboardModifiers>(modificatori);
    QTest::keyClick(f.get(), chiave, mod);
    QCOMPARE(registro->isVisible(), alterna);
    QTest::keyClick(f.get(), chiave, mod);
    QVERIFY(!registro->isVisible());

    // The button does the same.
    QTest::mouseClick(f->ApriRegistro, Qt::LeftButton);
    QVERIFY(registro->isVisible());
    QTest::mouseClick(f->ApriRegistro, Qt::LeftButton);
    QVERIFY(!registro->isVisible());
}

void TestRegistroTavolo::righeDagliEventi() {
    auto f = FinestraSenzaPartita();
    f->T.Nome[3] = QStringLiteral("Nives");
    f->Vista.Evento({.Tipo = TipoEvento::ManoIniziata, .Numero = 1});
    EventoGioco passa{.Tipo = TipoEvento::Azione, .Posto = 3, .Azione = CodiceAzione::Passo};
    f->Vista.Evento(passa);
    QCOMPARE(f->PannelloDelRegistro->Righe(), 2);
    QCOMPARE(f->Registro.Righe().back().Testo, QStringLiteral("Nives passa"));

    // Scrolled back, the lines in view stay while the hand goes on.
    QTest::keyClick(f.get(), Qt::Key_L);
    QWheelEvent su(QPointF(10, 10), f->PannelloDelRegistro->mapToGlobal(QPointF(10, 10)), {},
                   {0, 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(f->PannelloDelRegistro, &su);
    QCOMPARE(f->PannelloDelRegistro->Indietro(), 1);
    f->Vista.Evento(passa);
    QCOMPARE(f->PannelloDelRegistro->Indietro(), 2);
    // Reopened, it follows the hand under way again.
    QTest::keyClick(f.get(), Qt::Key_L);
    QTest::keyClick(f.get(), Qt::Key_L);
    QCOMPARE(f->PannelloDelRegistro->Indietro(), 0);
}

void TestRegistroTavolo::nonCopreIlGioco() {
    auto f = FinestraSenzaPartita();
    const QRect area = f->PannelloDelRegistro->geometry();
    QCOMPARE(area, PannelloRegistro::Area);
    QVERIFY(QRect(QPoint(0, 0), frmMain::Dimensione).contains(area));
    for (int posto = 1; posto <= 4; ++posto) {
        const Punto p = PosizioneCarte[static_cast<size_t>(posto)];
        // A hand at rest, and the human's cards raised while dragged or marked.
        const QRect mano(p.X, p.Y - 30, LarghezzaMano, AltezzaCarta + 30);
        QVERIFY2(!area.intersects(mano), qPrintable(QStringLiteral("seat %1").arg(posto)));
    }
    QVERIFY(!area.intersects(f->Tool->geometry()));
    const EtichetteTavolo& e = *f->Etichette;
    for (int i = 0; i < 4; ++i) {
        for (const QLabel* l : {e.NomeShad[i], e.NomeFront[i], e.LSoldi[i], e.Mazzo[i]})
            QVERIFY2(!area.intersects(l->geometry()), qPrintable(l->objectName()));
    }
    for (const QLabel* l : {e.LPiatto, e.LUltima})
        QVERIFY(!area.intersects(l->geometry()));
}

QTEST_MAIN(TestRegistroTavolo)
#include "test_registro_tavolo.moc"
