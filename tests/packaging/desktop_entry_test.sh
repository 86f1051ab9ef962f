#!/bin/sh
# The desktop entry validates without a hint, speaks English with Russian translations and
# offers the editor for the MIME type that the MIME package defines.
. "$(dirname "$0")/lib.sh"
need_tools desktop-file-validate

entry=$SOURCE_DIR/resources/ledgerix.desktop
report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate is not silent: $report"

mime_type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$SOURCE_DIR/resources/ledgerix-mime.xml")
expect_equal "MIME type of the package" "$mime_type" "application/x-kronlog-statistics"
expect_equal "MimeType of the entry" "$(sed -n 's/^MimeType=//p' "$entry")" "$mime_type;"
# The file manager hands over the file that was opened.
expect_equal "Exec of the entry" "$(sed -n 's/^Exec=//p' "$entry")" "ledgerix %f"
# English texts, each with its Russian translation.
for key in Name GenericName Comment Keywords; do
    grep -q "^$key=" "$entry" || fail "the entry has no $key"
    grep -q "^$key\[ru\]=" "$entry" || fail "the entry's $key has no Russian translation"
done
echo "desktop entry clean, MimeType $mime_type"
