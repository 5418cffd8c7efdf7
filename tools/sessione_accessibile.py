"""The real game on a private accessibility bus, as a screen reader meets it.

Sessione starts, on the D-Bus session this process runs in (see sotto_dbus()), an Xvfb display
of its own, the at-spi bus, and build/quadrivo with accessibility on and an empty home; it
finds the game's windows and controls by role and name through pyatspi, presses them by
their action names, listens to the game's announcements, and stops everything it started.
Used by tools/albero_accessibile.py and tests/accessibilita/test_bus_accessibile.py.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SALTA = 77  # the exit code ctest reads as "skipped"


class Assente(Exception):
    """The bus or the display cannot start here: the caller skips."""


def sotto_dbus():
    """Runs this script again inside dbus-run-session, once, so that the at-spi bus and the
    game live on a private session bus that ends with the script."""
    if os.environ.get("QUADRIVO_SESSIONE_DBUS") == "1":
        return
    lanciatore = shutil.which("dbus-run-session")
    if not lanciatore:
        print("SKIP: dbus-run-session is missing (apt-get install dbus)", flush=True)
        sys.exit(SALTA)
    env = dict(os.environ, QUADRIVO_SESSIONE_DBUS="1")
    rc = subprocess.call([lanciatore, "--", sys.executable] + sys.argv, env=env)
    sys.exit(rc)


def attendi(condizione, secondi, passo=0.1):
    """The value of condizione() once it is true, or None after secondi."""
    fine = time.monotonic() + secondi
    while True:
        valore = condizione()
        if valore:
            return valore
        if time.monotonic() > fine:
            return None
        time.sleep(passo)


class Sessione:
    def __init__(self, gioco, crea_conto=None, lentezza=1.0):
        self.gioco = gioco
        self.crea_conto = crea_conto
        self.lentezza = lentezza  # a sanitizer build starts and plays more slowly
        self.processi = []
        self.temp = tempfile.mkdtemp(prefix="quadrivo-a11y-")
        self.app = None
        self.pid = None
        self.annunci = []

    # ---- start and stop ----

    def __enter__(self):
        try:
            self._avvia_display()
            self._avvia_bus()
        except Exception:
            self.chiudi()
            raise
        return self

    def __exit__(self, *errore):
        self.chiudi()
        return False

    def _lancia(self, argomenti, **opzioni):
        p = subprocess.Popen(argomenti, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                             start_new_session=True, **opzioni)
        self.processi.append(p)
        return p

    def _avvia_display(self):
        if not shutil.which("Xvfb"):
            raise Assente("Xvfb is missing (apt-get install xvfb)")
        # A display given by QUADRIVO_XVFB, or the first free one from :140.
        scelto = os.environ.get("QUADRIVO_XVFB")
        for n in ([int(scelto)] if scelto else range(140, 200)):
            if not os.path.exists("/tmp/.X11-unix/X%d" % n) and \
                    not os.path.exists("/tmp/.X%d-lock" % n):
                break
        else:
            raise Assente("no free X display between :140 and :199")
        self._lancia(["Xvfb", ":%d" % n, "-screen", "0", "1600x1000x24", "-nolisten", "tcp"])
        if not attendi(lambda: os.path.exists("/tmp/.X11-unix/X%d" % n), 20):
            raise Assente("Xvfb :%d did not start" % n)
        self.display = ":%d" % n

    def _avvia_bus(self):
        lanciatore = "/usr/libexec/at-spi-bus-launcher"
        if not os.path.exists(lanciatore) or not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
            raise Assente("at-spi2-core is missing or there is no session bus")
        env = dict(os.environ, DISPLAY=self.display)
        self._lancia([lanciatore, "--launch-immediately"], env=env)
        os.environ["DISPLAY"] = self.display
        # pyatspi asks the session bus for the accessibility bus when it is imported.
        global pyatspi, GLib
        try:
            import pyatspi  # noqa: F401
            from gi.repository import GLib  # noqa: F401
        except ImportError as e:
            raise Assente("python3-pyatspi is missing: %s" % e)
        if not attendi(self._bus_pronto, 20 * self.lentezza, 0.2):
            raise Assente("the at-spi bus did not answer")

    @staticmethod
    def _bus_pronto():
        try:
            pyatspi.Registry.getDesktop(0).childCount
            return True
        except Exception:
            return False

    def chiudi(self):
        for p in reversed(self.processi):
            if p.poll() is None:
                try:
                    os.killpg(p.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for p in reversed(self.processi):
            try:
                p.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(p.pid, signal.SIGKILL)
                p.wait()
        self.processi = []
        shutil.rmtree(self.temp, ignore_errors=True)

    # ---- the game ----

    def ambiente(self):
        casa = os.path.join(self.temp, "casa")
        env = dict(os.environ)
        env.update({
            "HOME": casa,
            "XDG_CONFIG_HOME": os.path.join(casa, ".config"),
            "XDG_DATA_HOME": os.path.join(casa, ".local", "share"),
            "XDG_RUNTIME_DIR": os.path.join(self.temp, "run"),
            "DISPLAY": self.display,
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
            "LC_ALL": "it_IT.UTF-8",
        })
        for chiave in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"):
            os.makedirs(env[chiave], exist_ok=True)
        os.chmod(env["XDG_RUNTIME_DIR"], 0o700)
        return env

    def conto(self, *argomenti):
        subprocess.check_call([self.crea_conto] + list(argomenti), env=self.ambiente(),
                              stdout=subprocess.DEVNULL)

    def avvia_gioco(self):
        self.pid = self._lancia([self.gioco], env=self.ambiente()).pid
        self.app = attendi(self._trova_app, 60 * self.lentezza, 0.3)
        if not self.app:
            raise AssertionError("the game never showed on the accessibility bus")
        return self.app

    def _trova_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app and app.get_process_id() == self.pid:
                    return app
            except Exception:
                continue
        return None

    # ---- the tree ----

    @staticmethod
    def figli(nodo):
        try:
            return [nodo.getChildAtIndex(i) for i in range(nodo.childCount)]
        except Exception:
            return []

    def tutti(self, nodo=None):
        nodo = nodo or self.app
        pila = [nodo]
        while pila:
            n = pila.pop()
            if n is None:
                continue
            yield n
            pila.extend(reversed(self.figli(n)))

    @staticmethod
    def visibile(nodo):
        try:
            return nodo.getState().contains(pyatspi.STATE_SHOWING)
        except Exception:
            return False

    def trova(self, ruolo=None, nome=None, dentro=None, visibile=True):
        """The first object of that role whose name is nome (a string) or matches it (a
        compiled pattern)."""
        for n in self.tutti(dentro):
            try:
                if ruolo and n.getRoleName() != ruolo:
                    continue
                if nome is not None:
                    if isinstance(nome, str) and n.name != nome:
                        continue
                    if not isinstance(nome, str) and not nome.search(n.name or ""):
                        continue
                if visibile and not self.visibile(n):
                    continue
                return n
            except Exception:
                continue
        return None

    def attendi_oggetto(self, ruolo, nome, secondi=30, dentro=None):
        trovato = attendi(lambda: self.trova(ruolo, nome, dentro), secondi * self.lentezza, 0.2)
        if not trovato:
            raise AssertionError("no %s named %r appeared" % (ruolo, nome))
        return trovato

    @staticmethod
    def azioni(nodo):
        try:
            a = nodo.queryAction()
            return [a.getName(i) for i in range(a.nActions)]
        except Exception:
            return []

    def fai(self, nodo, azione="Press"):
        a = nodo.queryAction()
        for i in range(a.nActions):
            if a.getName(i) == azione:
                a.doAction(i)
                return
        raise AssertionError("%r has no action %s (it has %s)" %
                             (nodo.name, azione, self.azioni(nodo)))

    def premi(self, ruolo, nome, secondi=30):
        self.fai(self.attendi_oggetto(ruolo, nome, secondi))

    # ---- the announcements ----

    def ascolta(self):
        """From now on every announcement the game makes is kept in self.annunci."""
        def evento(e):
            try:
                if e.source.getRoleName() == "notification" and e.source.name:
                    if not self.annunci or self.annunci[-1] != e.source.name or \
                            e.type.startswith("object:state-changed:showing"):
                        self.annunci.append(e.source.name)
            except Exception:
                pass
        self._ascoltatore = evento
        pyatspi.Registry.registerEventListener(
            evento, "object:property-change:accessible-name", "object:state-changed:showing")

    def attendi_annuncio(self, schema, secondi):
        """The first announcement matching schema, made since ascolta(); events are
        delivered while this waits in GLib's main loop."""
        ciclo = GLib.MainLoop()
        trovato = []

        def guarda():
            for a in self.annunci:
                if schema.search(a):
                    trovato.append(a)
                    ciclo.quit()
                    return False
            return True
        GLib.timeout_add(100, guarda)
        GLib.timeout_add(int(secondi * self.lentezza * 1000), ciclo.quit)
        ciclo.run()
        return trovato[0] if trovato else None

    # ---- dumps ----

    def albero(self, nodo, rientro=0, righe=None, profondita=12):
        righe = [] if righe is None else righe
        try:
            stato = nodo.getState()
            if not stato.contains(pyatspi.STATE_SHOWING):
                return righe  # what is not on the screen is not read either
            segni = [nome for nome, st in (("focused", pyatspi.STATE_FOCUSED),
                                           ("checked", pyatspi.STATE_CHECKED))
                     if stato.contains(st)]
            if not stato.contains(pyatspi.STATE_ENABLED):
                segni.append("unavailable")
            riga = "%s[%s] %r" % ("  " * rientro, nodo.getRoleName(), nodo.name or "")
            if nodo.description:
                riga += " (%s)" % nodo.description
            if segni:
                riga += " {%s}" % ", ".join(segni)
            azioni = self.azioni(nodo)
            if azioni:
                riga += " <%s>" % ", ".join(azioni)
            righe.append(riga)
        except Exception as e:
            righe.append("%s<unreadable: %s>" % ("  " * rientro, e))
            return righe
        if profondita > 0:
            for f in self.figli(nodo):
                self.albero(f, rientro + 1, righe, profondita - 1)
        return righe


