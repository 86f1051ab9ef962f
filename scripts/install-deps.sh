#!/bin/sh
# Installs the Debian packages that building, running and testing Ledgerix need.
# Only missing packages are installed; a machine that has them all is left alone.
set -eu

PACKAGES="
cmake
ninja-build
g++
make
pkgconf
libgtest-dev
qt6-base-dev
qt6-charts-dev
libqt6opengl6-dev
qt6-translations-l10n
libgl-dev
xvfb
xauth
x11-utils
imagemagick
fonts-dejavu-core
fonts-liberation
fonts-comic-neue
fonts-comfortaa
clang
clang-format
libclang-rt-14-dev
util-linux
python3
libxtst6
"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

[ -z "$missing" ] && exit 0

echo "Installing:$missing"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
