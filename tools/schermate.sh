#!/usr/bin/env bash
# The README's pictures, from the real program on an Xvfb display of its own:
#   docs/banca.png  - build/quadrivo's bank window listing three accounts made with the
#                     game's own account code (build/tools/crea_conto) in a temporary folder;
#   docs/impostazioni.png - the "Impostazioni" window opened over that bank with Ctrl+,;
#   docs/statistiche.png, docs/storico.png - ROSSI's statistics (Ctrl+H in that bank) and its
#                     history (Alt+S there), over a history of 40 matches recorded by the
#                     simulator (build/tools/simula_partite --storico);
#   docs/tavolo.png - the real table window mid-hand (build/tools/misura_gioco), taken when
#                     the cards are dealt and the human's command bar waits;
#   docs/registro.png - the same table a moment later with the hand log opened (L).
# Usage: [SCHERMO=N] tools/schermate.sh [SCALA] (default 1; with 2 the windows are drawn as on a screen of
# double density and the files are named with @2x, docs/banca@2x.png and so on).
set -euo pipefail
cd "$(dirname "$0")/.."
scala=${1:-1}
suffisso=""
[ "$scala" = 1 ] || suffisso="@${scala}x"
for f in build/quadrivo build/tools/crea_conto build/tools/misura_gioco build/tools/simula_partite; do
    [ -x "$f" ] || { echo "manca $f: cmake --build build" >&2; exit 1; }
done
for c in Xvfb xdotool import; do
    command -v "$c" >/dev/null || { echo "manca $c (apt-get install xvfb xdotool imagemagick)" >&2; exit 1; }
done

temp=$(mktemp -d)
pids=()
fine() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$temp"
}
trap fine EXIT
export XDG_CONFIG_HOME=$temp/config XDG_DATA_HOME=$temp/data XDG_RUNTIME_DIR=$temp/run
# Amounts as an Italian player sees them ("3.400"), whatever the locale of this shell (Qt
# reads it from the environment; the system need not have it installed).
italiano=(env LC_ALL=it_IT.UTF-8)
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# SCHERMO=N picks the display number; otherwise the first free one from :90.
n=${SCHERMO:-}
if [ -z "$n" ]; then
    for n in $(seq 90 120); do [ -e /tmp/.X11-unix/X$n ] || break; done
fi
Xvfb ":$n" -screen 0 2560x1600x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=:$n QT_SCALE_FACTOR=$scala
for _ in $(seq 100); do [ -e /tmp/.X11-unix/X$n ] && break; sleep 0.05; done
mkdir -p docs

# The window of a process, with that title when one is given, once it is mapped.
finestra() { xdotool search --sync --all --onlyvisible --pid "$1" --name "^${2:-.*}\$" | head -1; }

# ROSSI is the simulator's account holder (Mario Rossi since 01/02/2020): the history it
# records is this account's.
build/tools/crea_conto ROSSI Rossi Mario 12500 12345 01/02/2020
mkdir -p "$XDG_DATA_HOME/Quadrivo"
build/tools/simula_partite --seed 7 --partite 40 --conto ROSSI \
    --storico "$XDG_DATA_HOME/Quadrivo/STORICO.sqlite" >/dev/null
build/tools/crea_conto BIANCHI Bianchi Anna 3400
build/tools/crea_conto VERDI Verdi Giuseppe 870
"${italiano[@]}" build/quadrivo 2>/dev/null &
gioco=$!
pids+=("$gioco")
# The information window comes first, then the bank ("Quadrivo").
id=$(finestra "$gioco" Quadrivo)
sleep 1 # the first paint and the list filled
import -window "$id" "docs/banca$suffisso.png"
xdotool key --window "$id" ctrl+comma
id=$(finestra "$gioco" Impostazioni)
sleep 0.5
import -window "$id" "docs/impostazioni$suffisso.png"
# The keys from here on go to the focused window, as a player's would: the windows take the
# focus themselves when they open.
xdotool key Escape
# ROSSI, second in the list; its statistics (the round button with the bars), then its
# history on the third match from the newest and that match's third hand.
id=$(finestra "$gioco" Quadrivo)
sleep 0.3
xdotool mousemove --window "$id" $((60 * scala)) $((262 * scala)) click 1
sleep 0.3
xdotool mousemove --window "$id" $((726 * scala)) $((31 * scala)) click 1
id=$(finestra "$gioco" "Statistiche di ROSSI")
sleep 0.5
import -window "$id" "docs/statistiche$suffisso.png"
xdotool key alt+s
id=$(finestra "$gioco" "Storico delle partite di ROSSI")
xdotool key Down Down Tab Down Down
sleep 0.5
import -window "$id" "docs/storico$suffisso.png"
kill "$gioco"

# The table: the robot human of misura_gioco stops at its first turn and leaves the bar
# waiting for four seconds; the picture is taken in that pause.
coproc tavolo { exec "${italiano[@]}" build/tools/misura_gioco --attese 1 --durata-attesa 4000 --distribuzioni 0 --pronto 2>/dev/null; }
pids+=("$tavolo_PID")
distribuite=0
while read -r riga <&"${tavolo[0]}"; do
    case $riga in
    distribuzione*) distribuite=1 ;;
    pronto) [ "$distribuite" = 1 ] && break ;;
    esac
done
id=$(finestra "$tavolo_PID")
sleep 1
import -window "$id" "docs/tavolo$suffisso.png"
xdotool key --window "$id" l
sleep 0.5
import -window "$id" "docs/registro$suffisso.png"
echo "docs/banca$suffisso.png docs/impostazioni$suffisso.png docs/statistiche$suffisso.png" \
    "docs/storico$suffisso.png docs/tavolo$suffisso.png docs/registro$suffisso.png"
