#!/bin/sh
# build_deb.sh SOURCE BUILD: builds the Debian packages of the build tree, as `make package`
# does, for the checks that look inside them.
. "$(dirname "$0")/lib.sh"
build=$1
need_tools cpack dpkg-deb dpkg-shlibdeps file objcopy
for package in $PACKAGES; do
    rm -f "$build/package/${package}"_*.deb
done
cd "$build" && cpack --config CPackConfig.cmake
