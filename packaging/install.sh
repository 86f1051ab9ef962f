#!/bin/sh
# install.sh BUILD PREFIX: a stripped install of the build tree into PREFIX (under $DESTDIR
# when set), recorded for uninstall.sh.
#
# CMake's install_manifest.txt in the build tree is rewritten by every install, CPack's own
# included, so what this install put in place is kept in a record of its own
# ($LEDGERIX_INSTALL_RECORD, by default installed-files.txt in the build tree). Several
# installs add to it. Its lines are the files installed (absolute paths), "made-folder PATH"
# for a folder the install made, and "made-cache PATH" for what rebuilding the desktop's
# caches under the prefix made: uninstall.sh takes all of these away again.
set -eu
build=$1
prefix=$2
record=${LEDGERIX_INSTALL_RECORD:-$build/installed-files.txt}
root=${DESTDIR:-}$prefix
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The folders the files will go into, learnt from an install into a private stage, and which
# of them are not there yet.
DESTDIR=$work/stage${DESTDIR:-} cmake --install "$build" --prefix "$prefix" >/dev/null
(cd "$work/stage${DESTDIR:-}$prefix" && find . -mindepth 1 -type d) | sed 's|^\./||' | sort \
    | while IFS= read -r folder; do
        [ -d "$root/$folder" ] || echo "made-folder $root/$folder"
    done >"$work/record"

# What the caches consist of now, to tell what rebuilding them adds.
caches() {
    find "$root/share/mime" -mindepth 1 -path "$root/share/mime/packages" -prune -o -print \
        2>/dev/null || true
    [ ! -e "$root/share/applications/mimeinfo.cache" ] || echo "$root/share/applications/mimeinfo.cache"
}
caches | sort >"$work/caches-before"

cmake --install "$build" --prefix "$prefix" --strip
# The manifest names the files without $DESTDIR and has no line break after its last name.
awk -v destdir="${DESTDIR:-}" 'NF { print destdir $0 }' "$build/install_manifest.txt" >>"$work/record"

# A staged install is someone else's to register; a real one is found by the desktop at once.
if [ -z "${DESTDIR:-}" ]; then
    sh "$(dirname "$0")/refresh-desktop-caches.sh" "$prefix"
    caches | sort | comm -13 "$work/caches-before" - | sed 's/^/made-cache /' >>"$work/record"
fi

touch "$record"
cat "$record" "$work/record" | sed '/^$/d' | sort -u >"$record.new"
mv -f "$record.new" "$record"
