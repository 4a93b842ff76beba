#!/usr/bin/env bash
# Builds what is needed and starts Curvio under Wine. Without a display it runs on a private
# virtual display, waits for the window, saves a screenshot under build/ and prints its path.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset win64 >/dev/null
cmake --build --preset win64 -j"$(nproc)" --target curvio crvres session_helper

exe="build/win64/bin/curvio.exe"
if [ -n "${DISPLAY:-}" ]; then
    # A real display: run in the session's prefix and keep the program until the user ends it.
    CURVIO_USE_DISPLAY=1 scripts/wine-session.sh build/win64 /usr/lib/wine/wine64 "$exe" "$@"
    exit $?
fi

shot="$(pwd)/build/curvio-screenshot.png"
scripts/wine-session.sh build/win64 bash -c '
    exe=$1; shot=$2; shift 2
    /usr/lib/wine/wine64 "$exe" "$@" </dev/null >/dev/null 2>&1 &
    app=$!
    sleep "${CURVIO_RUN_SECONDS:-5}"
    import -window root "$shot"
    kill "$app" 2>/dev/null || true
' run "$exe" "$shot" "$@"
echo "Screenshot: $shot"
