#!/usr/bin/python3
"""What Orca says while the real game is played by a reader: the game on a private
accessibility bus and Xvfb display (tools/sessione_accessibile.py), Orca started there with
empty preferences and a debug log, the bank crossed and a few turns played by the reader's
actions; then Orca's speech, as its log records it (no speech synthesizer is needed).

    /usr/bin/python3 tools/orca_legge.py build/quadrivo build/tools/crea_conto [TURNI]

Needs the Debian package orca (optional: the game does not depend on it).
"""

import os
import shutil
import signal
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sessione_accessibile as sa  # noqa: E402


def main():
    sa.sotto_dbus()
    if not shutil.which("orca"):
        print("orca is not installed (apt-get install --no-install-recommends orca)")
        return sa.SALTA
    gioco, crea_conto = sys.argv[1], sys.argv[2]
    turni = int(sys.argv[3]) if len(sys.argv) > 3 else 4
    with sa.Sessione(gioco, crea_conto) as s:
        s.conto("ROSSI", "Rossi", "Mario", "12500")
        registro = os.path.join(s.temp, "orca.log")
        preferenze = os.path.join(s.temp, "orca")
        os.makedirs(preferenze)
        orca = s._lancia(["orca", "--replace", "-u", preferenze, "--debug-file", registro],
                         env=s.ambiente())
        time.sleep(4)  # Orca's start, before the game shows
        s.avvia_gioco()
        s.attendi_oggetto("dialog", "Banca di Quadrivo", 60)
        time.sleep(2)
        s.premi("push button", "Nuova partita")
        for cifra in "12345":
            s.premi("push button", cifra)
        s.premi("push button", "Ok")
        s.premi("push button", "Conferma")
        tavolo = s.attendi_oggetto("dialog", "Tavolo da gioco", 60)
        for _ in range(turni):
            # Unhurried, as a player listening: Orca says each thing before the next.
            sa.attendi(lambda: sa.turno_umano(s, tavolo) or
                       s.trova(None, "Messaggio", tavolo), 60, 0.5)
            time.sleep(3)
            sa.gioca_un_passo(s, tavolo)
        time.sleep(3)
        os.killpg(orca.pid, signal.SIGINT)
        time.sleep(2)
        with open(registro, encoding="utf-8", errors="replace") as f:
            for riga in f:
                if "SPEECH OUTPUT:" in riga:
                    print(riga.split("SPEECH OUTPUT:", 1)[1].strip())
    return 0


if __name__ == "__main__":
    sys.exit(main())
