// A whole match on the real table window, played by a screen reader's user: the human's
// side never touches a widget, a key or the mouse. It reads the window's accessibility tree
// and invokes actions by name there, as a reader does over at-spi: the command lines'
// "Press", the cards' "Toggle" in the draw, the amount typed through the editable text
// interface and the panel's buttons pressed, and at last "Termina partita".

#include "SegnalazioniRegistrate.h"
#include "UmanoAlTavolo.h"
#include "core/Cartella.h"
#include "core/Sorte.h"
#include "game/Partita.h"
#include "table/Annunci.h"
#include "table/ModelloAccessibile.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <map>

namespace {

QAccessibleInterface* Acc(QObject* o) {
    return QAccessible::queryAccessibleInterface(o);
}

// A null interface counts as not shown, so callers can pass a child that may not exist.
bool Mostrato(QAccessibleInterface* i) {
    return i && !i->state().invisible;
}

// The first shown interface under radice of that role whose name passes.
QAccessibleInterface* Cerca(QAccessibleInterface* radice, QAccessible::Role ruolo,
                            const std::function<bool(const QString&)>& nome) {
    if (!radice)
        return nullptr;
    // The search is depth-first in child order: a shown node is tested before its descendants, and
    // a hidden node's whole subtree is skipped. A null root yields null, which Fai then records as
    // an error.
    for (int i = 0; i < radice->childCount(); ++i) {
        QAccessibleInterface* f = radice->child(i);
        if (!Mostrato(f))
            continue;
        if (f->role() == ruolo && nome(f->text(QAccessible::Name)))
            return f;
        if (QAccessibleInterface* sotto = Cerca(f, ruolo, nome))
            return sotto;
    }
    return nullptr;
}

// Convenience form of the search that matches the accessible name exactly.
QAccessibleInterface* Cerca(QAccessibleInterface* radice, QAccessible::Role ruolo,
                            const QString& nome) {
    return Cerca(radice, ruolo, [&](const QString& n) { return n == nome; });
}

// Plays the human's side only through accessibility interfaces. Failures are collected rather than
// asserted, so the test can report them all together at the end.
class Lettore : public UmanoAlTavolo {
  public:
    explicit Lettore(frmMain& f) : UmanoAlTavolo(f) {
        // A button pressed by the reader goes down for a moment first: the panel is
        // answered once.
        connect(f.frameMessage, &PannelloMessaggi::Chiuso, this, [this] { risposto = false; });
    }

    // Counts keyed by gesture ("segnate", "importo", "si", …) or by the name of the line pressed;
    // the test checks several of them.
    std::map<QString, int> Fatti;
    QStringList Errori;
    // Number of AlTurno calls; past 400 the run aborts instead of waiting for the test timeout.
    int Turni = 0;

  private:
    // Acts only if the interface offers the named action; otherwise it logs the action and the
    // element's name, or "?" for a null interface, and returns false.
    bool Fai(QAccessibleInterface* i, const QString& azione) {
        if (!i || !i->actionInterface() || !i->actionInterface()->actionNames().contains(azione)) {
            Errori << QStringLiteral("no action %1 on \"%2\"")
                          .arg(azione, i ? i->text(QAccessible::Name) : QStringLiteral("?"));
            return false;
        }
        i->actionInterface()->doAction(azione);
        return true;
    }

