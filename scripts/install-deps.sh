#!/bin/sh
# Installs the Debian packages that a task needs, and nothing else:
#   install-deps.sh build     building and running the programs (the default)
#   install-deps.sh test      the whole test suite, including the desktop-file and package checks
#   install-deps.sh package   building the Debian packages
#   install-deps.sh fuzz      the libFuzzer build (clang and its runtime)
#   install-deps.sh sanitize  the suite under AddressSanitizer and UBSan (GCC's runtimes)
#   install-deps.sh bench     make bench (sqlite3, the tool ledgerix-cli is measured against)
# Several sections may be named at once. Only missing packages are installed; a machine that
# has them all is left alone.
set -eu

BUILD="
cmake
ninja-build
g++
make
pkgconf
qt6-base-dev
qt6-qpa-plugins
qt6-charts-dev
libqt6opengl6-dev
qt6-translations-l10n
qt6-l10n-tools
libgl-dev
fonts-dejavu-core
fonts-liberation
fonts-comic-neue
fonts-comfortaa
"

# GoogleTest; the whole-process tests run under a private X server; permission tests use
# setpriv; the accessibility test reads the program over the AT-SPI bus of a private D-Bus
# session.
TEST="
libgtest-dev
xvfb
dbus-daemon
at-spi2-core
python3-pyatspi
xauth
x11-utils
imagemagick
clang-format
util-linux
python3
libxtst6
desktop-file-utils
appstream
shared-mime-info
xdg-utils
libglib2.0-bin
man-db
groff-base
lintian
"

# CPack needs dpkg-shlibdeps and file to find the libraries the programs link, objcopy to
# drop the compiler's notes from them.
PACKAGE="
dpkg-dev
file
binutils
"

FUZZ="
clang
libclang-rt-14-dev
"

# ledgerix-cli's exports and import are timed against sqlite3's on the same rows.
BENCH="
sqlite3
"

SANITIZE="
libasan8
libubsan1
"

[ $# -eq 0 ] && set -- build
wanted=""
for section in "$@"; do
    case "$section" in
        build) wanted="$wanted $BUILD" ;;
        test) wanted="$wanted $BUILD $TEST $PACKAGE" ;;
        package) wanted="$wanted $BUILD $PACKAGE" ;;
        fuzz) wanted="$wanted $BUILD $FUZZ" ;;
        sanitize) wanted="$wanted $BUILD $TEST $PACKAGE $SANITIZE" ;;
        bench) wanted="$wanted $BUILD $BENCH" ;;
        *) echo "install-deps.sh: unknown section '$section' (build, test, package, fuzz, sanitize, bench)" >&2; exit 2 ;;
    esac
done

missing=""
for p in $wanted; do
    case " $missing " in *" $p "*) continue ;; esac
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
