#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. When nothing answers yet on the
# default score and news address (127.0.0.1:8740), a local quadrivo-server is started there
# in the background first, on loopback only, keeping its SQLite database in the user's data
# folder; it goes on running for the next games. A player whose settings point at another
# server is not affected: the game asks that one.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/installa-pacchetti.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --target quadrivo quadrivo-server

indirizzo=127.0.0.1
porta=8740

risponde() {
    (exec 3<>"/dev/tcp/$indirizzo/$porta") 2>/dev/null
}

if ! risponde; then
    dati="${XDG_DATA_HOME:-$HOME/.local/share}/quadrivo-server"
    mkdir -p "$dati"
    registro="$dati/server.log"
    echo "Starting quadrivo-server on $indirizzo:$porta (database $dati/scores.sqlite, log $registro)"
    # The first start makes the database; later ones must find it there (the server never
    # makes a new one over a path that went wrong).
    crea=()
    [ -e "$dati/scores.sqlite" ] || crea=(--create)
    setsid nohup ./build/server/quadrivo-server --listen "$indirizzo" --port "$porta" \
        --database "$dati/scores.sqlite" "${crea[@]}" </dev/null >>"$registro" 2>&1 &
    # The start-up news check comes two seconds after the game opens: wait for the port.
    for _ in $(seq 50); do
        risponde && break
        sleep 0.1
    done
    risponde || echo "quadrivo-server did not start; see $registro" >&2
fi

exec ./build/quadrivo