ANGOLO = {"Termina partita", "Informazioni", "Impostazioni (Ctrl+,)",
          "Registro della partita (L)"}


def carte_in_mano(s, tavolo):
    """The names of the human's cards, once all five are face up."""
    mano = s.trova("list", "La tua mano", tavolo)
    if not mano:
        return None
    nomi = [c.name for c in s.figli(mano) if s.visibile(c)]
    return nomi if len(nomi) == 5 and all(CARTA.search(n) for n in nomi) else None


def righe_di_comando(s, tavolo):
    """The command lines of the human's bar that show, as the table's own buttons."""
    righe = []
    for n in s.figli(tavolo):
        try:
            if n.getRoleName() == "push button" and n.name not in ANGOLO and s.visibile(n):
                righe.append(n)
        except Exception:
            continue
    return righe


def turno_umano(s, tavolo):
    righe = righe_di_comando(s, tavolo)
    return righe[0] if righe else None


def rispondi_pannello(s, tavolo):
    """Answers the message panel if it is open: "No" to a question, "Ok" (the amount as
    proposed) to anything else. True when it answered."""
    pannello = s.trova(None, "Messaggio", tavolo)
    if not pannello:
        return False
    for nome in ("No", "Ok"):
        pulsante = s.trova("push button", nome, pannello)
        if pulsante:
            s.fai(pulsante)
            return True
    return False


PREFERITE = ["Vedo le carte", "Passo", "Parola", "Servito", "Accetto"]


def gioca_un_passo(s, tavolo):
    """What a careful player does when asked: answers the panel, or on its turn takes the
    first of PREFERITE that is allowed (else the first allowed line). True when it acted."""
    if rispondi_pannello(s, tavolo):
        return True
    righe = [r for r in righe_di_comando(s, tavolo)
             if r.getState().contains(pyatspi.STATE_ENABLED)]
    if not righe:
        return False
    per_nome = {r.name: r for r in righe}
    scelta = next((per_nome[n] for n in PREFERITE if n in per_nome), righe[0])
    s.fai(scelta)
    return True


CARTA = re.compile(r"^(asso|sette|otto|nove|dieci|fante|donna|re) di (cuori|quadri|fiori|picche)")
# A player's action as the game announces it ("Ornella rilancia a 80 €").
AZIONE = re.compile(r" (passa|apre con|rilancia|accetta|rinuncia|mette il buio|mette il "
                    r"controbuio|dice parola|scommette|servito|cambia|vede le carte)")
