#!/bin/sh
# deb_contents_test.sh SOURCE PACKAGE_DIR VERSION: unpacked into private roots, each package
# holds exactly its expected files, in their places and with their modes, its program
# stripped, and declares what the program needs at run time: the window's package only what
# the window cannot do without, the command line's nothing of Qt but its core.
. "$(dirname "$0")/lib.sh"
need_tools dpkg-deb file
version=$2

# names DEB FIELD: the package names a control field lists, one a line, alternatives too.
names() {
    dpkg-deb -f "$1" "$2" | tr ',|' '\n\n' | sed 's/^ *//; s/ .*//; /^$/d'
}
lists() {
    names "$1" "$2" | grep -qx "$3"
}

# check_files DEB PACKAGE EXPECTED: the unpacked files and modes are exactly EXPECTED.
check_files() {
    deb=$1
    package=$2
    root=$WORK/$package
    arch=$(dpkg-deb -f "$deb" Architecture)
    expect_equal "file name" "$(basename "$deb")" "${package}_${version}_${arch}.deb"
    expect_equal "Package" "$(dpkg-deb -f "$deb" Package)" "$package"
    expect_equal "Version" "$(dpkg-deb -f "$deb" Version)" "$version"
    dpkg-deb -x "$deb" "$root"
    # Every file, and nothing more: no Lock, no program folder under lib/.
    (cd "$root" && find . -type f -o -type l) | sed 's|^\./||' | while read -r path; do
        echo "$(stat -c %a "$root/$path") $path"
    done | sort >"$WORK/$package.actual"
    sort "$3" | diff -u - "$WORK/$package.actual" || fail "$package: the files differ from the expected list"

    odd_folders=$(find "$root" -mindepth 1 -type d ! -perm 755)
    [ -z "$odd_folders" ] || fail "$package: folders without mode 755: $odd_folders"
    owners=$(dpkg-deb -c "$deb" | awk '$2 != "root/root"')
    [ -z "$owners" ] || fail "$package: entries not owned by root: $owners"
    for program in "$root"/usr/bin/*; do
        kind=$(file -b "$program")
        case "$kind" in
            *ELF*", stripped"*) ;;
            *) fail "$program is not a stripped program: $kind" ;;
        esac
    done
    for compressed in "$root"/usr/share/man/man1/*.gz "$root/usr/share/doc/$package/changelog.gz"; do
        gzip -t "$compressed" || fail "$compressed is not a valid gzip file"
    done
    expect_equal "$package: newest changelog entry" \
        "$(gzip -dc "$root/usr/share/doc/$package/changelog.gz" | head -n 1 | cut -d' ' -f1-2)" \
        "ledgerix ($version)"
    [ -f "$root/usr/share/doc/$package/copyright" ] || fail "$package has no copyright file"
    [ "$(dpkg-deb -f "$deb" Description | wc -l)" -gt 3 ] || fail "$package: no extended description"
}

gui=$(find_deb "$1" ledgerix "$version")
cli=$(find_deb "$1" ledgerix-cli "$version")

{
    echo "755 usr/bin/ledgerix"
    echo "644 usr/share/man/man1/ledgerix.1.gz"
    for size in 16x16 24x24 32x32 48x48 64x64 128x128 256x256; do
        echo "644 usr/share/icons/hicolor/$size/apps/ledgerix.png"
    done
    echo "644 usr/share/icons/hicolor/scalable/apps/ledgerix.svg"
    echo "644 usr/share/applications/ledgerix.desktop"
    echo "644 usr/share/mime/packages/ledgerix.xml"
    echo "644 usr/share/metainfo/example.ledgerix.Ledgerix.metainfo.xml"
    echo "644 usr/share/doc/ledgerix/copyright"
    echo "644 usr/share/doc/ledgerix/changelog.gz"
} >"$WORK/gui.expected"
check_files "$gui" ledgerix "$WORK/gui.expected"
{
    echo "755 usr/bin/ledgerix-cli"
    echo "644 usr/share/man/man1/ledgerix-cli.1.gz"
    echo "644 usr/share/doc/ledgerix-cli/copyright"
    echo "644 usr/share/doc/ledgerix-cli/changelog.gz"
} >"$WORK/cli.expected"
check_files "$cli" ledgerix-cli "$WORK/cli.expected"

# The icons are the sizes their folders say.
for size in 64 128 256; do
    kind=$(file -b "$WORK/ledgerix/usr/share/icons/hicolor/${size}x${size}/apps/ledgerix.png")
    case "$kind" in
        *"$size x $size"*) ;;
        *) fail "the ${size}x${size} icon is $kind" ;;
    esac
done

# As installed, the metainfo finds its desktop entry and icon.
if command -v appstreamcli >/dev/null 2>&1; then
    appstream_clean "appstreamcli validate-tree" appstreamcli validate-tree --no-net --no-color \
        "$WORK/ledgerix"
fi

# Qt's libraries come from dpkg-shlibdeps; the rest is loaded at run time, out of its sight.
for needed in libqt6widgets6 qt6-qpa-plugins qt6-translations-l10n fonts-liberation \
    fonts-dejavu-core; do
    lists "$gui" Depends "$needed" || fail "ledgerix: Depends lacks $needed: $(dpkg-deb -f "$gui" Depends)"
done
# dpkg's triggers register the desktop files; the About dialog's fonts and the command line
# are welcome, not needed; a calculator is only suggested, for what it would bring along.
for light in shared-mime-info desktop-file-utils fonts-comic-neue fonts-comfortaa gnome-calculator \
    kcalc galculator ledgerix-cli; do
    ! lists "$gui" Depends "$light" || fail "ledgerix: Depends names $light"
done
for recommended in ledgerix-cli fonts-comic-neue fonts-comfortaa; do
    lists "$gui" Recommends "$recommended" || fail "ledgerix: Recommends lacks $recommended"
done
expect_equal "ledgerix: Recommends ledgerix-cli" \
    "$(dpkg-deb -f "$gui" Recommends | tr ',' '\n' | sed -n 's/^ *\(ledgerix-cli.*\)/\1/p')" \
    "ledgerix-cli (= $version)"
for calculator in gnome-calculator kcalc galculator; do
    ! lists "$gui" Recommends "$calculator" || fail "ledgerix: Recommends names $calculator"
    lists "$gui" Suggests "$calculator" || fail "ledgerix: Suggests lacks $calculator"
done

lists "$cli" Depends libqt6core6 || fail "ledgerix-cli: Depends lacks libqt6core6"
for window in libqt6gui6 libqt6widgets6 libqt6charts6 qt6-qpa-plugins qt6-translations-l10n \
    fonts-liberation fonts-dejavu-core ledgerix; do
    ! lists "$cli" Depends "$window" || fail "ledgerix-cli: Depends names $window"
done
[ -z "$(dpkg-deb -f "$cli" Recommends)" ] || fail "ledgerix-cli recommends something"
echo "package contents and control fields as expected"
