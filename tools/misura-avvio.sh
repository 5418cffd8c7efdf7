#!/usr/bin/env bash
# The start-up time of the game under X (a real display or Xvfb: DISPLAY must be set),
# over several runs, with the median:
#   - "dipinta": from launch to the bank window painted, by build/tools/misura_avvio, which
#     starts as the game does and prints the clock at the bank's first paint;
#     It also gives the processor time used until then, which other programs do not change;
#   - "mappata": from launch of the game itself (build/quadrivo) to its window mapped on the
#     screen, seen by xev on the root window.
# Usage: tools/misura-avvio.sh [runs] (default 11). The accounts listed are those of the
# user's data folder; set XDG_DATA_HOME to measure another folder.
set -euo pipefail
cd "$(dirname "$0")/.."
giri=${1:-11}
ms() { date +%s%3N; }
mediana() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

dipinte=()
processore=()
for ((i = 0; i < giri; i++)); do
    inizio=$(ms)
    read -r _ fine _ cpu < <(build/tools/misura_avvio 2>/dev/null | grep '^dipinta')
    dipinte+=($((fine - inizio)))
    processore+=("$cpu")
done

mappate=()
for ((i = 0; i < giri; i++)); do
    registro=$(mktemp)
    stdbuf -oL xev -root -event substructure >"$registro" 2>/dev/null &
    xev=$!
    sleep 0.3
    inizio=$(ms)
    build/quadrivo 2>/dev/null &
    gioco=$!
    fine=""
    while [ -z "$fine" ]; do
        if grep -q '^MapNotify' "$registro"; then fine=$(ms); else sleep 0.001; fi
    done
    mappate+=($((fine - inizio)))
    kill "$gioco" "$xev"
    wait "$gioco" "$xev" 2>/dev/null || true
    rm -f "$registro"
done

echo "dipinta (ms): ${dipinte[*]}  mediana $(printf '%s\n' "${dipinte[@]}" | mediana)"
echo "processore fino alla pittura (ms): ${processore[*]}  mediana $(printf '%s\n' "${processore[@]}" | mediana)"
echo "mappata (ms): ${mappate[*]}  mediana $(printf '%s\n' "${mappate[@]}" | mediana)"
