#!/bin/sh
# lintian_test.sh SOURCE PACKAGE_DIR VERSION: lintian, pedantic, finds nothing to say about
# either package: no error, no warning, no pedantic tag.
. "$(dirname "$0")/lib.sh"
need_tools lintian
debs=""
for package in $PACKAGES; do
    debs="$debs $(find_deb "$1" "$package" "$2")"
done
# shellcheck disable=SC2086 # one word a package
report=$(lintian --pedantic --fail-on error,warning,pedantic $debs 2>&1) \
    || fail "lintian: $report"
# Only its warning about running as root may be said.
tags=$(echo "$report" | grep -v '^running with root privileges' || true)
[ -z "$tags" ] || fail "lintian is not silent: $tags"
echo "lintian: nothing to say about$debs"
