// Qt's own standard buttons, as the message and input boxes show them, read Italian once the
// program has installed Qt's translation, whatever the system's language.

#include "app/TraduzioniQt.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

class TestTraduzioniQt : public QObject {
    Q_OBJECT
    QTranslator traduttore;

  private slots:
    void initTestCase() {
        // The tests run under LC_ALL=C.UTF-8: the system's language plays no part.
        QVERIFY(InstallaTraduzioniQt(traduttore));
    }

    void pulsantiStandard_data() {
        QTest::addColumn<int>("pulsante");
        QTest::addColumn<QString>("testo");
        QTest::newRow("Annulla") << int(QDialogButtonBox::Cancel) << "Annulla";
        QTest::newRow("Sì") << int(QDialogButtonBox::Yes) << "&Sì";
        QTest::newRow("No") << int(QDialogButtonBox::No) << "&No";
        QTest::newRow("OK") << int(QDialogButtonBox::Ok) << "OK";
    }
    void pulsantiStandard() {
        QFETCH(int, pulsante);
        QFETCH(QString, testo);
        const auto quale = static_cast<QDialogButtonBox::StandardButton>(pulsante);
        QDialogButtonBox pulsanti(quale);
        QCOMPARE(pulsanti.button(quale)->text(), testo);
    }
};

QTEST_MAIN(TestTraduzioniQt)
#include "test_traduzioni_qt.moc"
