#!/bin/sh
# install_test.sh SOURCE BUILD WITH_CLI: `make install`'s script puts the stripped programs
# straight into bin/ beside the desktop files and creates no Lock; `make uninstall`'s script
# then removes all of it and leaves what others installed.
. "$(dirname "$0")/lib.sh"
build=$1
with_cli=$2
need_tools cmake file

prefix=$WORK/prefix
export LEDGERIX_INSTALL_RECORD=$WORK/record
unset DESTDIR
mkdir -p "$prefix/bin"
echo "another program" >"$prefix/bin/other"

sh "$SOURCE_DIR/packaging/install.sh" "$build" "$prefix" >"$WORK/install.log"

programs=ledgerix
[ "$with_cli" = 1 ] && programs="ledgerix ledgerix-cli"
for program in $programs; do
    path=$prefix/bin/$program
    [ -f "$path" ] && [ ! -L "$path" ] || fail "$path is not a plain file"
    expect_equal "mode of bin/$program" "$(stat -c %a "$path")" 755
    case "$(file -b "$path")" in
        *", stripped"*) ;;
        *) fail "bin/$program is not stripped" ;;
    esac
done
manual_pages=ledgerix.1.gz
[ "$with_cli" = 1 ] && manual_pages="ledgerix.1.gz ledgerix-cli.1.gz"
for page in $manual_pages; do
    [ -f "$prefix/share/man/man1/$page" ] || fail "$page was not installed"
done
[ "$with_cli" = 1 ] || [ ! -e "$prefix/share/man/man1/ledgerix-cli.1.gz" ] \
    || fail "the manual of ledgerix-cli was installed without the program"
for file in share/applications/ledgerix.desktop share/mime/packages/ledgerix.xml \
    share/metainfo/example.ledgerix.Ledgerix.metainfo.xml \
    share/icons/hicolor/48x48/apps/ledgerix.png share/doc/ledgerix/copyright; do
    [ -f "$prefix/$file" ] || fail "$file was not installed"
done
[ ! -e "$prefix/lib" ] || fail "something was installed into lib/: $(find "$prefix/lib")"
locks=$(find "$prefix" -name Lock)
[ -z "$locks" ] || fail "the install created $locks"
if command -v update-mime-database >/dev/null 2>&1; then
    [ -f "$prefix/share/mime/application/x-kronlog-statistics.xml" ] \
        || fail "the MIME database under the prefix was not rebuilt"
fi
grep -q "^$prefix/bin/ledgerix\$" "$LEDGERIX_INSTALL_RECORD" || fail "the record lacks bin/ledgerix"

# A second install of the same tree records nothing twice.
sh "$SOURCE_DIR/packaging/install.sh" "$build" "$prefix" >>"$WORK/install.log"
duplicates=$(sort "$LEDGERIX_INSTALL_RECORD" | uniq -d)
[ -z "$duplicates" ] || fail "recorded twice: $duplicates"

cp "$LEDGERIX_INSTALL_RECORD" "$WORK/installed"
sh "$SOURCE_DIR/packaging/uninstall.sh" "$build" >"$WORK/uninstall.log"
while IFS= read -r file; do
    [ ! -e "$file" ] || fail "uninstall left $file"
done <"$WORK/installed"
[ ! -e "$LEDGERIX_INSTALL_RECORD" ] || fail "uninstall kept its record"
[ ! -e "$prefix/share/doc/ledgerix" ] || fail "uninstall left the documentation folder"
[ -f "$prefix/bin/other" ] || fail "uninstall removed another program"
# What remains are the shared folders and the caches rebuilt without the program.
left=$(find "$prefix" -type f ! -path "$prefix/share/mime/*" ! -name mimeinfo.cache \
    ! -path "$prefix/bin/other")
[ -z "$left" ] || fail "left after uninstall: $left"
[ ! -e "$prefix/share/mime/application/x-kronlog-statistics.xml" ] \
    || fail "the MIME database still knows the type"

# A staged install records where its files really are, and registers nothing.
stage=$WORK/stage
DESTDIR=$stage sh "$SOURCE_DIR/packaging/install.sh" "$build" /usr/local >>"$WORK/install.log"
outside=$(grep -v "^$stage/usr/local/" "$LEDGERIX_INSTALL_RECORD" || true)
[ -z "$outside" ] || fail "recorded outside the stage: $outside"
[ ! -e "$stage/usr/local/share/mime/mime.cache" ] || fail "the staged install rebuilt a MIME cache"
DESTDIR=$stage sh "$SOURCE_DIR/packaging/uninstall.sh" "$build" >>"$WORK/uninstall.log"
left=$(find "$stage" -type f)
[ -z "$left" ] || fail "left after the staged uninstall: $left"
echo "install and uninstall as expected"
