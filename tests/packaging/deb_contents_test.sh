#!/bin/sh
# deb_contents_test.sh SOURCE PACKAGE_DIR VERSION WITH_CLI: unpacked into a private root, the package
# holds exactly the expected files, in their places and with their modes, its programs
# stripped, and declares what the programs need at run time.
. "$(dirname "$0")/lib.sh"
need_tools dpkg-deb file
version=$2
deb=$(find_deb "$1" "$version")
with_cli=$3

arch=$(dpkg-deb -f "$deb" Architecture)
expect_equal "file name" "$(basename "$deb")" "ledgerix_${version}_${arch}.deb"
expect_equal "Package" "$(dpkg-deb -f "$deb" Package)" ledgerix
expect_equal "Version" "$(dpkg-deb -f "$deb" Version)" "$version"

root=$WORK/root
dpkg-deb -x "$deb" "$root"

expected=$WORK/expected
{
    echo "755 usr/bin/ledgerix"
    echo "644 usr/share/man/man1/ledgerix.1.gz"
    if [ "$with_cli" = 1 ]; then
        echo "755 usr/bin/ledgerix-cli"
        echo "644 usr/share/man/man1/ledgerix-cli.1.gz"
    fi
    for size in 16x16 24x24 32x32 48x48; do
        echo "644 usr/share/icons/hicolor/$size/apps/ledgerix.png"
    done
    echo "644 usr/share/icons/hicolor/scalable/apps/ledgerix.svg"
    echo "644 usr/share/applications/ledgerix.desktop"
    echo "644 usr/share/mime/packages/ledgerix.xml"
    echo "644 usr/share/metainfo/example.ledgerix.Ledgerix.metainfo.xml"
    echo "644 usr/share/doc/ledgerix/copyright"
    echo "644 usr/share/doc/ledgerix/changelog.gz"
} | sort >"$expected"
# Every file, and nothing more: no Lock, no program folder under lib/.
(cd "$root" && find . -type f -o -type l) | sed 's|^\./||' | while read -r path; do
    echo "$(stat -c %a "$root/$path") $path"
done | sort >"$WORK/actual"
diff -u "$expected" "$WORK/actual" || fail "the package's files differ from the expected list"

odd_folders=$(find "$root" -mindepth 1 -type d ! -perm 755)
[ -z "$odd_folders" ] || fail "folders without mode 755: $odd_folders"
owners=$(dpkg-deb -c "$deb" | awk '$2 != "root/root"')
[ -z "$owners" ] || fail "entries not owned by root: $owners"

for program in "$root"/usr/bin/*; do
    kind=$(file -b "$program")
    case "$kind" in
        *ELF*", stripped"*) ;;
        *) fail "$program is not a stripped program: $kind" ;;
    esac
done
for compressed in "$root"/usr/share/man/man1/*.gz "$root"/usr/share/doc/ledgerix/changelog.gz; do
    gzip -t "$compressed" || fail "$compressed is not a valid gzip file"
done
expect_equal "newest changelog entry" \
    "$(gzip -dc "$root/usr/share/doc/ledgerix/changelog.gz" | head -n 1 | cut -d' ' -f1-2)" \
    "ledgerix ($version)"

# As installed, the metainfo finds its desktop entry and icon.
if command -v appstreamcli >/dev/null 2>&1; then
    appstream_clean "appstreamcli validate-tree" appstreamcli validate-tree --no-net --no-color "$root"
fi

depends=$(dpkg-deb -f "$deb" Depends)
# Qt's libraries come from dpkg-shlibdeps; the rest is loaded at run time, out of its sight.
for needed in libqt6widgets6 qt6-qpa-plugins qt6-translations-l10n fonts-liberation \
    fonts-dejavu-core fonts-comic-neue fonts-comfortaa shared-mime-info desktop-file-utils; do
    echo "$depends" | tr ',|' '\n\n' | sed 's/^ *//; s/ .*//' | grep -qx "$needed" \
        || fail "Depends lacks $needed: $depends"
done
dpkg-deb -f "$deb" Recommends | grep -q gnome-calculator || fail "no calculator recommended"
description_lines=$(dpkg-deb -f "$deb" Description | wc -l)
[ "$description_lines" -gt 3 ] || fail "the description has no extended part"
echo "package contents and control fields as expected"
