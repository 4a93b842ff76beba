#!/usr/bin/env bash
# run_command_test.sh <source dir> <prefix for the run command>
# Runs inside the tests' Wine session, on the programs as built (it never builds). Leaves in the tests' prefix what a test could leave there
# (an empty shortcut table and a recent file), starts scripts/run.sh headless with a prefix of
# its own, and reads the program's settings in the prefix it ran in: they must be the ones it
# started with there, without anything of the tests' prefix. The planted settings go again.
set -euo pipefail
src=$1
run_prefix=$2
wine64=/usr/lib/wine/wine64
key='HKCU\Software\Curvio'

if "$wine64" reg query "$key" >/dev/null 2>&1; then
    echo "the tests' prefix holds program settings before the run command test" >&2
    exit 1
fi
trap '"$wine64" reg delete "$key" /f >/dev/null 2>&1 || true' EXIT
"$wine64" reg add "$key\\curvio\\Options" /v Accelerators /t REG_BINARY /d 00 /f >/dev/null
"$wine64" reg add "$key\\curvio\\Recent File List" /v File1 /d 'C:\gone\test.cvd' /f >/dev/null

log=$(mktemp)
trap '"$wine64" reg delete "$key" /f >/dev/null 2>&1 || true; rm -f "$log"' EXIT
if ! env -u DISPLAY -u WINEPREFIX CURVIO_RUN_PREFIX="$run_prefix" CURVIO_RUN_SECONDS=1 CURVIO_RUN_BUILT=1 \
    bash "$src/scripts/run.sh" >"$log" 2>&1; then
    cat "$log"
    echo "the run command failed" >&2
    exit 1
fi
grep -q '^Screenshot: ' "$log" || { cat "$log"; echo "no screenshot" >&2; exit 1; }

# The run prefix's settings, read with its own server (which is ended again).
settings=$(WINEPREFIX="$run_prefix" "$wine64" reg query "$key" /s 2>/dev/null | tr -d '\r' || true)
WINEPREFIX="$run_prefix" wineserver -k 2>/dev/null || true
echo "settings of the run command's prefix:"
echo "$settings"
if grep -q -e 'Accelerators' -e 'gone\\test.cvd' <<<"$settings"; then
    echo "the run command started with the tests' settings" >&2
    exit 1
fi
echo "the run command started with its own settings"
