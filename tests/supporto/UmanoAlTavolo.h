#pragma once
// The human at the real table window, played by a program through clicks and keys. It
// reacts to what the window shows — the command bar or the message panel appearing, the
// panel closing — from the event loop, as a person does once it has seen it. Subclasses say
// how they answer the panel and what they do on their turn.

#include "table/BarraComandi.h"
#include "table/PannelloMessaggi.h"
#include "table/frmMain.h"

#include <QLabel>
#include <QTimer>
#include <QtTest>

class UmanoAlTavolo : public QObject {
  public:
    // A child of the table: it goes with the window, and with it any reaction it had
    // scheduled, so none runs on a window that is gone.
    explicit UmanoAlTavolo(frmMain& finestra) : QObject(&finestra), f(finestra) {
        f.Tool->installEventFilter(this);
        f.frameMessage->installEventFilter(this);
        connect(f.frameMessage, &PannelloMessaggi::Chiuso, this, &UmanoAlTavolo::Programma);
    }

  protected:
    // The panel is open. It is answered even in the middle of the human's own turn: that
    // turn is what is waiting for it.
    virtual void RispondiPannello(PannelloMessaggi& pannello, const QString& testo) = 0;
    // The bar is up and the turn is the human's; no other turn starts until Libero().
    virtual void AlTurno() = 0;

    void Programma() { QTimer::singleShot(0, this, &UmanoAlTavolo::Agisci); }
    // The turn is over. A refused action leaves the bar up without a word, so unless the
    // panel is coming up the window is looked at again.
    void Libero(bool guardaAncora = true) {
        occupato = false;
        if (guardaAncora)
            Programma();
    }

    // The command bar's line offering this command, or -1.
    int Riga(int codice) const {
        for (int i = 0; i < 3; ++i)
            if (f.T.Comando[i].Codice == codice)
                return i;
        return -1;
    }
    void ClicRiga(int riga) { QTest::mouseClick(f.Tool->Comando[riga], Qt::LeftButton); }

    bool eventFilter(QObject* oggetto, QEvent* e) override {
        if (e->type() == QEvent::Show)
            Programma();
        return QObject::eventFilter(oggetto, e);
    }

    frmMain& f;

  private:
    void Agisci() {
        if (f.frameMessage->Aperto()) {
            RispondiPannello(*f.frameMessage, f.frameMessage->frameMessageTesto->text());
            return;
        }
        if (occupato || f.Tool->isHidden() || f.T.Turno != 1)
            return;
        occupato = true;
        AlTurno();
    }

    bool occupato = false;
};
