#!/bin/sh
# build_deb.sh SOURCE BUILD: builds the Debian package of the build tree, as `make package`
# does, for the checks that look inside it.
. "$(dirname "$0")/lib.sh"
build=$1
need_tools cpack dpkg-deb dpkg-shlibdeps file
rm -f "$build"/package/ledgerix_*.deb
cd "$build" && cpack --config CPackConfig.cmake
