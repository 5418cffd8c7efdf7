#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, when missing.
set -euo pipefail

pacchetti=(
    cmake ninja-build g++ clang
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins
    libbenchmark-dev
    fonts-liberation qt6-translations-l10n
    qt6-multimedia-dev
    qt6-httpserver-dev qt6-websockets-dev libqt6sql6-sqlite libqt6sql6-psql
    postgresql wrk
    appstream desktop-file-utils
    qt6-l10n-tools qt6-tools-dev
    xvfb dbus at-spi2-core python3-pyatspi
    openbox
)

mancanti=()
for p in "${pacchetti[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        mancanti+=("$p")
    fi
done

if [ ${#mancanti[@]} -gt 0 ]; then
    echo "Installing: ${mancanti[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    apt-get install -y --no-install-recommends "${mancanti[@]}"
fi
