#!/usr/bin/env bash
# Load figures of quadrivo-server on loopback, side by side in one run, after a Release build
# in build/ (targets quadrivo-server and carico_server):
#   bash bench/carico-server.sh [postgresql://user@127.0.0.1:port]
# The ceiling is the bare HTTP layer answering a fixed string (carico_server --bare-server);
# then lists (wrk -t1 -c64 --latency) and submissions under new names (carico_server, 64
# connections, the rows counted afterwards: none lost) on a fresh SQLite file and, when a
# PostgreSQL cluster is given, on a fresh database there; then 8 connections submitting while
# 56 ask for lists. Each list figure is also a ratio of the ceiling. The per-address limits
# are off: every client here is 127.0.0.1. SERVER=path measures another build of the server
# (an older one, say) against the same ceiling.
set -euo pipefail
cd "$(dirname "$0")/.."
secondi=${SECONDI:-10}
server=$(realpath "${SERVER:-build/server/quadrivo-server}")
cluster=${1:-}
cartella=$(mktemp -d)
processi=()
fine() {
    # Servers started inside $(...) are known only by the files they left their ids in.
    for p in "${processi[@]}" $(cat "$cartella"/pid-* 2>/dev/null); do
        kill "$p" 2>/dev/null || true
        wait "$p" 2>/dev/null || true
    done
    rm -rf "$cartella"
}
trap fine EXIT

porta_libera() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }

# wrk's requests/s, p50 and p99 (ms) of one run.
lista_wrk() {
    local porta=$1 connessioni=$2
    wrk -t1 -c"$connessioni" -d"${secondi}s" --latency \
        "http://127.0.0.1:$porta/scores/BestScores3.php?game_name=Carico" >"$cartella/wrk"
    awk '/Requests\/sec/ {r=$2} /^ +50%/ {p50=$2} /^ +99%/ {p99=$2}
         /Non-2xx/ {e=$NF} END {printf "%s %s %s %s\n", r, p50, p99, e+0}' "$cartella/wrk"
}

avvia_server() {
    local database=$1 porta
    porta=$(porta_libera)
    "$server" --port "$porta" --database "$database" --create \
        --max-connections-per-address 0 --submissions-per-minute 0 --new-names-per-day 0 \
        --games Quadrivo,Carico >/dev/null 2>"$cartella/registro-$porta" &
    echo $! >"$cartella/pid-$porta"
    for _ in $(seq 50); do
        (: </dev/tcp/127.0.0.1/"$porta") 2>/dev/null && break
        sleep 0.1
    done
    echo "$porta"
}

riga() { printf '| %-38s | %9s | %6s | %8s | %8s | %s |\n' "$@"; }

porta_nuda=$(porta_libera)
build/bench/carico_server --bare-server "$porta_nuda" &
processi+=($!)
sleep 0.5
read -r tetto p50 p99 errori < <(lista_wrk "$porta_nuda" 64)
echo "machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg); $secondi s per run"
riga "Run" "Requests/s" "Ratio" "p50" "p99" "Failed / lost"
riga "---" "---" "---" "---" "---" "---"
riga "bare HTTP layer, fixed answer (wrk)" "$tetto" "1.00" "$p50" "$p99" "$errori"

misura() {
    local nome=$1 database=$2 porta
    porta=$(avvia_server "$database")
    # Ten names on the board, so a list is a real list.
    build/bench/carico_server --port "$porta" --mode submit --connections 10 --seconds 1 \
        >/dev/null || true
    read -r r p50 p99 errori < <(lista_wrk "$porta" 64)
    riga "$nome: lists (wrk -c64)" "$r" "$(echo "$r / $tetto" | bc -l | cut -c1-4)" "$p50" "$p99" "$errori"
    build/bench/carico_server --port "$porta" --mode submit --connections 64 \
        --seconds "$secondi" --database "$database" >"$cartella/invii" || true
    riga "$nome: submissions (carico_server -c64)" \
        "$(sed -n 's/.* \([0-9]*\) requests\/s.*/\1/p' "$cartella/invii")" "" \
        "$(sed -n 's/.*p50 \([0-9.]*\) ms.*/\1ms/p' "$cartella/invii")" \
        "$(sed -n 's/.*p99 \([0-9.]*\) ms.*/\1ms/p' "$cartella/invii")" \
        "$(sed -n 's/.*, \([0-9]*\) failed.*/\1 failed/p' "$cartella/invii"), $(sed -n 's/^rows in the database: .*(\(.*\))/\1/p' "$cartella/invii")"
    read -r sole _ _ _ < <(lista_wrk "$porta" 56)
    build/bench/carico_server --port "$porta" --mode submit --connections 8 \
        --seconds "$secondi" >"$cartella/misti" &
    local invii=$!
    read -r r p50 p99 errori < <(lista_wrk "$porta" 56)
    wait $invii || true
    riga "$nome: lists -c56 while 8 submit" "$r" "$(echo "$r / $sole" | bc -l | cut -c1-4) of alone" "$p50" "$p99" "$errori"
    riga "$nome: the 8 submitting meanwhile" \
        "$(sed -n 's/.* \([0-9]*\) requests\/s.*/\1/p' "$cartella/misti")" "" \
        "$(sed -n 's/.*p50 \([0-9.]*\) ms.*/\1ms/p' "$cartella/misti")" \
        "$(sed -n 's/.*p99 \([0-9.]*\) ms.*/\1ms/p' "$cartella/misti")" ""
}

misura SQLite "$cartella/carico.sqlite"
if [ -n "$cluster" ]; then
    nome=carico_$$
    psql -q -h 127.0.0.1 -p "$(echo "$cluster" | sed 's/.*:\([0-9]*\)$/\1/')" \
        -U "$(echo "$cluster" | sed 's|postgresql://\([^@]*\)@.*|\1|')" -d postgres \
        -c "CREATE DATABASE $nome" >/dev/null
    misura PostgreSQL "$cluster/$nome"
fi
