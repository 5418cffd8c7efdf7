#!/usr/bin/python3
"""Prints the accessibility tree of the real game as a screen reader reads it over at-spi:
the bank window with one account, then the table in the middle of the first hand, on the
human's turn. Everything runs on a private D-Bus session and an Xvfb display of its own.

    /usr/bin/python3 tools/albero_accessibile.py build/quadrivo build/tools/crea_conto [PNG]

With PNG, the table is also pictured there (ImageMagick's import) with the keyboard's focus
moved onto the third card by the reader's "SetFocus" action, so the focus ring shows.
QUADRIVO_XVFB=NN runs it on display :NN.
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sessione_accessibile as sa  # noqa: E402


def entra_al_tavolo(s):
    """From the bank to the table by the reader's actions alone: "Nuova partita", the code
    12345 on the keypad, "Ok", then "Conferma" on the withdrawal panel."""
    s.premi("push button", "Nuova partita", 60)
    for cifra in "12345":
        s.premi("push button", cifra)
    s.premi("push button", "Ok")
    s.premi("push button", "Conferma")
    return s.attendi_oggetto("dialog", "Tavolo da gioco", 60)


def main():
    sa.sotto_dbus()
    gioco, crea_conto = sys.argv[1], sys.argv[2]
    try:
        with sa.Sessione(gioco, crea_conto) as s:
            s.conto("ROSSI", "Rossi", "Mario", "12500")
            s.avvia_gioco()
            banca = s.attendi_oggetto("dialog", "Banca di Quadrivo", 60)
            sa.attendi(lambda: s.trova("push button", "Nuova partita") and
                       s.trova("push button", "Nuova partita").getState().contains(
                           sa.pyatspi.STATE_ENABLED), 10)
            print("=== Banca ===")
            print("\n".join(s.albero(banca)))
            tavolo = entra_al_tavolo(s)
            # Mid-hand: the cards are dealt and the human's command bar waits.
            # Before the cards the human may be asked for the ante or offered the blind: the
            # proposed ante, and "Vedo le carte".
            def pronto():
                if sa.carte_in_mano(s, tavolo) and sa.turno_umano(s, tavolo):
                    return True
                sa.gioca_un_passo(s, tavolo)
                return False
            if not sa.attendi(pronto, 180, 0.5):
                print("the human's turn with five cards never came", file=sys.stderr)
                return 1
            print("\n=== Tavolo, a metà mano ===")
            print("\n".join(s.albero(tavolo)))
            if len(sys.argv) > 3:
                mano = s.trova("list", "La tua mano", tavolo)
                s.fai(s.figli(mano)[2], "SetFocus")
                sa.time.sleep(1)
                subprocess.check_call(["import", "-display", s.display, "-window", "root",
                                       "-trim", sys.argv[3]])
    except sa.Assente as e:
        print("SKIP: %s" % e)
        return sa.SALTA
    return 0


if __name__ == "__main__":
    sys.exit(main())
