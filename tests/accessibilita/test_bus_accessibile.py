#!/usr/bin/python3
"""The real game as a screen reader meets it over at-spi: on a private D-Bus session, with
the at-spi bus and an Xvfb display of its own, the game (xcb, accessibility on, an empty
home and one account) is read with pyatspi and played by the reader's actions alone:

- the bank's five commands are push buttons by name, each with its press action;
- "Nuova partita", the code on the keypad, "Ok" and "Conferma" lead to the table;
- the table shows four seats with name, money and state, and the human's five cards by
  their words ("asso di cuori");
- an action at the table is announced by the game's notification object ("Ornella passa").

    test_bus_accessibile.py QUADRIVO CREA_CONTO [LENTEZZA]

Exit 77 (skipped) only when the bus or the display cannot start here at all.
"""

import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import sessione_accessibile as sa  # noqa: E402

COMANDI = ["Nuova partita", "Nuovo conto", "Elimina conto", "Classifica", "Esci"]
POSTO = re.compile(r"^[A-Z][a-z]+, [\d.]+ €, (in gioco|fuori dalla mano|ha rinunciato)")


def fallisci(messaggio):
    print("FAIL: %s" % messaggio, flush=True)
    sys.exit(1)


def main():
    sa.sotto_dbus()
    gioco, crea_conto = sys.argv[1], sys.argv[2]
    lentezza = float(sys.argv[3]) if len(sys.argv) > 3 else 1.0
    try:
        sessione = sa.Sessione(gioco, crea_conto, lentezza).__enter__()
    except sa.Assente as e:
        print("SKIP: the accessibility bus cannot start here: %s" % e, flush=True)
        return sa.SALTA
    s = sessione
    try:
        s.conto("ROSSI", "Rossi", "Mario", "12500")
        s.avvia_gioco()
        banca = s.attendi_oggetto("dialog", "Banca di Quadrivo", 90)
        for nome in COMANDI:
            pulsante = s.attendi_oggetto("push button", nome, 10, dentro=banca)
            if "Press" not in s.azioni(pulsante):
                fallisci("%r cannot be pressed by a reader" % nome)
        print("bank: the five commands by name", flush=True)

        s.ascolta()
        s.premi("push button", "Nuova partita")
        for cifra in "12345":
            s.premi("push button", cifra)
        s.premi("push button", "Ok")
        s.premi("push button", "Conferma")
        tavolo = s.attendi_oggetto("dialog", "Tavolo da gioco", 90)
        print("table reached by the reader's actions", flush=True)

        def posti():
            nomi = [n.name for n in s.figli(tavolo)
                    if n.getRoleName() == "panel" and POSTO.search(n.name or "")]
            return nomi if len(nomi) == 4 else None
        trovati = sa.attendi(posti, 60 * lentezza, 0.3)
        if not trovati:
            fallisci("the four seats are not on the table: %s" %
                     [n.name for n in s.figli(tavolo)])
        print("seats: %s" % trovati, flush=True)

        def carte():
            mano = sa.carte_in_mano(s, tavolo)
            if not mano:
                sa.gioca_un_passo(s, tavolo)
            return mano
        mano = sa.attendi(carte, 120 * lentezza, 0.5)
        if not mano:
            fallisci("the human's five cards never showed by their words")
        print("hand: %s" % mano, flush=True)

        # A computer player's action, announced; the human passes or accepts meanwhile.
        detto = None
        fine = sa.time.monotonic() + 180 * lentezza
        while not detto and sa.time.monotonic() < fine:
            for a in s.annunci:
                if sa.AZIONE.search(a) and not a.startswith("Mario "):
                    detto = a
                    break
            if detto:
                break
            sa.gioca_un_passo(s, tavolo)
            s.attendi_annuncio(sa.AZIONE, 1.0)
        if not detto:
            fallisci("no action was announced; heard: %s" % s.annunci[-10:])
        print("announced: %r" % detto, flush=True)
    finally:
        s.chiudi()
    return 0


if __name__ == "__main__":
    sys.exit(main())
