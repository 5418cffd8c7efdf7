#!/usr/bin/env bash
# Sourced by the test command: avvia_postgresql_di_prova starts a throw-away PostgreSQL
# cluster in a temporary folder, listening on 127.0.0.1 only, sets QUADRIVO_TEST_POSTGRESQL
# for the server's tests, and stops and removes it when the shell exits, even on failure.
# Trust authentication is enough here: the cluster is reachable from this machine alone and
# lives for one test run. As root the cluster runs as the postgres user (it refuses root).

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
