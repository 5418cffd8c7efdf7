#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: in a normal build and in
# an AddressSanitizer + UndefinedBehaviorSanitizer build. Fails on the first failure.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/installa-pacchetti.sh
export QT_QPA_PLATFORM=offscreen
lavori=$(nproc)

# The score server's tests also run against PostgreSQL: a throw-away cluster in a temporary
# folder, listening on 127.0.0.1 only, reached through QUADRIVO_TEST_POSTGRESQL, and stopped
# and removed when this script exits, even on failure. Trust authentication is enough: the
# cluster is reachable from this machine alone and lives for one run. As root it runs as the
# postgres user (PostgreSQL refuses root).
avvia_postgresql_di_prova() {
    local bin
    bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
    if [ -z "$bin" ]; then
        echo "PostgreSQL is not installed (package postgresql)" >&2
        return 1
    fi
    PG_CARTELLA=$(mktemp -d /tmp/quadrivo-pg.XXXXXX)
    PG_BIN=$bin
    PG_COME=()
    if [ "$(id -u)" = 0 ]; then
        chown postgres: "$PG_CARTELLA"
        PG_COME=(runuser -u postgres --)
    fi
    trap ferma_postgresql_di_prova EXIT
    trap 'exit 143' INT TERM

    "${PG_COME[@]}" "$PG_BIN/initdb" -D "$PG_CARTELLA/dati" -U postgres --auth=trust \
        -E UTF8 --no-locale >"$PG_CARTELLA/initdb.log" 2>&1 ||
        { cat "$PG_CARTELLA/initdb.log" >&2; return 1; }

    # The first free port from 55432 up.
    local porta=55432
    while (: </dev/tcp/127.0.0.1/$porta) 2>/dev/null; do
        porta=$((porta + 1))
    done
    "${PG_COME[@]}" "$PG_BIN/pg_ctl" -D "$PG_CARTELLA/dati" -l "$PG_CARTELLA/server.log" -w \
        -o "-c listen_addresses=127.0.0.1 -p $porta -k $PG_CARTELLA -c fsync=off" start \
        >/dev/null || { cat "$PG_CARTELLA/server.log" >&2; return 1; }
    export QUADRIVO_TEST_POSTGRESQL="postgresql://postgres@127.0.0.1:$porta"
    echo "PostgreSQL for the tests: $QUADRIVO_TEST_POSTGRESQL"
}

ferma_postgresql_di_prova() {
    if [ -n "${PG_CARTELLA:-}" ] && [ -d "$PG_CARTELLA/dati" ]; then
        "${PG_COME[@]}" "$PG_BIN/pg_ctl" -D "$PG_CARTELLA/dati" -m immediate -w stop \
            >/dev/null 2>&1 || true
    fi
    [ -n "${PG_CARTELLA:-}" ] && rm -rf "$PG_CARTELLA"
    PG_CARTELLA=
}

avvia_postgresql_di_prova

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$lavori"
ctest --test-dir build --output-on-failure -j "$lavori"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUADRIVO_SANITIZE=ON
cmake --build build-asan -j "$lavori"
ctest --test-dir build-asan --output-on-failure -j "$lavori"
