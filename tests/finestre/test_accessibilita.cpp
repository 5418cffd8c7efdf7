// What a screen reader finds in each window, read through Qt's accessibility interfaces as
// the platform bridge reads them: names, roles, states and children; the table's painted
// things kept up to date by the game's events; the announcements; the keys that ask and the
// keyboard's round of the table.

#include "BancaDiProva.h"
#include "FinestraDiProva.h"
#include "ImpostazioniDiProva.h"
#include "bank/ContainerCodice.h"
#include "bank/ContainerPrelievo.h"
#include "bank/PulsanteBanca.h"
#include "leaderboard/frmClassifica.h"
#include "leaderboard/frmInfo.h"
#include "settings/ImpostazioniGioco.h"
#include "settings/frmImpostazioni.h"
#include "table/Annunci.h"
#include "table/BarraComandi.h"
#include "table/Disposizione.h"
#include "table/FuocoTavolo.h"
#include "table/ModelloAccessibile.h"
#include "table/PannelloMessaggi.h"
#include "table/PannelloRegistro.h"
#include "table/ScalaTavolo.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

using Ruolo = QAccessible::Role;

// Every interface under radice, depth first, the root included.
void Raccogli(QAccessibleInterface* radice, QList<QAccessibleInterface*>& tutte) {
    // A null interface ends that branch, so the list never holds a null entry and every caller may
    // use each item without a check.
    if (!radice)
        return;
    // The parent goes in before its children, so a search over the list meets the outermost match
    // first.
    tutte << radice;
    for (int i = 0; i < radice->childCount(); ++i)
        Raccogli(radice->child(i), tutte);
}

// The interface of that role and name under radice, or null. A drop-down list is named by
// its current item on Linux: what it is for is its description.
QAccessibleInterface* Cerca(QAccessibleInterface* radice, Ruolo ruolo, const QString& nome) {
    // The whole tree is flattened first and then filtered, so the cost grows with every interface
    // under radice, not with how deep the wanted one sits.
    QList<QAccessibleInterface*> tutte;
    Raccogli(radice, tutte);
    for (QAccessibleInterface* i : tutte) {
        // Only a drop-down list is compared by its description; every other role is compared by
        // its name, so a row of role ComboBox must give the description text.
        const QString detto = ruolo == QAccessible::ComboBox ? i->text(QAccessible::Description)
                                                             : i->text(QAccessible::Name);
        // Role and text must both agree; of two controls with the same role and text, the one met
        // first depth first is returned.
        if (i->role() == ruolo && detto == nome)
            return i;
    }
    // Null when nothing matches; the tests wrap the result in QVERIFY2 with the wanted name, so a
    // miss reports what was looked for.
    return nullptr;
}

QAccessibleInterface* Acc(QObject* o) {
    // Qt hands back null for an object that has no accessible interface, so a wrong object shows
    // up as a null here.
    return QAccessible::queryAccessibleInterface(o);
}

bool HaAzione(QAccessibleInterface* i, const QString& azione) {
    // An interface without an action interface counts as having no action at all, instead of being
    // dereferenced.
    return i->actionInterface() && i->actionInterface()->actionNames().contains(azione);
}

// A table with four seats named and a hand dealt to the human, told to the window as the
// rules tell it.
struct TavoloCon {
    // Members are built in declaration order: the window first, then radice and m, which both read
    // it, so this order must stay as it is.
    std::unique_ptr<frmMain> f = FinestraSenzaPartita();
    QAccessibleInterface* radice = Acc(f.get());
    // A reference to the model the window created; it stays valid only while f holds the window.
    ModelloAccessibile& m = *f->Accessibile;
    // Every announcement, in the order the Detto signal carries it.
    QStringList detti;

