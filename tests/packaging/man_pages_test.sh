#!/bin/sh
# Both manual pages render without a single warning, through groff directly and through man
# as a reader's system calls it.
. "$(dirname "$0")/lib.sh"
need_tools groff man

for page in ledgerix.1 ledgerix-cli.1; do
    file=$SOURCE_DIR/man/$page
    [ -f "$file" ] || fail "$page is missing"
    warnings=$(LC_ALL=C.UTF-8 groff -ww -z -man -Tutf8 "$file" 2>&1)
    [ -z "$warnings" ] || fail "groff warns about $page: $warnings"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$file" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man warns about $page: $warnings"
    # The title line names the page as it is installed.
    name=${page%.1}
    head -n 1 "$file" | grep -q "^\.TH $(echo "$name" | tr a-z A-Z | sed 's/-/\\\\-/g') 1 " \
        || fail "$page: the title does not name ${name}(1)"
    echo "$page renders cleanly"
done
