#!/usr/bin/env bash
# Load figures of quadrivo-server on loopback, after a Release build in build/:
#   bash bench/carico-server.sh [DATABASE]   (default: a fresh SQLite file)
# Submissions under new names from our own client (carico_server, 64 connections), the rows
# counted afterwards; then lists of the ten best from wrk (64 connections) and from our client.
set -euo pipefail
cd "$(dirname "$0")/.."
secondi=${SECONDI:-5}
cartella=$(mktemp -d)
database=${1:-$cartella/carico.sqlite}

build/server/quadrivo-server --port 0 --database "$database" >"$cartella/porta" \
    2>"$cartella/registro" &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null; rm -rf "$cartella"' EXIT
for _ in $(seq 50); do
    grep -q '^listening on' "$cartella/porta" && break
    sleep 0.1
done
porta=$(sed -n 's/^listening on .*:\([0-9]*\)$/\1/p' "$cartella/porta")
echo "server on port $porta, database $database"

build/bench/carico_server --port "$porta" --mode submit --connections 64 \
    --seconds "$secondi" --database "$database"
wrk -t1 -c64 -d"${secondi}s" "http://127.0.0.1:$porta/scores/BestScores3.php?game_name=Carico"
build/bench/carico_server --port "$porta" --mode list --connections 64 --seconds "$secondi"
echo "log lines written by the server: $(wc -l <"$cartella/registro")"
