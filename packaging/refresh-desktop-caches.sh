#!/bin/sh
# refresh-desktop-caches.sh PREFIX: rebuilds the MIME database and the desktop entries' MIME
# cache under PREFIX/share, so that a statistics file opens in the editor at once. Tools that
# are missing are skipped; the Debian package leaves this to dpkg's triggers.
set -eu
share=$1/share
if [ -d "$share/mime/packages" ] && command -v update-mime-database >/dev/null 2>&1; then
    update-mime-database "$share/mime"
fi
if [ -d "$share/applications" ] && command -v update-desktop-database >/dev/null 2>&1; then
    update-desktop-database -q "$share/applications"
fi
