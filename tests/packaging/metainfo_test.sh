#!/bin/sh
# The AppStream metainfo validates without warnings (offline), launches the installed desktop
# entry, provides both programs, names this version as its newest release and carries every
# English text in Russian too.
. "$(dirname "$0")/lib.sh"
need_tools appstreamcli
version=$1

metainfo=$SOURCE_DIR/resources/example.ledgerix.Ledgerix.metainfo.xml
appstream_clean "appstreamcli validate" appstreamcli validate --no-net --no-color "$metainfo"

expect_equal "launchable" \
    "$(sed -n 's/.*<launchable type="desktop-id">\(.*\)<\/launchable>.*/\1/p' "$metainfo")" \
    "ledgerix.desktop"
[ -f "$SOURCE_DIR/resources/ledgerix.desktop" ] || fail "the launchable entry does not exist"
expect_equal "newest release" \
    "$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)" "$version"
expect_equal "component id and file name" \
    "$(sed -n 's/.*<id>\(.*\)<\/id>.*/\1/p' "$metainfo").metainfo.xml" "$(basename "$metainfo")"
expect_equal "binaries provided" \
    "$(sed -n 's/.*<binary>\(.*\)<\/binary>.*/\1/p' "$metainfo" | tr '\n' ' ')" "ledgerix ledgerix-cli "
# Every English text with its Russian translation beside it.
for element in name summary developer_name p li caption; do
    english=$(grep -c "<$element>" "$metainfo")
    russian=$(grep -c "<$element xml:lang=\"ru\">" "$metainfo")
    [ "$english" -gt 0 ] || fail "no <$element> in English"
    expect_equal "Russian <$element> for the $english English" "$russian" "$english"
done