    // Every path through a turn reaches Libero once: directly, or, in the draw, from the 20 ms
    // timer after the toggles.
    void AlTurno() override {
        if (++Turni > 400)
            qFatal("the human has been asked to act 400 times: the match does not end");
        QAccessibleInterface* tavolo = Acc(&f);
        // On turn 25, and only once, presses the window's "Termina partita"; RispondiPannello then
        // answers the leave question with "Si".
        if (Turni == 25 && !lasciato) {
            lasciato = true;
            ++Fatti["lascia"];
            Fai(Cerca(tavolo, QAccessible::Button, QStringLiteral("Termina partita")),
                QAccessibleActionInterface::pressAction());
            Libero(false);
            return;
        }
        // The lines the reader finds as the table's own buttons, allowed ones enabled.
        QList<QAccessibleInterface*> ammesse;
        // Scans only the table's direct children whose object is an OggettoTavolo, unlike Cerca,
        // which descends the whole tree.
        for (int i = 0; i < tavolo->childCount(); ++i) {
            QAccessibleInterface* c = tavolo->child(i);
            if (qobject_cast<OggettoTavolo*>(c->object()) && c->role() == QAccessible::Button &&
                Mostrato(c) && !c->state().disabled)
                ammesse << c;
        }
        if (ammesse.isEmpty()) {
            Errori << QStringLiteral("a turn with no allowed line");
            Libero(false);
            return;
        }
        // In the draw: the two first cards marked, then the line that now says so.
        QAccessibleInterface* mano =
            Cerca(tavolo, QAccessible::List, QStringLiteral("La tua mano"));
        // If no "La tua mano" list is shown, prima stays null and the draw branch is skipped.
        QAccessibleInterface* prima = mano ? mano->child(0) : nullptr;
        // Fires only while the first card's toggle is offered and it is still unchecked; once it
        // is marked, later turns fall through to the preferred lines.
        if (prima && prima->actionInterface() &&
            prima->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::toggleAction()) &&
            !prima->state().checked) {
            ++Fatti["segnate"];
            Fai(prima, QAccessibleActionInterface::toggleAction());
            // If the hand has no second child, Fai receives null and logs an error.
            Fai(mano->child(1), QAccessibleActionInterface::toggleAction());
            // The toggles are carried out from the event loop; the bar follows them.
            QTimer::singleShot(20, this, [this] {
                QAccessibleInterface* cambio =
                    Cerca(Acc(&f), QAccessible::Button,
                          [](const QString& n) { return n == QStringLiteral("Cambio due carte"); });
                if (cambio && !cambio->state().disabled) {
                    ++Fatti["cambio"];
                    Fai(cambio, QAccessibleActionInterface::pressAction());
                } else {
                    Errori << QStringLiteral("no \"Cambio due carte\" after two toggles");
                }
                Libero();
            });
            return;
        }
        const QStringList preferite{"Apro",   "Vedo le carte", "Accetto",
                                    "Parola", "Servito",       "Passo"};
        // The first preferred name found wins, whatever its place among the allowed lines: with
        // both "Passo" and "Parola" enabled, "Parola" is pressed. Failing all names, the first
        // allowed line is pressed.
        QAccessibleInterface* scelta = ammesse.first();
        for (const QString& nome : preferite) {
            auto it = std::find_if(ammesse.begin(), ammesse.end(), [&](QAccessibleInterface* c) {
                return c->text(QAccessible::Name) == nome;
            });
            if (it != ammesse.end()) {
                scelta = *it;
                break;
            }
        }
        ++Fatti[scelta->text(QAccessible::Name)];
        Fai(scelta, QAccessibleActionInterface::pressAction());
        Libero();
    }

    // risposto makes each panel get one answer; the Chiuso connection in the constructor clears it
    // for the next panel.
    void RispondiPannello(PannelloMessaggi& pannello, const QString& testo) override {
        if (risposto)
            return;
        risposto = true;
        QAccessibleInterface* p = Acc(&pannello);
        // The reader hears the message with the control that has the focus.
        if (p->text(QAccessible::Description) != testo)
            Errori << QStringLiteral("the panel does not say \"%1\"").arg(testo);
        if (QAccessibleInterface* importo =
                Cerca(p, QAccessible::EditableText, QStringLiteral("Importo in euro"))) {
            ++Fatti["importo"];
            const int lunghezza = importo->textInterface()->characterCount();
            // Replaces from 0 to the current character count, so any proposed amount is fully
            // overwritten with 10 before Ok.
            importo->editableTextInterface()->replaceText(0, lunghezza, QStringLiteral("10"));
            Fai(Cerca(p, QAccessible::Button, QStringLiteral("Ok")),
                QAccessibleActionInterface::pressAction());
            return;
        }
        // A "No" button marks a question: only the leave question is answered "Si", every other
        // question "No".
        if (Cerca(p, QAccessible::Button, QStringLiteral("No"))) {
            const bool lascia = testo.startsWith(QStringLiteral("Vuoi veramente terminare"));
            ++Fatti[lascia ? "si" : "no"];
            Fai(Cerca(p, QAccessible::Button, lascia ? QStringLiteral("Si") : QStringLiteral("No")),
                QAccessibleActionInterface::pressAction());
            return;
        }
        // A panel with only "Ok" is a notice to acknowledge.
        if (QAccessibleInterface* ok = Cerca(p, QAccessible::Button, QStringLiteral("Ok"))) {
            ++Fatti["avviso"];
            Fai(ok, QAccessibleActionInterface::pressAction());
        }
        // Without buttons, the notice closes by itself.
    }

