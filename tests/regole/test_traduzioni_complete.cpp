// The English translation is whole: every entry of the .ts is finished, keeps the source's
// place markers, and reading the code again with lupdate finds no text the .ts lacks nor one
// it holds in vain. A text added without its translation fails here, not in a player's
// hands.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

struct Voce {
    QString Contesto;
    QString Sorgente;
    QStringList Traduzioni; // one, or one per plural form
    QString Tipo;           // "", "unfinished", "vanished", "obsolete"
    bool Plurale = false;
};

QList<Voce> LeggiTs(const QString& percorso) {
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QList<Voce> voci;
    QXmlStreamReader x(&f);
    QString contesto;
    Voce v;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement())
            continue;
        const auto nome = x.name();
        if (nome == QLatin1String("name")) {
            contesto = x.readElementText();
        } else if (nome == QLatin1String("message")) {
            v = Voce{contesto, {}, {}, {}, x.attributes().value("numerus") == QLatin1String("yes")};
        } else if (nome == QLatin1String("source")) {
            v.Sorgente = x.readElementText();
        } else if (nome == QLatin1String("translation")) {
            v.Tipo = x.attributes().value("type").toString();
            if (!v.Plurale)
                v.Traduzioni << x.readElementText();
            voci << v; // a plural's forms follow
        } else if (nome == QLatin1String("numerusform")) {
            voci.last().Traduzioni << x.readElementText();
        }
    }
    return voci;
}

QString Chiave(const Voce& v) {
    return v.Contesto + QLatin1Char('|') + v.Sorgente;
}

QSet<QString> Segnaposti(const QString& testo) {
    static const QRegularExpression segnaposto(QStringLiteral("%(n|L?\\d)"));
    QSet<QString> trovati;
    for (const auto& m : segnaposto.globalMatch(testo))
        trovati << m.captured();
    return trovati;
}

} // namespace

class TestTraduzioniComplete : public QObject {
    Q_OBJECT

  private slots:
    void ogniVoceTradotta() {
        const QList<Voce> voci = LeggiTs(QStringLiteral(QUADRIVO_TS));
        QVERIFY2(!voci.isEmpty(), QUADRIVO_TS);
        QStringList difetti;
        for (const Voce& v : voci) {
            bool vuota = v.Traduzioni.isEmpty();
            for (const QString& t : v.Traduzioni)
                vuota = vuota || t.trimmed().isEmpty();
            if (!v.Tipo.isEmpty() || vuota) {
                difetti << QStringLiteral("%1 [%2]: \"%3\"").arg(Chiave(v), v.Tipo, v.Sorgente);
                continue;
            }
            // A plural's text is read from %n; every other marker must be there in each form.
            QSet<QString> attesi = Segnaposti(v.Sorgente);
            if (v.Plurale)
                attesi << QStringLiteral("%n");
            for (const QString& t : v.Traduzioni) {
                if (Segnaposti(t) != attesi)
                    difetti
                        << QStringLiteral("markers differ: \"%1\" -> \"%2\"").arg(v.Sorgente, t);
            }
        }
        QVERIFY2(difetti.isEmpty(), qPrintable(difetti.join(QLatin1Char('\n'))));
    }

    // lupdate reads the code into a copy of the .ts: a text marked for translation but
    // missing from the .ts comes in unfinished; one the code no longer has drops out.
    void nessunTestoNuovo() {
        QTemporaryDir cartella;
        QVERIFY(cartella.isValid());
        const QString copia = cartella.filePath(QStringLiteral("quadrivo_en.ts"));
        QVERIFY(QFile::copy(QStringLiteral(QUADRIVO_TS), copia));
        QFile::setPermissions(copia, QFile::ReadOwner | QFile::WriteOwner);
        QProcess lupdate;
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(QStringLiteral(QUADRIVO_LUPDATE),
                      {QStringLiteral("-locations"), QStringLiteral("none"),
                       QStringLiteral("-no-obsolete"), QStringLiteral("-no-ui-lines"),
                       QStringLiteral("-I") + QStringLiteral(QUADRIVO_SORGENTI),
                       QStringLiteral("@") + QStringLiteral(QUADRIVO_ELENCO_SORGENTI),
                       QStringLiteral("-ts"), copia});
        QVERIFY(lupdate.waitForFinished(120000));
        QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());

        QSet<QString> prima;
        for (const Voce& v : LeggiTs(QStringLiteral(QUADRIVO_TS)))
            prima << Chiave(v);
        QStringList nuove;
        QSet<QString> dopo;
        for (const Voce& v : LeggiTs(copia)) {
            dopo << Chiave(v);
            if (!prima.contains(Chiave(v)))
                nuove << Chiave(v);
        }
        QStringList perse;
        for (const QString& k : prima) {
            if (!dopo.contains(k))
                perse << k;
        }
        QVERIFY2(nuove.isEmpty(),
                 qPrintable(QStringLiteral("texts the .ts lacks (run the target "
                                           "update_translations and translate them):\n") +
                            nuove.join(QLatin1Char('\n'))));
        QVERIFY2(perse.isEmpty(), qPrintable(QStringLiteral("texts the code no longer has:\n") +
                                             perse.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TestTraduzioniComplete)
#include "test_traduzioni_complete.moc"
