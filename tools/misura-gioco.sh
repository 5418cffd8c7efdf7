#!/usr/bin/env bash
# The game's figures on a real X display (Xvfb started here when DISPLAY is not set), from a
# Release build in build/ (build/quadrivo, build/tools/misura_avvio, build/tools/misura_gioco):
#   - launch of build/quadrivo to its first window mapped, and to the bank painted
#     (tools/misura-avvio.sh), median of the runs;
#   - processor time while the human's command bar waits untouched for 10 s, in % of one
#     core (getrusage of the process that runs the real table window);
#   - resident memory (VmRSS) once a whole match is over;
#   - the wall time of each deal against the waits the rules ask (150 ms per card), at the
#     game's own pace (wait factor 1).
# The settings and accounts are those of a fresh user (empty temporary folders).
# With SUONO=1 the table's sounds play too, through the default sound device (for a machine
# without one, a PulseAudio null sink: PULSE_SERVER=unix:/path/to/pulse/native).
# Usage: tools/misura-gioco.sh [launch runs, default 11] [matches, default 3]
set -euo pipefail
cd "$(dirname "$0")/.."
avvii=${1:-11}
partite=${2:-3}
for f in build/quadrivo build/tools/misura_avvio build/tools/misura_gioco; do
    [ -x "$f" ] || { echo "manca $f: cmake --build build" >&2; exit 1; }
done

temp=$(mktemp -d)
xvfb=""
fine() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$temp"
}
trap fine EXIT
export XDG_CONFIG_HOME=$temp/config XDG_DATA_HOME=$temp/data XDG_RUNTIME_DIR=$temp/run
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
if [ -z "${DISPLAY:-}" ]; then
    for n in $(seq 90 120); do [ -e /tmp/.X11-unix/X$n ] || break; done
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    export DISPLAY=:$n
    for _ in $(seq 100); do [ -e /tmp/.X11-unix/X$n ] && break; sleep 0.05; done
fi

mediana() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

echo "== avvio ($avvii giri)"
bash tools/misura-avvio.sh "$avvii"

echo "== partite ($partite, attese del gioco a piena durata)"
distribuzioni=()
scarti=()
cpu=()
rss=()
for ((i = 1; i <= partite; i++)); do
    uscita=$(build/tools/misura_gioco --seme "$i" --attese 3 --distribuzioni 5 ${SUONO:+--suono} 2>/dev/null)
    while read -r cosa a b; do
        case $cosa in
        distribuzione)
            [ "$b" = 20 ] || continue # a seat out of the match is dealt no cards
            distribuzioni+=("$a")
            # deviation from 150 ms per card dealt, in per cent
            scarti+=("$(awk -v t="$a" -v c="$b" 'BEGIN {printf "%.2f", (t - c * 150) * 100 / (c * 150)}')")
            ;;
        attesa) cpu+=("$(awk -v c="$a" -v m="$b" 'BEGIN {printf "%.3f", c * 100 / m}')") ;;
        rss) rss+=("$a") ;;
        esac
    done <<<"$uscita"
done
echo "distribuzione di 20 carte (ms): ${distribuzioni[*]}  mediana $(printf '%s\n' "${distribuzioni[@]}" | mediana)"
echo "scarto dalle attese (%): ${scarti[*]}  mediana $(printf '%s\n' "${scarti[@]}" | mediana)"
echo "processore nell'attesa di 10 s (% di un core): ${cpu[*]}  mediana $(printf '%s\n' "${cpu[@]}" | mediana)"
echo "memoria residente a fine partita (KiB): ${rss[*]}  mediana $(printf '%s\n' "${rss[@]}" | mediana)"