    TavoloCon() {
        // The window is the connection's context, so the lambda is dropped together with the
        // window and never writes to detti after it is gone.
        QObject::connect(f->Voce, &Annunci::Detto, f.get(),
                         [this](const QString& t) { detti << t; });
        // Index 0 is left empty so that the seats index the array directly as 1 to 4. tavolo_data
        // expects "Mario" and "Ornella", so the names the reader hears must take one leading
        // capital whether they are stored all in capitals or all in small letters.
        const char* nomi[5] = {"", "MARIO", "ornella", "Fulvio", "Nives"};
        for (int s = 1; s <= 4; ++s) {
            // The event carries only the seat, so the name must already be on the table before the
            // view is told.
            f->T.Nome[s] = QString::fromLatin1(nomi[s]);
            Evento({.Tipo = TipoEvento::PostoSeduto, .Posto = int8_t(s)});
            // Every seat starts with 900, the money that the expected names in tavolo_data read.
            Evento({.Tipo = TipoEvento::SoldiCambiati, .Posto = int8_t(s), .Importo = 900});
        }
        Evento({.Tipo = TipoEvento::ManoIniziata, .Numero = 1});
        // Seat 3 deals, which is why only Fulvio's name ends in "mazziere".
        Evento({.Tipo = TipoEvento::Mazziere, .Posto = 3});
        // Ace of hearts, king of spades, seven of diamonds, jack of clubs, ten of hearts.
        const int carte[6][2] = {{0, 0}, {1, 1}, {13, 4}, {7, 2}, {11, 3}, {10, 1}};
        for (int k = 1; k <= 5; ++k) {
            // Each card is owned by seat 1 and shown face up, so the human's five cards can be
            // read by name.
            f->T.Carte[k] = Carta{.Valore = int16_t(carte[k][0]),
                                  .Seme = int16_t(carte[k][1]),
                                  .Possessore = 1,
                                  .Stato = StatoFaccia};
            // Position k of the human's hand points at card k, so the reader's Carta k is the card
            // set in this round.
            f->T.Mani[1][k] = int16_t(k);
            // Each position is dealt to all four seats before the next position, one round of the
            // deal per position.
            for (int s = 1; s <= 4; ++s)
                Evento({.Tipo = TipoEvento::CartaDistribuita,
                        .Posto = int8_t(s),
                        .Posizione = int8_t(k)});
        }
        // The announcement that opens with "Carte distribuite" is made here, during construction,
        // which is why the annunci test checks it without clearing detti first.
        Evento({.Tipo = TipoEvento::DistribuzioneFinita});
    }
    // Events go straight to the view and never pass through the rules, so any table field an event
    // relies on has to be set by hand before it.
    void Evento(const EventoGioco& e) { f->Vista.Evento(e); }
    // The human's turn with these three lines.
    void Turno(int32_t a, int32_t b, int32_t c, bool cambio = false) {
        // Turno 1 and a visible bar are also the conditions under which frmMain's Fuoco->Preso
        // moves the bar's highlight to a focused line.
        f->T.Turno = 1;
        f->T.ToolVisibile = true;
        f->T.CambioInCorso = cambio;
        // Three lines, in the order the reader lists them as Comando 0, 1 and 2.
        f->T.Comando = {RigaComando{a}, RigaComando{b}, RigaComando{c}};
        Evento(::Di(TipoEvento::Turno, 1));
        // The table's fields are all set before the two events, so the view reads a finished turn.
        Evento({.Tipo = TipoEvento::ComandiUmano});
    }
    QAccessibleInterface* Oggetto(OggettoTavolo::Tipo tipo, int indice = 0) {
        // The model's object as the reader sees it, or null when the model has none.
        return Acc(m.Oggetto(tipo, indice));
    }
};

} // namespace

// Each private slot is a test; a slot with a _data twin runs once for each row the twin adds, with
// the row's values taken through QFETCH.
class TestAccessibilita : public QObject {
    Q_OBJECT

  private slots:
    // ---- The bank ----

    void banca_data() {
        QTest::addColumn<int>("ruolo");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("premibile");
        // An empty pannello means the control is on the bank's own face; "codice" and "prelievo"
        // name the panel that must be opened first.
        QTest::addColumn<QString>("pannello");
        const auto riga = [](const char* n, Ruolo r, const QString& nome, bool premi,
                             const char* pannello = "") {
            QTest::newRow(n) << int(r) << nome << premi << QString::fromLatin1(pannello);
        };
        riga("nuova partita", QAccessible::Button, "Nuova partita", true);
        riga("nuovo conto", QAccessible::Button, "Nuovo conto", true);
        riga("elimina conto", QAccessible::Button, "Elimina conto", true);
        riga("classifica", QAccessible::Button, "Classifica", true);
        riga("esci", QAccessible::Button, "Esci", true);
        riga("informazioni", QAccessible::Button, "Informazioni", true);
        riga("impostazioni", QAccessible::Button, "Impostazioni (Ctrl+,)", true);
        // Rows marked not pressable must offer neither a press nor a toggle action.
        riga("elenco dei conti", QAccessible::List, "Conti", false);
        riga("cognome", QAccessible::EditableText, "Cognome", false);
        riga("nome", QAccessible::EditableText, "Nome", false);
        riga("saldo", QAccessible::StaticText, "Saldo in euro: 900", false);
        riga("creazione", QAccessible::StaticText, "Conto aperto il: 10/05/2015", false);
        riga("ultima partita", QAccessible::StaticText, "Ultima partita: 02/03/2024", false);
        riga("tempo", QAccessible::StaticText, "Tempo di gioco: 2 ore e 5 min.", false);
        riga("tastierino", QAccessible::Client, "Codice segreto", false, "codice");
        riga("cifra", QAccessible::Button, "7", true, "codice");
        riga("cancella", QAccessible::Button, "Cancella l'ultima cifra", true, "codice");
        riga("ok del codice", QAccessible::Button, "Ok", true, "codice");
        // A check box counts as pressable through its toggle action, not its press action.
        riga("non chiedere", QAccessible::CheckBox, "Non chiedere più la password per questo conto",
             true, "codice");
        riga("prelievo", QAccessible::Client, "Prelievo", false, "prelievo");
        riga("soldi da portare", QAccessible::ComboBox, "Soldi da portare al tavolo", true,
             "prelievo");
        riga("puntata massima", QAccessible::ComboBox, "Puntata massima", true, "prelievo");
        riga("conferma", QAccessible::Button, "Conferma", true, "prelievo");
        riga("annulla", QAccessible::Button, "Annulla", true, "prelievo");
    }
    void banca() {
        QFETCH(int, ruolo);
        QFETCH(QString, nome);
        QFETCH(bool, premibile);
        QFETCH(QString, pannello);
        CartellaBanca c;
        // One account with a balance of 900 and 2 hours 5 minutes of play, which give the "Saldo"
        // and "Tempo di gioco" rows their words.
        c.Scrivi({{.NomeFile = QStringLiteral("ROSSI"), .Saldo = 900, .Ore = 2, .Minuti = 5}});
        auto b = BancaAperta(c);
        // The panels' controls can be pressed while their panel is open.
        if (pannello == QLatin1String("codice")) {
            b->containerCodice->Apri(0);
        } else if (pannello == QLatin1String("prelievo")) {
            b->containerPrelievo->setEnabled(true);
            b->containerPrelievo->show();
        }
        QAccessibleInterface* finestra = Acc(b.get());
        // The window's name is checked first, so a wrong root fails here rather than in the
        // search.
        QCOMPARE(finestra->text(QAccessible::Name), QStringLiteral("Banca di Quadrivo"));
        QAccessibleInterface* i = Cerca(finestra, Ruolo(ruolo), nome);
        QVERIFY2(i, qPrintable(nome));
        // Pressable means a press or a toggle action; the comparison also fails when a row said
        // not pressable offers either one.
        QCOMPARE(HaAzione(i, QAccessibleActionInterface::pressAction()) ||
                     HaAzione(i, QAccessibleActionInterface::toggleAction()),
                 premibile);
    }

