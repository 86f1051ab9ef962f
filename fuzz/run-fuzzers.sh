#!/bin/sh
# Runs every fuzzer of a fuzz build for a while, all at once, and fails when one of them finds
# a crash, a failed check, a leak, a hang or an allocation out of proportion to its input.
#   fuzz/run-fuzzers.sh BUILD_DIR SECONDS
# New inputs go to BUILD_DIR/corpus/<name> (the committed seeds in fuzz/corpus stay as they
# are); a reproducer is left in BUILD_DIR/artifacts/<name>/.
set -u
build=$1
seconds=$2
seeds=$(cd "$(dirname "$0")" && pwd)/corpus

# The list-file fuzzers get at most a few hundred rows out of any input, so a single request
# of a megabyte can only come from trusting a count the input does not hold.
limit_for() {
    case $1 in
    listfile_*) echo 1 ;;
    *) echo 64 ;;
    esac
}

# The list-file fuzzers start from the same list files.
seeds_for() {
    case $1 in
    listfile_*) echo listfile ;;
    *) echo "$1" ;;
    esac
}

names=""
for exe in "$build"/fuzz_*; do
    [ -x "$exe" ] || continue
    name=${exe##*/fuzz_}
    names="$names $name"
    mkdir -p "$build/corpus/$name" "$build/artifacts/$name"
    "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 \
        -malloc_limit_mb="$(limit_for "$name")" -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$name/" \
        "$build/corpus/$name" "$seeds/$(seeds_for "$name")" >"$build/$name.log" 2>&1 &
    echo $! >"$build/$name.pid"
done
[ -n "$names" ] || { echo "no fuzzers in $build" >&2; exit 1; }

failed=0
for name in $names; do
    if wait "$(cat "$build/$name.pid")"; then
        runs=$(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$build/$name.log")
        echo "fuzz_$name: ${runs:-?} runs in ${seconds} s, no findings"
    else
        failed=1
        echo "fuzz_$name: FAILED, log $build/$name.log, reproducer in $build/artifacts/$name/:"
        ls "$build/artifacts/$name/"
        tail -n 40 "$build/$name.log"
    fi
    rm -f "$build/$name.pid"
done
exit $failed
