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
# (tests/hygiene).
for preset in win64 win32; do
    scripts/wine-session.sh "build/$preset" \
        ctest --test-dir "build/$preset" -j"$jobs" --output-on-failure --timeout 300
done
echo "All tests passed."
