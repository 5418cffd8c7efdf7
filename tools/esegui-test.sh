#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: in a normal build and in
# an AddressSanitizer + UndefinedBehaviorSanitizer build. Fails on the first failure.
# The score server's tests also run against a throw-away PostgreSQL cluster started here on
# a loopback port and stopped on the way out, whatever happens.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/installa-pacchetti.sh
export QT_QPA_PLATFORM=offscreen
lavori=$(nproc)

source tools/postgresql-di-prova.sh
avvia_postgresql_di_prova

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$lavori"
ctest --test-dir build --output-on-failure -j "$lavori"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUADRIVO_SANITIZE=ON
cmake --build build-asan -j "$lavori"
ctest --test-dir build-asan --output-on-failure -j "$lavori"
