#!/usr/bin/env bash
# Builds the bench preset (and the win64 programs the start-up figure needs), runs every
# benchmark once and prints one line per figure with its aim and whether it holds, ending with
# "N passed, N failed". Exits with 1 when a figure fails. Not part of the test command.
set -uo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh || exit 1
jobs=$(nproc)
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

echo "Building the bench preset and the win64 programs..." >&2
{ cmake --preset bench && cmake --build --preset bench -j"$jobs"; } >"$results/build.log" 2>&1 ||
    { cat "$results/build.log" >&2; exit 1; }
{ cmake --preset win64 && cmake --build --preset win64 -j"$jobs" \
    --target curvio crvres startup_bench startup_window session_helper; } >>"$results/build.log" 2>&1 ||
    { cat "$results/build.log" >&2; exit 1; }

for program in build/bench/bench/*_bench; do
    name=$(basename "$program")
    echo "Running $name..." >&2
    "$program" --benchmark_out="$results/$name.json" --benchmark_out_format=json \
        >/dev/null 2>"$results/$name.err" || { echo "$name failed:" >&2; cat "$results/$name.err" >&2; }
done

# Start-up: the session's prefix is warm after its warm-up window; the benchmark keeps the
# program's settings aside and puts them back.
echo "Running the start-up benchmark under Wine..." >&2
# A Linux path as Wine's drive Z: shows it.
windows_path() { realpath "$1" | sed 's|^|Z:|; s|/|\\|g'; }
bin=build/win64/bin
scripts/wine-session.sh build/win64 /usr/lib/wine/wine64 build/win64/bench/startup/startup_bench.exe \
    "$(windows_path "$bin/curvio.exe")" "$(windows_path "$bin/crvres.dll")" \
    "$(windows_path build/win64/bench/startup/startup_window.exe)" \
    >"$results/startup.txt" 2>"$results/startup.err" || cat "$results/startup.err" >&2

python3 scripts/bench_figures.py "$results"
