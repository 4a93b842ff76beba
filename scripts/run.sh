#!/usr/bin/env bash
# Builds what is needed and starts Curvio under Wine together with the stand-in host sequencer
# (hoststub.exe), so that a curve sent from Curvio shows its events in the host's window.
# Without a display it runs on a private virtual display, waits for the windows, saves a
# screenshot under build/ and prints its path.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset win64 >/dev/null
cmake --build --preset win64 -j"$(nproc)" --target curvio crvres crvcal hoststub session_helper

bin="build/win64/bin"
if [ -n "${DISPLAY:-}" ]; then
    # A real display: run in the session's prefix and keep both programs until the user ends
    # Curvio; the host goes with it.
    CURVIO_USE_DISPLAY=1 scripts/wine-session.sh build/win64 bash -c '
        bin=$1; shift
        /usr/lib/wine/wine64 "$bin/hoststub.exe" </dev/null >/dev/null 2>&1 &
        host=$!
        /usr/lib/wine/wine64 "$bin/curvio.exe" "$@"
        rc=$?
        kill "$host" 2>/dev/null || true
        exit $rc
    ' run "$bin" "$@"
    exit $?
fi

shot="$(pwd)/build/curvio-screenshot.png"
scripts/wine-session.sh build/win64 bash -c '
    bin=$1; shot=$2; shift 2
    /usr/lib/wine/wine64 "$bin/hoststub.exe" </dev/null >/dev/null 2>&1 &
    host=$!
    /usr/lib/wine/wine64 "$bin/curvio.exe" "$@" </dev/null >/dev/null 2>&1 &
    app=$!
    sleep "${CURVIO_RUN_SECONDS:-5}"
    import -window root "$shot"
    kill "$app" "$host" 2>/dev/null || true
' run "$bin" "$shot" "$@"
echo "Screenshot: $shot"
