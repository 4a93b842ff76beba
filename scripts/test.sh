#!/usr/bin/env bash
# Runs every test: installs what is missing, checks the layering of src/, builds the native,
# win64 and win32 presets, runs the native tests under ASan/UBSan, then the Windows tests of both
# builds under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
# The folders of src/ must form one order with no include cycle.
python3 scripts/check-layers.py
jobs=$(nproc)

for preset in native win64 win32; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j"$jobs"
done

ctest --test-dir build/native -j"$jobs" --output-on-failure --timeout 300
# The run ends with a check that no test left program settings or favorites folders behind
# (tests/hygiene). Wine itself now and then fails a case under load for reasons outside the
# program: a process start that fails with an internal error, or a folder change its change
# notification does not report. A failed case is run once more, and every case that needed it
# is named after the run, so such failures stay visible; a case that fails twice fails the run.
for preset in win64 win32; do
    log="build/$preset/ctest-run.log"
    set +e
    scripts/wine-session.sh "build/$preset" \
        ctest --test-dir "build/$preset" -j"$jobs" --output-on-failure --timeout 300 \
        --repeat until-pass:2 | tee "$log"
    status=${PIPESTATUS[0]}
    set -e
    bash scripts/retried-cases.sh "$log"
    [ "$status" = 0 ] || exit "$status"
done
echo "All tests passed."