    bool lasciato = false;
    bool risposto = false;
};

} // namespace

class TestPartitaAccessibile : public QObject {
    Q_OBJECT

  private slots:
    // Runs a seeded match in a temporary program folder, with fast waits, and allows up to 120 s
    // for the window to be accepted.
    void partitaInteraDalLettore() {
        SegnalazioniRegistrate segnali;
        QTemporaryDir cartella;
        QVERIFY(cartella.isValid());
        ImpostaPercorsoProgramma(cartella.path());
        Sorte sorte(20251213);
        frmMain f(GiocaPartita, sorte);
        DatiConto& conto = f.T.Conto;
        conto.NomeFile = QStringLiteral("Lettore");
        conto.Cognome = QStringLiteral("Bianchi");
        conto.Nome = QStringLiteral("Anna");
        conto.Saldo = 5000;
        conto.CodiceSegreto = QStringLiteral("12345");
        // The account save always reports success without writing anything.
        f.T.SalvaConto = [](const DatiConto&) { return true; };
        AssettoPartita& assetto = f.T.Assetto;
        // Seat 1 is the reader; seats 2 to 4 take opponents 1 to 3 of Avversari().
        assetto.Giocatori[1] = ProfiloGiocatore{QStringLiteral("ANNA"), {}};
        for (int s = 2; s <= 4; ++s)
            assetto.Giocatori[static_cast<size_t>(s)] = Avversari()[static_cast<size_t>(s - 1)];
        assetto.Prelievo = 1000;
        assetto.PuntataMassima = 100;
        // Shrinks the window's waits to a hundredth so the whole match fits in the timeout.
        f.Vista.Tempo.FattoreAttese = 0.01;
        f.Vista.NotiziaMinimaMs = 0;
        QStringList detti;
        // Every announcement is kept so the test can check what the reader heard.
        connect(f.Voce, &Annunci::Detto, &f, [&](const QString& t) { detti << t; });
        Lettore lettore(f);
        QSignalSpy finita(&f, &QDialog::accepted);
        f.show();
        QVERIFY(finita.wait(120000));

        QStringList fatti;
        for (const auto& [cosa, quante] : lettore.Fatti)
            fatti << QStringLiteral("%1 %2").arg(cosa).arg(quante);
        qInfo("%d turns through the accessibility tree: %s; %lld announcements", lettore.Turni,
              qPrintable(fatti.join(QStringLiteral(", "))), static_cast<long long>(detti.size()));
        // All of the reader's errors are printed together, one per line.
        QVERIFY2(lettore.Errori.isEmpty(), qPrintable(lettore.Errori.join(QLatin1Char('\n'))));
        QCOMPARE(f.result(), int(QDialog::Accepted));
        // The match ended by the reader's leave, asked once and confirmed once.
        QVERIFY(f.T.AbbandonoRichiesto);
        QCOMPARE(lettore.Fatti["lascia"], 1);
        QCOMPARE(lettore.Fatti["si"], 1);
        QVERIFY(lettore.Fatti["segnate"] >= 1);
        QVERIFY(lettore.Fatti["cambio"] >= 1);
        QVERIFY(lettore.Fatti["importo"] >= 1);
        // What was done was heard: each turn and the deal at least.
        QVERIFY(detti.filter(QStringLiteral("Tocca a te:")).size() >= 10);
        QVERIFY(!detti.filter(QStringLiteral("Carte distribuite. La tua mano:")).isEmpty());
        QVERIFY(!detti.filter(QStringLiteral("Anna cambia due carte")).isEmpty());
        // Restores the program path, since the temporary folder is removed when the test returns.
        ImpostaPercorsoProgramma(QString());
    }
};

QTEST_MAIN(TestPartitaAccessibile)
#include "test_partita_accessibile.moc"