    // A plaque is named by its role, which changes while an account is being entered.
    void bancaRuoliDellePlacche() {
        CartellaBanca c;
        c.Scrivi({{.NomeFile = QStringLiteral("ROSSI")}});
        auto b = BancaAperta(c);
        // While a new account is being entered, the two plaques must be named by their new role,
        // and they must take their names back once the entry is abandoned.
        b->IniziaNuovoConto();
        QCOMPARE(b->NuovoConto->accessibleName(), QStringLiteral("Salva conto"));
        QCOMPARE(b->EliminaConto->accessibleName(), QStringLiteral("Annulla"));
        b->AbbandonaNuovoConto();
        QCOMPARE(b->NuovoConto->accessibleName(), QStringLiteral("Nuovo conto"));
        QCOMPARE(b->EliminaConto->accessibleName(), QStringLiteral("Elimina conto"));
    }

    // Tab goes from the list through the card to the commands and the corner buttons, and
    // back to the list.
    void bancaOrdineDiTab() {
        CartellaBanca c;
        c.Scrivi({{.NomeFile = QStringLiteral("ROSSI")}});
        auto b = BancaAperta(c);
        // The round starts on the accounts list, so the eleventh Tab must bring the focus back to
        // it.
        b->Conto->setFocus();
        QStringList visti;
        for (int i = 0; i < 11; ++i) {
            // Each key goes to whichever widget holds the focus now, because the focus moves with
            // every press.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visti << QApplication::focusWidget()->accessibleName();
        }
        QCOMPARE(visti,
                 (QStringList{"Cognome", "Nome", "Nuova partita", "Nuovo conto", "Elimina conto",
                              "Classifica", "Esci", "Statistiche e storico del conto",
                              "Impostazioni (Ctrl+,)", "Informazioni", "Conti"}));
    }

    // The keyboard and the reader press a plaque as a click does.
    void bancaPlaccheSenzaMouse() {
        CartellaBanca c;
        c.Scrivi({{.NomeFile = QStringLiteral("ROSSI")}});
        auto b = BancaAperta(c);
        QSignalSpy classifica(b.get(), &frmBank::ClassificaRichiesta);
        b->Classifica->setFocus();
        // Return and Space each press the plaque once, at once, so the counts are exact.
        QTest::keyClick(b->Classifica, Qt::Key_Return);
        QCOMPARE(classifica.size(), 1);
        QTest::keyClick(b->Classifica, Qt::Key_Space);
        QCOMPARE(classifica.size(), 2);
        // The reader's press may come later, so the count is polled until it reaches 3.
        Acc(b->Classifica)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(classifica.size(), 3);
        // A label drawn as a button is pressed later, from the event loop.
        QSignalSpy informazioni(b.get(), &frmBank::InformazioniRichieste);
        // A label drawn as a button answers the reader from the event loop, so the signal is
        // waited for.
        Acc(b->buttAbout)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(informazioni.wait(2000));
    }

    // The keypad tells how many digits are in, never which.
    void bancaCodiceDettoSenzaCifre() {
        CartellaBanca c;
        auto b = BancaAperta(c);
        ContainerCodice* k = b->containerCodice;
        // Opened with no digits in, the description reads 0 of 5.
        k->Apri(0);
        QCOMPARE(k->accessibleDescription(), QStringLiteral("Cifre digitate: 0 su 5"));
        k->Cifra_Click(4);
        // Two digits in: the description gives the count, 2, and never the digits.
        k->Cifra_Click(2);
        QCOMPARE(k->accessibleDescription(), QStringLiteral("Cifre digitate: 2 su 5"));
        // One digit taken away leaves 1, the digit 4, which the description must not contain.
        k->CancellaCifra_Click();
        QCOMPARE(k->accessibleDescription(), QStringLiteral("Cifre digitate: 1 su 5"));
        QVERIFY(!Acc(k)->text(QAccessible::Description).contains(QLatin1Char('4')));
        // The keypad is closed again before the bank goes away.
        k->Annulla();
    }

