#!/usr/bin/env bash
# Builds what is needed and starts Curvio under Wine together with the stand-in host sequencer
# (hoststub.exe), so that a curve sent from Curvio shows its events in the host's window.
# Without a display it runs on a private virtual display, waits for the windows, saves a
# screenshot under build/ and prints its path.
#
# Curvio runs in a Wine prefix of its own (build/run-wineprefix, or CURVIO_RUN_PREFIX), which no
# test touches: a first run starts with the program's defaults, later runs with what the user
# set in earlier ones. The host starts once Curvio's window is up, so that its window (in the
# bottom right corner of the screen) is in front.
set -euo pipefail
cd "$(dirname "$0")/.."

# CURVIO_RUN_BUILT=1 starts what is built as it stands: the test of this command sets it, so
# that a run never rebuilds programs under the tests that are running beside it.
if [ "${CURVIO_RUN_BUILT:-0}" != 1 ]; then
    bash scripts/setup.sh
    cmake --preset win64 >/dev/null
    cmake --build --preset win64 -j"$(nproc)" --target curvio crvres crvcal hoststub session_helper
fi

bin="build/win64/bin"
export CURVIO_WINEPREFIX="${CURVIO_RUN_PREFIX:-$(pwd)/build/run-wineprefix}"
helper="build/win64/tests/win/session_helper.exe"

if [ -n "${DISPLAY:-}" ]; then
    # A real display: keep both programs until the user ends Curvio; the host goes with it.
    CURVIO_USE_DISPLAY=1 scripts/wine-session.sh build/win64 bash -c '
        bin=$1; helper=$2; shift 2
        /usr/lib/wine/wine64 "$bin/curvio.exe" "$@" &
        app=$!
        /usr/lib/wine/wine64 "$helper" shown CurvioWindowClass </dev/null >/dev/null 2>&1
        /usr/lib/wine/wine64 "$bin/hoststub.exe" </dev/null >/dev/null 2>&1 &
        host=$!
        wait "$app"
        rc=$?
        kill "$host" 2>/dev/null || true
        exit $rc
    ' run "$bin" "$helper" "$@"
    exit $?
fi

shot="$(pwd)/build/curvio-screenshot.png"
scripts/wine-session.sh build/win64 bash -c '
    bin=$1; helper=$2; shot=$3; shift 3
    /usr/lib/wine/wine64 "$bin/curvio.exe" "$@" </dev/null >/dev/null 2>&1 &
    app=$!
    /usr/lib/wine/wine64 "$helper" shown CurvioWindowClass </dev/null >/dev/null 2>&1
    /usr/lib/wine/wine64 "$bin/hoststub.exe" </dev/null >/dev/null 2>&1 &
    host=$!
    /usr/lib/wine/wine64 "$helper" shown CurvioHostStubWindow </dev/null >/dev/null 2>&1
    # Time for a person to see what a screenshot would show (the windows paint meanwhile).
    sleep "${CURVIO_RUN_SECONDS:-5}"
    import -window root "$shot"
    kill "$app" "$host" 2>/dev/null || true
' run "$bin" "$helper" "$shot" "$@"
echo "Screenshot: $shot"
