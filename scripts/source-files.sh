#!/bin/sh
# The project's C++ files, one a line: those git tracks and the new ones it does not ignore.
# make format lays them out and .ci/run checks their layout, both from this one list.
set -eu
cd "$(dirname "$0")/.."
git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h'
