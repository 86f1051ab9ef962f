# Shared by the packaging checks: sourced, never run. Each check runs with the source tree as
# its first argument and prints what it found before it fails.

set -eu

SOURCE_DIR=$1
shift

# CTest counts this exit code as skipped.
skip() {
    echo "SKIP: $*" >&2
    exit 77
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

need_tools() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
    done
}

# A private scratch folder, removed however the check ends.
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# expect_equal WHAT ACTUAL EXPECTED
expect_equal() {
    [ "$2" = "$3" ] || fail "$1: got '$2', expected '$3'"
}

# find_deb FOLDER PACKAGE VERSION: the one package of that name and version in FOLDER; skips
# when there is none.
find_deb() {
    set -- "$1"/"$2"_"$3"_*.deb
    [ -f "$1" ] || skip "no package in $(dirname "$1") (make package builds it)"
    [ $# -eq 1 ] || fail "more than one package: $*"
    echo "$1"
}

# The packages `make package` builds.
PACKAGES="ledgerix ledgerix-cli"

# appstream_clean WHAT COMMAND...: runs an appstreamcli validation, prints its report, and
# fails on a warning or an error; infos are allowed, even where the tool would fail on them.
appstream_clean() {
    what=$1
    shift
    report=$("$@" 2>&1) || fail "$what: $report"
    echo "$report"
    if echo "$report" | grep -q '^ *[WE]:'; then
        fail "$what: warnings or errors"
    fi
}
