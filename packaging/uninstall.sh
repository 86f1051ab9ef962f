#!/bin/sh
# uninstall.sh BUILD: removes every file that install.sh recorded, and the folders named after
# the program once they are empty; shared folders such as bin/ stay.
set -eu
build=$1
record=${LEDGERIX_INSTALL_RECORD:-$build/installed-files.txt}

if [ ! -f "$record" ]; then
    echo "uninstall.sh: nothing recorded in $record; nothing to remove"
    exit 0
fi

prefixes=$(mktemp)
trap 'rm -f "$prefixes"' EXIT
while IFS= read -r file; do
    [ -n "$file" ] || continue
    if [ -e "$file" ] || [ -L "$file" ]; then
        rm -f -- "$file"
        echo "Removed $file"
    fi
    folder=$(dirname -- "$file")
    if [ "$(basename -- "$folder")" = ledgerix ]; then
        rmdir -- "$folder" 2>/dev/null || true
    fi
    # Every install has a desktop entry; the folders above it are the install's prefix.
    case "$file" in
        */share/applications/ledgerix.desktop) echo "${file%/share/applications/ledgerix.desktop}" >>"$prefixes" ;;
    esac
done <"$record"
rm -f -- "$record"

if [ -z "${DESTDIR:-}" ]; then
    while IFS= read -r prefix; do
        sh "$(dirname "$0")/refresh-desktop-caches.sh" "$prefix"
    done <"$prefixes"
fi
