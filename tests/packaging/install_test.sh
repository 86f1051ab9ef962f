#!/bin/sh
# install_test.sh SOURCE BUILD: `make install`'s script puts the stripped programs straight into
# bin/ beside the desktop files and creates no Lock; `make uninstall`'s script then takes away
# everything the install made, the desktop's caches and the folders included, and leaves what
# others installed.
. "$(dirname "$0")/lib.sh"
build=$1
need_tools cmake file
export LEDGERIX_INSTALL_RECORD=$WORK/record
unset DESTDIR

# Into a prefix of its own, which is empty again afterwards.
prefix=$WORK/empty
mkdir "$prefix"
sh "$SOURCE_DIR/packaging/install.sh" "$build" "$prefix" >"$WORK/install.log"
for program in ledgerix ledgerix-cli; do
    path=$prefix/bin/$program
    [ -f "$path" ] && [ ! -L "$path" ] || fail "$path is not a plain file"
    expect_equal "mode of bin/$program" "$(stat -c %a "$path")" 755
    case "$(file -b "$path")" in
        *", stripped"*) ;;
        *) fail "bin/$program is not stripped" ;;
    esac
done
for file in share/man/man1/ledgerix.1.gz share/man/man1/ledgerix-cli.1.gz \
    share/applications/ledgerix.desktop share/mime/packages/ledgerix.xml \
    share/metainfo/example.ledgerix.Ledgerix.metainfo.xml \
    share/icons/hicolor/48x48/apps/ledgerix.png share/icons/hicolor/256x256/apps/ledgerix.png \
    share/doc/ledgerix/copyright share/doc/ledgerix-cli/copyright; do
    [ -f "$prefix/$file" ] || fail "$file was not installed"
done
[ ! -e "$prefix/lib" ] || fail "something was installed into lib/: $(find "$prefix/lib")"
locks=$(find "$prefix" -name Lock)
[ -z "$locks" ] || fail "the install created $locks"
caches=false
if command -v update-mime-database >/dev/null 2>&1; then
    caches=true
    [ -f "$prefix/share/mime/application/x-kronlog-statistics.xml" ] \
        || fail "the MIME database under the prefix was not rebuilt"
fi
grep -q "^$prefix/bin/ledgerix\$" "$LEDGERIX_INSTALL_RECORD" || fail "the record lacks bin/ledgerix"

# A second install of the same tree records nothing twice.
sh "$SOURCE_DIR/packaging/install.sh" "$build" "$prefix" >>"$WORK/install.log"
duplicates=$(sort "$LEDGERIX_INSTALL_RECORD" | uniq -d)
[ -z "$duplicates" ] || fail "recorded twice: $duplicates"

sh "$SOURCE_DIR/packaging/uninstall.sh" "$build" >"$WORK/uninstall.log"
left=$(find "$prefix" -mindepth 1)
[ -z "$left" ] || fail "left after uninstall: $left"
[ ! -e "$LEDGERIX_INSTALL_RECORD" ] || fail "uninstall kept its record"

# Into a prefix that others use: what they put there stays, the caches with it.
prefix=$WORK/shared
mkdir -p "$prefix/bin" "$prefix/share/mime/packages" "$prefix/share/applications"
echo "another program" >"$prefix/bin/other"
cat >"$prefix/share/mime/packages/other.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="application/x-other-example"><glob pattern="*.other-example"/></mime-type>
</mime-info>
XML
printf '[Desktop Entry]\nType=Application\nName=Other\nExec=other %%f\nMimeType=application/x-other-example;\n' \
    >"$prefix/share/applications/other.desktop"
sh "$SOURCE_DIR/packaging/refresh-desktop-caches.sh" "$prefix"
(cd "$prefix" && find . | sort) >"$WORK/before"
sh "$SOURCE_DIR/packaging/install.sh" "$build" "$prefix" >>"$WORK/install.log"
sh "$SOURCE_DIR/packaging/uninstall.sh" "$build" >>"$WORK/uninstall.log"
(cd "$prefix" && find . | sort) | diff -u "$WORK/before" - || fail "the shared prefix changed"
if $caches; then
    [ -f "$prefix/share/mime/application/x-other-example.xml" ] \
        || fail "the MIME database forgot the other type"
    [ ! -e "$prefix/share/mime/application/x-kronlog-statistics.xml" ] \
        || fail "the MIME database still knows the type"
fi

# A staged install records where its files really are, and registers nothing.
stage=$WORK/stage
DESTDIR=$stage sh "$SOURCE_DIR/packaging/install.sh" "$build" /usr/local >>"$WORK/install.log"
outside=$(sed 's/^made-folder //' "$LEDGERIX_INSTALL_RECORD" | grep -v "^$stage/usr/local/" || true)
[ -z "$outside" ] || fail "recorded outside the stage: $outside"
[ ! -e "$stage/usr/local/share/mime/mime.cache" ] || fail "the staged install rebuilt a MIME cache"
DESTDIR=$stage sh "$SOURCE_DIR/packaging/uninstall.sh" "$build" >>"$WORK/uninstall.log"
left=$(find "$stage" -mindepth 1 ! -path "$stage/usr" ! -path "$stage/usr/local")
[ -z "$left" ] || fail "left after the staged uninstall: $left"
echo "install and uninstall as expected"
