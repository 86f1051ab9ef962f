#!/bin/sh
# install.sh BUILD PREFIX: a stripped install of the build tree into PREFIX (under $DESTDIR
# when set), recorded for uninstall.sh.
#
# CMake's install_manifest.txt in the build tree is rewritten by every install, CPack's own
# included, so what this install put in place is kept in a record of its own
# ($LEDGERIX_INSTALL_RECORD, by default installed-files.txt in the build tree). Several
# installs add to it.
set -eu
build=$1
prefix=$2
record=${LEDGERIX_INSTALL_RECORD:-$build/installed-files.txt}

cmake --install "$build" --prefix "$prefix" --strip
# The manifest names the files without $DESTDIR and has no line break after its last name.
touch "$record"
{ cat "$record"; awk -v destdir="${DESTDIR:-}" 'NF { print destdir $0 }' "$build/install_manifest.txt"; } \
    | sed '/^$/d' | sort -u >"$record.new"
mv -f "$record.new" "$record"

# A staged install is someone else's to register; a real one is found by the desktop at once.
if [ -z "${DESTDIR:-}" ]; then
    sh "$(dirname "$0")/refresh-desktop-caches.sh" "$prefix"
fi
