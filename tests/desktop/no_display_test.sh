#!/usr/bin/env bash
# Starts the program with no display named, nor with DISPLAY and WAYLAND_DISPLAY empty:
# it must say so in one line on standard error, print nothing else and exit with 1
# before it opens any window.
set -uo pipefail
program="$1"
expected="paraxial: no graphical display; set DISPLAY, or use --trace FILE for the command line"
work="$(mktemp -d /tmp/paraxial-nodisplay-XXXXXX)"
trap 'rm -rf "$work"' EXIT
status=0

check() {
    local what="$1"
    shift
    env -u QT_QPA_PLATFORM "$@" timeout 30 "$program" < /dev/null > "$work/out" 2> "$work/err"
    local code=$?
    if [[ $code -ne 1 || -s "$work/out" || "$(cat "$work/err")" != "$expected" ]]; then
        echo "FAILED ($what): exit $code, stdout '$(cat "$work/out")', stderr '$(cat "$work/err")'"
        status=1
    else
        echo "passed ($what)"
    fi
}

check "unset" -u DISPLAY -u WAYLAND_DISPLAY
check "empty" DISPLAY= WAYLAND_DISPLAY= XDG_RUNTIME_DIR="$work"
exit $status
