#!/usr/bin/env bash
# Reads every SMF image that the core tests write with midicsv, an independent reader, and
# compares its text with the events the tests expected the image to hold.
#   check_with_midicsv.sh CORE_TESTS_EXE WORK_DIR
set -euo pipefail
tests_exe=$1
work=$2

if ! command -v midicsv >/dev/null; then
    echo "midicsv is not installed (scripts/setup.sh installs it)" >&2
    exit 1
fi
rm -rf "$work"
mkdir -p "$work"
CURVIO_SMF_DUMP_DIR=$work "$tests_exe" --gtest_filter='SmfImage.*' >"$work/tests.log" 2>&1 || {
    cat "$work/tests.log" >&2
    exit 1
}

checked=0
for image in "$work"/*.mid; do
    [ -e "$image" ] || break
    expected=${image%.mid}.csv
    if ! midicsv "$image" "$image.read.csv" 2>"$image.err"; then
        echo "midicsv rejected $(basename "$image"):" >&2
        cat "$image.err" >&2
        exit 1
    fi
    if ! diff -u "$expected" "$image.read.csv" >"$image.diff"; then
        echo "midicsv reads $(basename "$image") differently from what the test expected:" >&2
        head -40 "$image.diff" >&2
        exit 1
    fi
    checked=$((checked + 1))
done
if [ "$checked" -eq 0 ]; then
    echo "the tests wrote no image" >&2
    exit 1
fi
echo "midicsv read $checked images as expected"