    // ---- The other windows ----

    void altreFinestre_data() {
        QTest::addColumn<QString>("finestra");
        QTest::addColumn<int>("ruolo");
        QTest::addColumn<QString>("nome");
        QTest::newRow("informazioni: ok") << "info" << int(QAccessible::Button) << "Ok";
        QTest::newRow("informazioni: come si gioca")
            << "info" << int(QAccessible::Button) << "Come si gioca";
        QTest::newRow("classifica: chiudi") << "classifica" << int(QAccessible::Button) << "Chiudi";
        QTest::newRow("impostazioni: suoni")
            << "impostazioni" << int(QAccessible::CheckBox) << "&Suoni";
        QTest::newRow("impostazioni: volume")
            << "impostazioni" << int(QAccessible::Slider) << "Volume";
        QTest::newRow("impostazioni: chiudi")
            << "impostazioni" << int(QAccessible::Button) << "&Chiudi";
    }
    void altreFinestre() {
        QFETCH(QString, finestra);
        QFETCH(int, ruolo);
        QFETCH(QString, nome);
        ImpostazioniDiProva file;
        ImpostazioniGioco impostazioni;
        // Whichever window a row names, it is held as a plain widget here and freed when the slot
        // ends.
        std::unique_ptr<QWidget> w;
        QString titolo;
        if (finestra == QLatin1String("info")) {
            w = std::make_unique<frmInfo>(false, SorteDiProva());
            titolo = QStringLiteral("Informazioni");
        } else if (finestra == QLatin1String("classifica")) {
            w = std::make_unique<frmClassifica>(0, QString());
            titolo = QStringLiteral("Classifica");
        } else {
            w = std::make_unique<frmImpostazioni>(impostazioni);
            titolo = QStringLiteral("Impostazioni");
        }
        QAccessibleInterface* i = Acc(w.get());
        QCOMPARE(i->text(QAccessible::Name), titolo);
        QAccessibleInterface* trovato = Cerca(i, Ruolo(ruolo), nome);
        // Some widgets keep the mnemonic's ampersand in their name and some drop it, so a miss is
        // tried again without it.
        if (!trovato) {
            // The mnemonic's ampersand is Qt's to strip or keep, depending on the widget.
            QString senza = nome;
            trovato = Cerca(i, Ruolo(ruolo), senza.remove(QLatin1Char('&')));
        }
        QVERIFY2(trovato, qPrintable(nome));
    }

    // ---- The table ----

