#!/bin/sh
# uninstall.sh BUILD: removes every file that install.sh recorded, rebuilds the desktop's caches
# without them, and removes what the install made beside: the caches where nothing else is left
# to describe, and the folders it made once they are empty. Folders that were there before,
# such as bin/, stay.
set -eu
build=$1
record=${LEDGERIX_INSTALL_RECORD:-$build/installed-files.txt}

if [ ! -f "$record" ]; then
    echo "uninstall.sh: nothing recorded in $record; nothing to remove"
    exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
: >"$work/prefixes"
: >"$work/caches"
: >"$work/folders"
while IFS= read -r line; do
    case "$line" in
        "made-folder "*) echo "${line#made-folder }" >>"$work/folders" ;;
        "made-cache "*) echo "${line#made-cache }" >>"$work/caches" ;;
        /*)
            if [ -e "$line" ] || [ -L "$line" ]; then
                rm -f -- "$line"
                echo "Removed $line"
            fi
            # Every install has a desktop entry; the folders above it are the install's prefix.
            case "$line" in
                */share/applications/ledgerix.desktop)
                    echo "${line%/share/applications/ledgerix.desktop}" >>"$work/prefixes" ;;
            esac
            ;;
    esac
done <"$record"

if [ -z "${DESTDIR:-}" ]; then
    sort -u "$work/prefixes" | while IFS= read -r prefix; do
        sh "$(dirname "$0")/refresh-desktop-caches.sh" "$prefix"
    done
fi

# A cache the install made goes once there is nothing left for it to describe.
described() {
    case "$1" in
        */share/mime/*)
            packages=${1%%/share/mime/*}/share/mime/packages
            [ -n "$(ls -A "$packages" 2>/dev/null)" ] ;;
        */share/applications/mimeinfo.cache)
            ls "${1%/mimeinfo.cache}"/*.desktop >/dev/null 2>&1 ;;
        *) return 0 ;;
    esac
}
# Deepest first, so that a folder is emptied before it is looked at.
sort -r "$work/caches" | while IFS= read -r made; do
    described "$made" && continue
    if [ -d "$made" ] && [ ! -L "$made" ]; then
        rmdir -- "$made" 2>/dev/null || true
    elif [ -e "$made" ] || [ -L "$made" ]; then
        rm -f -- "$made"
    fi
done
sort -r "$work/folders" | while IFS= read -r made; do
    rmdir -- "$made" 2>/dev/null || true
done
rm -f -- "$record"
