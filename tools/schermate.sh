#!/usr/bin/env bash
# The README's and the software centres' pictures, from the real program on an Xvfb display
# of its own, in Italian and again in English (the game follows the locale it is started in):
#   docs/banca.png, docs/banca-en.png - build/quadrivo's bank window listing three accounts
#                     made with the game's own account code (build/tools/crea_conto) in a
#                     temporary folder;
#   docs/impostazioni.png, docs/impostazioni-en.png - the settings window opened over that
#                     bank with its gear;
#   docs/statistiche.png, docs/storico.png (and -en) - ROSSI's statistics (the round button
#                     with the bars) and its history (Alt+S there), over a history of 40
#                     matches recorded by the simulator (build/tools/simula_partite --storico);
#   docs/tavolo.png, docs/tavolo-en.png - the real table window mid-hand
#                     (build/tools/misura_gioco), taken when the cards are dealt and the
#                     human's command bar waits;
#   docs/registro.png, docs/registro-en.png - the same table a moment later with the hand log
#                     opened (L);
#   docs/messaggio.png, docs/messaggio-en.png - the same table when its first message panel
#                     asks the human something (the ante or the opening, with name and amount).
# Usage: tools/schermate.sh [SCALA] (default 1; with 2 the windows are drawn as on a screen of
# double density and the files are docs/banca@2x.png, docs/banca-en@2x.png, ...).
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
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_SCALE_FACTOR=$scala
mkdir -p docs

# A display of its own for each language: nothing the first left on the screen shows through
# the windows of the second.
schermo() {
    local n
    for n in $(seq 90 120); do [ -e /tmp/.X11-unix/X$n ] || break; done
    Xvfb ":$n" -screen 0 2560x1600x24 -nolisten tcp >/dev/null 2>&1 &
    schermo_pid=$!
    pids+=("$schermo_pid")
    export DISPLAY=:$n
    for _ in $(seq 100); do [ -e /tmp/.X11-unix/X$n ] && break; sleep 0.05; done
}

# The window of a process, with that title when one is given, once it is mapped.
finestra() { timeout 30 xdotool search --sync --all --onlyvisible --pid "$1" --name "^${2:-.*}\$" | head -1; }

# ROSSI is the simulator's account holder (Mario Rossi since 01/02/2020): the history it
# records is this account's.
build/tools/crea_conto ROSSI Rossi Mario 12500 12345 01/02/2020
mkdir -p "$XDG_DATA_HOME/Quadrivo"
build/tools/simula_partite --seed 7 --partite 40 --conto ROSSI \
    --storico "$XDG_DATA_HOME/Quadrivo/STORICO.sqlite" >/dev/null
build/tools/crea_conto BIANCHI Bianchi Anna 3400
build/tools/crea_conto VERDI Verdi Giuseppe 870

# One language: LC_ALL as Qt reads it from the environment (the system need not have the
# locale installed), the settings' "Lingua" left to follow it; "-en" or "" after each name.
schermate() {
    local lingua=(env LC_ALL="$1") coda="$2$suffisso"
    # The windows at their own size: "Automatica" would enlarge them from the second start
    # on this large display.
    mkdir -p "$XDG_CONFIG_HOME/Quadrivo"
    printf '[PLAY]\nSIZE=100\n' >"$XDG_CONFIG_HOME/Quadrivo/QUADRIVO.INI"
    schermo
    "${lingua[@]}" build/quadrivo 2>/dev/null &
    local gioco=$!
    pids+=("$gioco")
    # The information window comes first, then the bank ("Quadrivo").
    local id
    id=$(finestra "$gioco" Quadrivo)
    sleep 2 # the first paint and the list filled, the information window gone
    import -window "$id" "docs/banca$coda.png"
    # The gear at the top right, clicked: a key sent here could be left repeating into the
    # next program's amount box.
    xdotool mousemove --window "$id" $((750 * scala)) $((31 * scala)) click 1
    id=$(finestra "$gioco" "$3")
    sleep 0.5
    import -window "$id" "docs/impostazioni$coda.png"
    xdotool key Escape
    # ROSSI, second in the list; its statistics (the round button with the bars), then its
    # history on the third match from the newest and that match's third hand.
    id=$(finestra "$gioco" Quadrivo)
    sleep 0.3
    xdotool mousemove --window "$id" $((60 * scala)) $((262 * scala)) click 1
    sleep 0.3
    xdotool mousemove --window "$id" $((726 * scala)) $((31 * scala)) click 1
    id=$(finestra "$gioco" "$4")
    sleep 0.5
    import -window "$id" "docs/statistiche$coda.png"
    xdotool key "alt+$6"
    id=$(finestra "$gioco" "$5")
    xdotool key Down Down Tab Down Down
    sleep 0.5
    import -window "$id" "docs/storico$coda.png"
    # Gone, windows and all, before the next program maps its own where these were.
    kill "$gioco"
    wait "$gioco" 2>/dev/null || true

    # The table: the robot human of misura_gioco stops at its first turn and leaves the bar
    # waiting for four seconds; the picture is taken in that pause. Its first message panel
    # then stays four seconds before it is answered.
    coproc tavolo { exec "${lingua[@]}" build/tools/misura_gioco --attese 1 --durata-attesa 4000 --distribuzioni 3 --seme 3 --pronto --attesa-pannello 4000 2>/dev/null; }
    pids+=("$tavolo_PID")
    local distribuite=0 tavolo_preso=0 pannello_preso=0 riga
    while read -r riga <&"${tavolo[0]}"; do
        case $riga in
        distribuzione*) distribuite=1 ;;
        pronto)
            if [ "$distribuite" = 1 ] && [ "$tavolo_preso" = 0 ]; then
                tavolo_preso=1
                id=$(finestra "$tavolo_PID")
                sleep 1
                import -window "$id" "docs/tavolo$coda.png"
                xdotool key --window "$id" l
                sleep 0.5
                import -window "$id" "docs/registro$coda.png"
                xdotool key --window "$id" l
                [ "$pannello_preso" = 1 ] && break
            fi
            ;;
        pannello*)
            id=$(finestra "$tavolo_PID")
            sleep 1
            import -window "$id" "docs/messaggio$coda.png"
            pannello_preso=1
            [ "$tavolo_preso" = 1 ] && break
            ;;
        esac
    done
    local tavolo_pid=$tavolo_PID
    kill "$tavolo_pid" 2>/dev/null || true
    wait "$tavolo_pid" 2>/dev/null || true
    kill "$schermo_pid"
    wait "$schermo_pid" 2>/dev/null || true
    echo "docs/banca$coda.png docs/impostazioni$coda.png docs/statistiche$coda.png" \
        "docs/storico$coda.png docs/tavolo$coda.png docs/registro$coda.png docs/messaggio$coda.png"
}

schermate it_IT.UTF-8 "" Impostazioni "Statistiche di ROSSI" "Storico delle partite di ROSSI" s
schermate en_US.UTF-8 -en Settings "Statistics of ROSSI" "Match history of ROSSI" h