    void tavolo_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("indice");
        QTest::addColumn<int>("ruolo");
        QTest::addColumn<QString>("nome");
        const auto riga = [](const char* n, OggettoTavolo::Tipo t, int i, Ruolo r, const char* s) {
            QTest::newRow(n) << int(t) << i << int(r) << QString::fromUtf8(s);
        };
        riga("il tuo posto", OggettoTavolo::Posto, 1, QAccessible::Grouping,
             "Mario, 900 €, in gioco");
        riga("posto a sinistra", OggettoTavolo::Posto, 2, QAccessible::Grouping,
             "Ornella, 900 €, in gioco");
        riga("il mazziere", OggettoTavolo::Posto, 3, QAccessible::Grouping,
             "Fulvio, 900 €, in gioco, mazziere");
        // The five card names follow the cards the TavoloCon constructor deals, position by
        // position.
        riga("prima carta", OggettoTavolo::Carta, 1, QAccessible::ListItem, "asso di cuori");
        riga("seconda carta", OggettoTavolo::Carta, 2, QAccessible::ListItem, "re di picche");
        riga("terza carta", OggettoTavolo::Carta, 3, QAccessible::ListItem, "sette di quadri");
        riga("quarta carta", OggettoTavolo::Carta, 4, QAccessible::ListItem, "fante di fiori");
        riga("quinta carta", OggettoTavolo::Carta, 5, QAccessible::ListItem, "dieci di cuori");
        riga("la mano", OggettoTavolo::Mano, 0, QAccessible::List, "La tua mano");
        // The constructor tells no change of the pot, so the pot reads 0.
        riga("piatto", OggettoTavolo::Piatto, 0, QAccessible::StaticText, "Piatto: 0 €");
        riga("apertura minima", OggettoTavolo::Apertura, 0, QAccessible::StaticText,
             "Apertura minima: coppia di fanti");
    }
    void tavolo() {
        QFETCH(int, tipo);
        QFETCH(int, indice);
        QFETCH(int, ruolo);
        QFETCH(QString, nome);
        TavoloCon t;
        // The interface comes from the model, not from a search, so the search below can check
        // that the two agree.
        QAccessibleInterface* i = t.Oggetto(OggettoTavolo::Tipo(tipo), indice);
        QVERIFY(i);
        QCOMPARE(i->text(QAccessible::Name), nome);
        QCOMPARE(int(i->role()), ruolo);
        // Everything named here is on the table after the deal, so none of it may be hidden.
        QVERIFY(!i->state().invisible);
        // Reachable from the window by walking the tree, and it knows its way back.
        QCOMPARE(Cerca(t.radice, Ruolo(ruolo), nome), i);
        QAccessibleInterface* genitore = i->parent();
        QVERIFY(genitore);
        // The parent must give the same interface back at the index it reports for it.
        QCOMPARE(genitore->child(genitore->indexOfChild(i)), i);
        // The rectangle comes from the Rettangolo function that frmMain gives the model, which
        // places each thing in the window's pixels.
        QVERIFY(i->rect().isValid());
    }

    // Each event the reader must hear of changes the words of the thing it concerns.
    void tavoloSegueGliEventi_data() {
        QTest::addColumn<int>("evento");
        QTest::addColumn<int>("posto");
        QTest::addColumn<qint64>("importo");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("nome");
        const auto riga = [](const char* n, TipoEvento e, int posto, qint64 importo,
                             OggettoTavolo::Tipo t, int i, const char* s) {
            QTest::newRow(n) << int(e) << posto << importo << int(t) << i << QString::fromUtf8(s);
        };
        // Each row says which event to send, with its seat and amount, and which object's words
        // must change and to what.
        riga("una rinuncia", TipoEvento::ManoRaccolta, 2, 0, OggettoTavolo::Posto, 2,
             "Ornella, 900 €, ha rinunciato");
        riga("tutto in gioco", TipoEvento::SoldiCambiati, 4, 0, OggettoTavolo::Posto, 4,
             "Nives, 0 €, in gioco, tutto in gioco");
        riga("via dal tavolo", TipoEvento::PostoLasciato, 4, 0, OggettoTavolo::Posto, 4,
             "Nives, ha lasciato il tavolo");
        // The dealer moves to seat 2, and it is seat 3 that is read: its name must lose
        // "mazziere".
        riga("cambio di mazziere", TipoEvento::Mazziere, 2, 0, OggettoTavolo::Posto, 3,
             "Fulvio, 900 €, in gioco");
        riga("il piatto", TipoEvento::PiattoCambiato, 0, 160, OggettoTavolo::Piatto, 0,
             "Piatto: 160 €");
        riga("la puntata da pareggiare", TipoEvento::UltimaPuntata, 0, 40, OggettoTavolo::Ultima, 0,
             "Puntata da pareggiare: 40 €");
        riga("l'apertura che sale", TipoEvento::AperturaMinima, 0, 280, OggettoTavolo::Apertura, 0,
             "Apertura minima: coppia di re");
        riga("le carte tolte", TipoEvento::ManoTolta, 1, 0, OggettoTavolo::Posto, 1,
             "Mario, 900 €, fuori dalla mano");
    }
    void tavoloSegueGliEventi() {
        QFETCH(int, evento);
        QFETCH(int, posto);
        QFETCH(qint64, importo);
        QFETCH(int, tipo);
        QFETCH(int, indice);
        QFETCH(QString, nome);
        TavoloCon t;
        // The event carries only the seat, so the table is set as the rules would leave it before
        // the event is told.
        if (TipoEvento(evento) == TipoEvento::PostoLasciato)
            t.f->T.NomeVisibile[posto] = false;
        if (TipoEvento(evento) == TipoEvento::ManoTolta) {
            // The human's cards are taken off the table, so the model can hide each Carta object.
            for (int k = 1; k <= 5; ++k)
                t.f->T.Carte[k].Stato = StatoNonDisegnata;
        }
        // The spy is started before the event, so it records every Cambiato signal the event
        // sends.
        QSignalSpy cambiati(&t.m, &ModelloAccessibile::Cambiato);
        t.Evento({.Tipo = TipoEvento(evento), .Posto = int8_t(posto), .Importo = importo});
        QAccessibleInterface* i = t.Oggetto(OggettoTavolo::Tipo(tipo), indice);
        QCOMPARE(i->text(QAccessible::Name), nome);
        bool avvisato = false;
        // Other objects may be reported too; it is enough that one signal carries this object.
        for (const QList<QVariant>& c : cambiati)
            avvisato |=
                c[0].value<OggettoTavolo*>() == t.m.Oggetto(OggettoTavolo::Tipo(tipo), indice);
        QVERIFY2(avvisato, "the reader is not told of the change");
        // Once the hand is taken away, all five cards must also be hidden from the reader.
        if (TipoEvento(evento) == TipoEvento::ManoTolta) {
            for (int k = 1; k <= 5; ++k)
                QVERIFY(t.Oggetto(OggettoTavolo::Carta, k)->state().invisible);
        }
    }

    // The command lines: allowed or not, hidden when empty, pressed by the reader.
    void tavoloComandi() {
        TavoloCon t;
        // As the asserts below check, the first line must read "Apro" and be disabled, the second
        // "Passo" and enabled, and the third, given 0, must be hidden.
        t.Turno(-4, 5, 0);
        QAccessibleInterface* apro = t.Oggetto(OggettoTavolo::Comando, 0);
        QAccessibleInterface* passo = t.Oggetto(OggettoTavolo::Comando, 1);
        QAccessibleInterface* vuota = t.Oggetto(OggettoTavolo::Comando, 2);
        QCOMPARE(apro->text(QAccessible::Name), QStringLiteral("Apro"));
        QCOMPARE(apro->role(), QAccessible::Button);
        QVERIFY(apro->state().disabled);
        QVERIFY(apro->text(QAccessible::Description).contains(QStringLiteral("non ammesso")));
        QCOMPARE(passo->text(QAccessible::Name), QStringLiteral("Passo"));
        QVERIFY(!passo->state().disabled);
        QVERIFY(vuota->state().invisible);
        // A hidden line must offer no press, so the reader cannot play it.
        QVERIFY(!HaAzione(vuota, QAccessibleActionInterface::pressAction()));

        int scelto = 0;
        // Esegui is replaced so that the test sees the code of the chosen line instead of a move
        // being played.
        t.f->Tool->Esegui = [&](Tavolo&, int32_t codice) { scelto = codice; };
        passo->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(scelto, 0); // later, from the event loop
        // The press reaches Esegui from the event loop, carrying the line's own value, 5.
        QTRY_COMPARE(scelto, 5);
        // A line shown as not allowed does nothing.
        scelto = 0;
        apro->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // A short wait lets any queued press arrive, so a zero here means the disabled line really
        // did nothing.
        QTest::qWait(20);
        QCOMPARE(scelto, 0);
        // The bar gone, the lines go with it.
        t.f->T.ToolVisibile = false;
        t.Evento({.Tipo = TipoEvento::FineTurno});
        // The interface taken before the bar went away is the one that turns invisible.
        QVERIFY(passo->state().invisible);
    }

    // During the draw the reader's toggle marks a card, as the digit key does.
    void tavoloCarteDaCambiare() {
        TavoloCon t;
        // The last argument sets CambioInCorso, the draw, which is what offers a toggle on each
        // card.
        t.Turno(-12, 13, 0, true);
        QAccessibleInterface* re = t.Oggetto(OggettoTavolo::Carta, 2);
        QVERIFY(HaAzione(re, QAccessibleActionInterface::toggleAction()));
        QVERIFY(re->state().checkable);
        QVERIFY(!re->state().checked);
        re->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        // The toggle arrives from the event loop, so the state is polled.
        QTRY_VERIFY(re->state().checked);
        QCOMPARE(re->text(QAccessible::Name), QStringLiteral("re di picche, da cambiare"));
        // With one card marked, the first line is read as "Cambio una carta".
        QCOMPARE(t.Oggetto(OggettoTavolo::Comando, 0)->text(QAccessible::Name),
                 QStringLiteral("Cambio una carta"));
        // Out of the draw, no toggle is offered.
        t.Turno(14, 15, 0);
        QVERIFY(!HaAzione(re, QAccessibleActionInterface::toggleAction()));
    }

    // What is said, and the keys that ask for it again.
    void annunci_data() {
        QTest::addColumn<QString>("cosa");
        QTest::addColumn<QString>("detto");
        QTest::newRow("la distribuzione")
            << "distribuzione"
            << "Carte distribuite. La tua mano: asso di cuori; re di picche; sette di quadri; "
               "fante di fiori; dieci di cuori.";
        QTest::newRow("un rilancio") << "rilancio"
                                     << "Ornella rilancia a 80 €";
        QTest::newRow("il tuo turno") << "turno"
                                      << "Tocca a te: Passo. Non ammesso: Apro.";
        QTest::newRow("una vincita") << "vincita"
                                     << "Fulvio vince 160 €";
        QTest::newRow("una mano mostrata, in parole")
            << "mostrata"
            << "Mario mostra un colore: asso di cuori, re di picche, sette di quadri, fante di "
               "fiori, dieci di cuori";
        QTest::newRow("un messaggio") << "messaggio"
                                      << "Apertura minima: coppia di re.";
        QTest::newRow("tasto M") << "M"
                                 << "La tua mano: asso di cuori; re di picche; sette di quadri; "
                                    "fante di fiori; dieci di cuori.";
        QTest::newRow("tasto S") << "S"
                                 << "Piatto: 0 €; Mario 900 €; Ornella 900 €; Fulvio 900 €; "
                                    "Nives 900 €.";
        QTest::newRow("tasto U, prima di ogni azione") << "U"
                                                       << "Nessuna azione in questa mano.";
        QTest::newRow("tasto U") << "U dopo il rilancio"
                                 << "Ornella rilancia a 80 €";
        QTest::newRow("tasto A") << "A"
                                 << "Apertura minima: coppia di fanti";
    }
    void annunci() {
        QFETCH(QString, cosa);
        QFETCH(QString, detto);
        TavoloCon t;
        // A raise to 80 by seat 2, used both as an event to announce and as the last action key U
        // reads back.
        const EventoGioco rilancio{.Tipo = TipoEvento::Azione,
                                   .Posto = 2,
                                   .Azione = CodiceAzione::Rilancio,
                                   .Importo = 80};
        if (cosa == QLatin1String("distribuzione")) {
            // Made during construction, so it is looked for among everything said so far rather
            // than as the first item.
            QVERIFY(t.detti.contains(detto));
            return;
        }
        // From here on only what this row causes is kept, and value(0) below is its first
        // announcement.
        t.detti.clear();
        if (cosa == QLatin1String("rilancio")) {
            t.Evento(rilancio);
        } else if (cosa == QLatin1String("turno")) {
            t.Turno(-4, 5, 0);
        } else if (cosa == QLatin1String("mostrata")) {
            // The event carries only the seat, so the category of the hand shown is put on the
            // table first.
            t.f->T.Esito.Categoria = CategoriaColore;
            t.Evento({.Tipo = TipoEvento::ManoMostrata, .Posto = 1});
        } else if (cosa == QLatin1String("vincita")) {
            t.Evento({.Tipo = TipoEvento::PiattoVinto, .Posto = 3, .Importo = 160});
        } else if (cosa == QLatin1String("messaggio")) {
            t.f->frameMessage->Timer1.setInterval(1);
            t.f->frameMessage->MostraMessaggio(detto, MessaggioTemporaneo);
        } else {
            if (cosa.startsWith(QLatin1String("U dopo")))
                t.Evento(rilancio);
            // Cleared again, so the raise's own announcement is not mistaken for the key's answer.
            t.detti.clear();
            // The row's first letter is the key: M, S, U or A.
            QTest::keyClick(t.f.get(), cosa.at(0).toLatin1());
        }
        // value(0) gives an empty string when nothing was said, so a silent row fails on the
        // comparison instead of crashing.
        QCOMPARE(t.detti.value(0), detto);
    }

    // The panel shows the reader its message once, with the buttons of its mode, and the
    // button with the focus carries the message too.
    void pannello_data() {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QStringList>("parti");
        // The panel's children in order: the message first, then the parts of its mode.
        QTest::newRow("domanda") << int(MessaggioDomanda)
                                 << QStringList{"Vuoi davvero?", "No", "Si"};
        QTest::newRow("importo") << int(MessaggioImporto)
                                 << QStringList{"Vuoi davvero?", "Importo in euro", "Ok"};
        QTest::newRow("avviso") << int(MessaggioAvviso) << QStringList{"Vuoi davvero?", "Ok"};
    }
    void pannello() {
        QFETCH(int, modo);
        QFETCH(QStringList, parti);
        TavoloCon t;
        PannelloMessaggi* p = t.f->frameMessage;
        QStringList viste;
        QString descrizione;
        // The checks are queued before MostraMessaggio, which waits for an answer; the queued code
        // reads the open panel and then clicks Ok, which ends the wait.
        Poi(0, [&] {
            QAccessibleInterface* i = Acc(p);
            for (int c = 0; c < i->childCount(); ++c)
                viste << i->child(c)->text(QAccessible::Name);
            if (QWidget* fuoco = QApplication::focusWidget())
                descrizione = Acc(fuoco)->text(QAccessible::Description);
            p->Ok->click();
        });
        // "10" is the proposed amount, passed for every mode.
        p->MostraMessaggio(QStringLiteral("Vuoi davvero?"), modo, QStringLiteral("10"));
        QCOMPARE(viste, parti);
        QCOMPARE(descrizione, QStringLiteral("Vuoi davvero?"));
        // Besides appearing in the tree, the message is spoken through the announcements as well.
        QVERIFY(t.detti.contains(QStringLiteral("Vuoi davvero?")));
    }

    // Each announcement is the name of one of the status objects, taken in turn, so that a
    // reader never sees the same object announce twice in a row; the table lists them all.
    void annunciATurno() {
        TavoloCon t;
        // The status objects the announcements are given through, in the order they are used in
        // turn.
        const auto& voci = t.f->Voce->Voci();
        QSet<QObject*> usate;
        // One announcement more than there are objects: the first round must use each object once,
        // and the extra one must reuse one of them.
        for (int n = 1; n <= int(voci.size()) + 1; ++n) {
            const QString testo = QStringLiteral("annuncio %1").arg(n);
            t.f->Voce->Di(testo);
            QObject* chi = nullptr;
            for (VoceAnnunci* v : voci) {
                // The object that spoke is found by the text it now carries as its name.
                if (Acc(v)->text(QAccessible::Name) == testo)
                    chi = v;
            }
            QVERIFY(chi);
            QCOMPARE(Acc(chi)->role(), QAccessible::Notification);
            // Each object is a direct child of the window, where a reader looks for notifications.
            QCOMPARE(t.radice->child(t.radice->indexOfChild(Acc(chi))), Acc(chi));
            // Only the first round is checked for repeats; the extra announcement is expected to
            // reuse an object.
            if (n <= int(voci.size()))
                QVERIFY2(!usate.contains(chi), "an object announced twice in a row of four");
            usate.insert(chi);
        }
        // Every object was used, so the number used equals the number listed.
        QCOMPARE(usate.size(), qsizetype(voci.size()));
    }

    // Tab goes round the painted things in order and the rest of the keys follow the focus.
    void tavoloTastiera() {
        TavoloCon t;
        // The draw is on, so a focused card can be marked with Space further down.
        t.Turno(-12, 13, 0, true);
        // The table itself holds the keyboard, so Tab is handled by focusNextPrevChild's round of
        // the table's things and not by its widgets.
        t.f->setFocus();
        QStringList visti;
        for (int i = 0; i < 13; ++i) {
            QTest::keyClick(t.f.get(), Qt::Key_Tab);
            OggettoTavolo* o = t.m.Fuoco;
            QVERIFY(o);
            QAccessibleInterface* a = Acc(o);
            QVERIFY(a->state().focused);
            // The window reports the focused object as its focus child, which is how a reader
            // learns of the focus.
            QCOMPARE(t.radice->focusChild(), a);
            visti << a->text(QAccessible::Name);
            // A command line with the focus is the highlighted one, which Enter plays.
            if (o->Genere == OggettoTavolo::Comando)
                QCOMPARE(t.f->Tool->Evidenziata(), o->Indice);
        }
        // Cards first, then the bar's lines, the pot, the bet to match, the minimum opening and
        // the seats.
        QCOMPARE(visti,
                 (QStringList{"asso di cuori", "re di picche", "sette di quadri", "fante di fiori",
                              "dieci di cuori", "Selezionare carte...", "Servito", "Piatto: 0 €",
                              "Puntata da pareggiare: 0 €", "Apertura minima: coppia di fanti",
                              "Mario, 900 €, in gioco", "Ornella, 900 €, in gioco",
                              "Fulvio, 900 €, in gioco, mazziere"}));
        // Then the corner buttons as widgets, and round again to the first card.
        QTest::keyClick(t.f.get(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Past the table's things the focus reaches the widgets, starting with the log button, the
        // first of the Pulsanti frmMain gives to Fuoco.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t.f->ApriRegistro));
        // Four more presses go through the corner buttons and bring the focus back to the table
        // window.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Back on the window, the round starts again at the first card.
        QCOMPARE(QApplication::focusWidget(), t.f.get());
        QCOMPARE(t.m.Fuoco, t.m.Oggetto(OggettoTavolo::Carta, 1));
        // Space on a focused card marks it during the draw; the ring shows where it is.
        QTest::keyClick(t.f.get(), Qt::Key_Space);
        // Space on a focused card goes through Tastiera's Attiva in frmMain, which marks a card by
        // its position.
        QVERIFY(t.Oggetto(OggettoTavolo::Carta, 1)->state().checked);
        QVERIFY(t.f->Fuoco->isVisible());
        // The ring must cover a point just inside the first card's left edge, in the window's
        // pixels.
        QVERIFY(t.f->Fuoco->geometry().contains(QPoint(XCarta(1, 1) + 5, 600)));
        // The arrows move the bar's highlight and the focus with it.
        QTest::keyClick(t.f.get(), Qt::Key_Down);
        QCOMPARE(t.f->Tool->Evidenziata(), 1);
        QCOMPARE(t.m.Fuoco, t.m.Oggetto(OggettoTavolo::Comando, 1));
        // Shift+Tab goes back: the first line, then the last card.
        QTest::keyClick(t.f.get(), Qt::Key_Backtab, Qt::ShiftModifier);
        // From the second line, Shift+Tab reaches the first line and then goes back past the bar
        // to the last card.
        QCOMPARE(t.m.Fuoco, t.m.Oggetto(OggettoTavolo::Comando, 0));
        QTest::keyClick(t.f.get(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(t.m.Fuoco, t.m.Oggetto(OggettoTavolo::Carta, 5));
    }

    // The log's round button rings itself in its own pixels on an enlarged table too: the
    // ring's right side lies along the button's right edge.
    void anelloPulsanteRegistroScalato() {
        QWidget tavolo;
        // The window is set to twice the scale, so the button's 42 pixels each way are its size on
        // the enlarged table.
        tavolo.resize(2046, 1446);
        ApplicaScala(&tavolo, ScalaTavolo::Con(2.0, {}));
        auto* pulsante = new PulsanteRegistro(&tavolo);
        QCOMPARE(pulsante->size(), QSize(42, 42));
        tavolo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tavolo));
        tavolo.activateWindow();
        // Focus is cleared first, so the first grab shows the button without its ring.
        pulsante->clearFocus();
        QVERIFY(!pulsante->hasFocus());
        const QImage senza = pulsante->grab().toImage();
        pulsante->setFocus(Qt::TabFocusReason);
        // The focus arrives through the window system, so it is polled.
        QTRY_VERIFY(pulsante->hasFocus());
        const QImage con = pulsante->grab().toImage();
        bool cambiato = false;
        // The band scanned is the button's rightmost columns, 36 to 41 of its 42, across its
        // middle rows; both loops stop at the first pixel that differs.
        for (int y = 15; y <= 27 && !cambiato; ++y) {
            for (int x = 36; x <= 41 && !cambiato; ++x)
                cambiato = senza.pixel(x, y) != con.pixel(x, y);
        }
        QVERIFY2(cambiato, "no focus ring along the button's right edge");
    }
};

// Builds the application object the widgets need and runs every test slot of TestAccessibilita.
QTEST_MAIN(TestAccessibilita)
#include "test_accessibilita.moc"
