#!/usr/bin/env bash
# Checks the Debian package on a machine that has nothing installed: builds the package,
# makes a minimal Debian 12 tree with debootstrap, installs the package there with apt-get
# and starts the installed game under Xvfb inside it. Run as root:
#     bash tools/prova-pacchetto.sh [TREE]        (default TREE: /var/tmp/quadrivo-debootstrap)
# It writes the screenshot of the game in the tree to build-pacchetto/prova-pacchetto.png.
set -euo pipefail
cd "$(dirname "$0")/.."

albero=${1:-/var/tmp/quadrivo-debootstrap}
bash tools/installa-pacchetti.sh
export DEBIAN_FRONTEND=noninteractive
for p in debootstrap dpkg-dev imagemagick; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
        apt-get install -y --no-install-recommends "$p"
done

cmake -S . -B build-pacchetto -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON
# Only what the package holds: the tests and tools are not needed here.
obiettivi=(quadrivo icone_quadrivo)
cmake --build build-pacchetto --target help | grep -q '^quadrivo-server:' && obiettivi+=(quadrivo-server)
cmake --build build-pacchetto --target "${obiettivi[@]}"
# The install step must not build everything first.
(cd build-pacchetto && rm -f quadrivo_*.deb && cpack -G DEB)
pacchetto=$(ls build-pacchetto/quadrivo_*.deb)
echo "Package: $pacchetto"
dpkg-deb --info "$pacchetto" | grep -E 'Depends|Suggests|Installed-Size'

if [ ! -x "$albero/usr/bin/apt-get" ]; then
    debootstrap --variant=minbase bookworm "$albero" http://deb.debian.org/debian
fi
cp "$pacchetto" "$albero/tmp/"

monta() { mountpoint -q "$albero/$1" || mount --bind "/$1" "$albero/$1"; }
smonta() { for d in dev/pts dev sys proc; do umount "$albero/$d" 2>/dev/null || true; done; }
trap smonta EXIT
monta proc; monta sys; monta dev; monta dev/pts
cp /etc/resolv.conf "$albero/etc/resolv.conf"

chroot "$albero" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    DEBIAN_FRONTEND=noninteractive bash -euo pipefail -c "
    apt-get update -qq
    apt-get install -y -qq /tmp/$(basename "$pacchetto") xvfb x11-utils x11-apps >/dev/null
    echo 'Installed:'; dpkg -L quadrivo | grep -E 'bin/|applications|metainfo|systemd|256x256'
    fc-match 'Liberation Sans'
    rm -rf /tmp/casa && mkdir -p /tmp/casa
    rm -f /tmp/.X77-lock
    Xvfb :77 -screen 0 1280x900x24 -nolisten tcp & xvfb=\$!
    gioco=
    trap 'kill \$gioco \$xvfb 2>/dev/null || true' EXIT
    sleep 1
    HOME=/tmp/casa DISPLAY=:77 quadrivo > /tmp/quadrivo.log 2>&1 & gioco=\$!
    sleep 6
    finestre=\$(DISPLAY=:77 xwininfo -root -tree | grep -c '\"Quadrivo' || true)
    DISPLAY=:77 xwd -root -silent > /tmp/prova.xwd
    cat /tmp/quadrivo.log
    if grep -qi 'could not\|cannot\|failed' /tmp/quadrivo.log; then exit 1; fi
    [ \"\$finestre\" -ge 1 ] || { echo 'no Quadrivo window'; exit 1; }
    echo \"Quadrivo windows mapped: \$finestre\"
"
convert "xwd:$albero/tmp/prova.xwd" build-pacchetto/prova-pacchetto.png
echo "Screenshot: build-pacchetto/prova-pacchetto.png"
