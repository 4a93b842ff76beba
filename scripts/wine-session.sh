#!/usr/bin/env bash
# wine-session.sh <build-dir> <command...>
# Runs a command inside a private Wine session: its own Xvfb display (unless the caller asks to
# use the current one with CURVIO_USE_DISPLAY=1), its own prefix under the build tree, a keeper
# process that holds the desktop and the clipboard, and a warm-up window so the session is fully
# up before the command starts. Everything it started is stopped again; the command's exit code
# is returned.
set -uo pipefail

build_dir=$(cd "$1" && pwd)
shift

# One prefix for the whole build tree, shared by the presets' test sessions (they run one after
# another); CURVIO_WINEPREFIX names another one (scripts/run.sh keeps its own, apart from the tests).
export WINEPREFIX="${CURVIO_WINEPREFIX:-$(dirname "$build_dir")/wineprefix}"
# One session per prefix at a time: a session ends by stopping the prefix's wineserver, which
# would end every process of a second session on the same prefix, tests included. A second
# session waits for the first to end. The lock is held by flock alone (-o), so no Wine process
# of the session keeps it.
if [ "${CURVIO_SESSION_LOCKED:-}" != "$WINEPREFIX" ]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    export CURVIO_SESSION_LOCKED=$WINEPREFIX
    exec flock -o "$WINEPREFIX.lock" bash "$0" "$build_dir" "$@"
fi
export WINEDEBUG="${WINEDEBUG:--all,err+module}"
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
wine64=/usr/lib/wine/wine64
helper="$build_dir/tests/win/session_helper.exe"
loader=$wine64
grep -q 'toolchain-mingw32' "$build_dir/CMakeCache.txt" 2>/dev/null && loader=/usr/bin/wine

xvfb_pid=""
keeper_pid=""
cleanup() {
    [ -n "$keeper_pid" ] && kill "$keeper_pid" 2>/dev/null
    wineserver -k 2>/dev/null # saves the registry and ends every process of this prefix
    wineserver -w 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
}
trap cleanup EXIT

if [ "${CURVIO_USE_DISPLAY:-0}" != 1 ] || [ -z "${DISPLAY:-}" ]; then
    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$display_file" ] && break
        sleep 0.1
    done
    display=$(head -n1 "$display_file")
    rm -f "$display_file"
    # A display that did not come up (its number taken by a server starting at the same moment)
    # must not send the session's windows to another session's display.
    if [ -z "$display" ] || ! kill -0 "$xvfb_pid" 2>/dev/null; then
        echo "wine-session: the virtual display did not start" >&2
        exit 1
    fi
    export DISPLAY=":$display"
    for _ in $(seq 100); do
        xdpyinfo >/dev/null 2>&1 && break
        sleep 0.1
    done
fi

if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "wine-session: creating the Wine prefix $WINEPREFIX" >&2
    "$wine64" wineboot -i </dev/null >/dev/null 2>&1
    wineserver -w
    # Without a window manager Wine waits about 2 s whenever a window is hidden; unmanaged
    # windows avoid that.
    "$wine64" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1
    wineserver -w
fi
# Wine's own fonts give Tahoma and Marlett for captions and dialogs (checked every time: the
# folder may appear only after the first boot has finished).
fonts="$WINEPREFIX/drive_c/windows/Fonts"
if [ ! -f "$fonts/marlett.ttf" ]; then
    mkdir -p "$fonts"
    cp /usr/share/wine/fonts/*.ttf "$fonts/" 2>/dev/null || true
fi

# The first process of a session hands its stdio to Wine's system processes: start the session
# with stdio detached so that no test inherits that role.
wineserver -p
"$loader" "$helper" keep </dev/null >/dev/null 2>&1 &
keeper_pid=$!
"$loader" "$helper" warm </dev/null >/dev/null 2>&1

"$@"
