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
# The run ends with a check that no test left program settings in the shared prefix
# (tests/hygiene). Under load, Wine now and then loses a test process as it starts (it ends at
# once with no output, whichever case it was): a failed case is run once more, and every case
# that needed it is named after the run, so such failures stay visible; a case that fails twice
# fails the run.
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
