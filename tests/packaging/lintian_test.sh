#!/bin/sh
# lintian_test.sh SOURCE PACKAGE_DIR VERSION: lintian finds neither an error nor a warning in the package.
. "$(dirname "$0")/lib.sh"
deb=$(find_deb "$1" "$2")
need_tools lintian
# Infos and pedantic tags are printed for the reader; only errors and warnings fail.
lintian --display-info --pedantic --fail-on error,warning "$deb" || fail "lintian: errors or warnings above"
echo "lintian: no errors, no warnings"
