#!/bin/sh
# Installed into a private data folder, the MIME package makes statistics files known by their
# signature at the start of the file alone: not by the name, and not by "LVF" anywhere else.
. "$(dirname "$0")/lib.sh"
need_tools update-mime-database xdg-mime gio

# Only the private folder and the system's own database count; xdg-mime asks GIO as on GNOME.
export HOME="$WORK/home" XDG_DATA_HOME="$WORK/data" XDG_DATA_DIRS=/usr/share
export XDG_CONFIG_HOME="$WORK/config" XDG_CURRENT_DESKTOP=GNOME GIO_USE_VFS=local
mkdir -p "$HOME" "$XDG_DATA_HOME/mime/packages"

cp "$SOURCE_DIR/examples/month.data" "$WORK/month.data"
cp "$SOURCE_DIR/examples/month.data" "$WORK/no-extension"
printf 'Notes about connections\n' >"$WORK/notes.data"
printf ' LVF shifted by one byte\n' >"$WORK/shifted"

type_of() {
    xdg-mime query filetype "$WORK/$1"
}

ours=application/x-kronlog-statistics
# Without the package the system does not know the type, so what follows is the package's doing.
[ "$(type_of month.data)" != "$ours" ] || fail "the type is known before the package is installed"

cp "$SOURCE_DIR/resources/ledgerix-mime.xml" "$XDG_DATA_HOME/mime/packages/ledgerix.xml"
update-mime-database "$XDG_DATA_HOME/mime"

for file in month.data no-extension; do
    expect_equal "type of $file" "$(type_of "$file")" "$ours"
done
for file in notes.data shifted; do
    expect_equal "type of $file" "$(type_of "$file")" "text/plain"
done
echo "statistics files are $ours; text files stay text/plain"
