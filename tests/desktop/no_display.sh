#!/usr/bin/env bash
# With no display to reach, and no platform named, the program says in one
# line that it needs a graphical desktop and ends with status 1: no abort,
# no core dump.
#   tests/desktop/no_display.sh path/to/tumblex
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
failures=0

try() {
    local what=$1; shift
    local status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        XDG_RUNTIME_DIR="$work/runtime" "$@" "$program" >"$work/out" 2>"$work/err" </dev/null || status=$?
    local lines
    lines=$(grep -c . "$work/err")
    if [[ $status -eq 1 && $lines -eq 1 ]] && grep -q 'graphical desktop' "$work/err" \
        && grep -q WAYLAND_DISPLAY "$work/err" && grep -q DISPLAY "$work/err" && [[ ! -s $work/out ]]; then
        echo "ok: $what"
    else
        echo "FAILED: $what (status $status, $lines lines on stderr)"
        sed 's/^/    /' "$work/err"
        failures=$((failures + 1))
    fi
}

try "no DISPLAY and no WAYLAND_DISPLAY"
try "a DISPLAY with no X server behind it" DISPLAY=:4321
try "a WAYLAND_DISPLAY with no compositor behind it" WAYLAND_DISPLAY=tumblex-nobody-here
try "both, and neither answers" DISPLAY=:4321 WAYLAND_DISPLAY=tumblex-nobody-here
echo "$(( 4 - failures )) passed, $failures failed"
[[ $failures -eq 0 ]]
