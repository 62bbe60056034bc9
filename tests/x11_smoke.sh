#!/usr/bin/env bash
# Runs the built program on a real X server (an Xvfb of its own) and checks what a
# window manager would see, then ends it through File, Exit with real keys.
#   tests/x11_smoke.sh path/to/tumblex
set -euo pipefail
# Run on a private X server of its own.
[[ -n ${TUMBLEX_XVFB:-} ]] || exec "$(dirname "$0")/../tools/with-xvfb" "$0" "$@"
program=$1
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
check() {
    local what=$1; shift
    if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}

wait_for() {
    local tries=200
    until "$@"; do
        tries=$((tries - 1))
        [[ $tries -gt 0 ]] || return 1
        sleep 0.05
    done
}

"$program" 2>"$work/program.log" &
program_pid=$!
pids+=("$program_pid")

find_window() { xdotool search --all --pid "$program_pid" --name "$1" 2>/dev/null | head -n1; }
has_window() { [[ -n $(find_window "$1") ]]; }
mapped() { xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }
fixed_size() {
    local hints min max
    hints=$(xprop -id "$1" WM_NORMAL_HINTS)
    min=$(sed -n 's/.*minimum size: //p' <<<"$hints")
    max=$(sed -n 's/.*maximum size: //p' <<<"$hints")
    [[ -n $min && $min == "$max" ]]
}
# _MOTIF_WM_HINTS: flags, functions, decorations. Minimise is 8 and maximise
# 16 among the functions, 32 and 64 among the decorations.
no_min_max() {
    local -a hints
    IFS=', ' read -r -a hints <<<"$(xprop -id "$1" _MOTIF_WM_HINTS | sed 's/.*= //')"
    (( (hints[1] & 0x18) == 0 && (hints[2] & 0x60) == 0 && (hints[1] & 0x20) != 0 ))
}
property() { xprop -id "$1" "$2" 2>/dev/null; }

main=""
wait_for has_window '^The Tumblex$' && main=$(find_window '^The Tumblex$')
check "main window exists" test -n "$main"
[[ -n $main ]] || { cat "$work/program.log"; exit 1; }
check "main window is mapped" wait_for mapped "$main"
check "caption is The Tumblex" grep -q '= "The Tumblex"$' <<<"$(property "$main" _NET_WM_NAME)"
check "main window has a fixed size" fixed_size "$main"
check "main window has no minimise or maximise button" no_min_max "$main"
check "main window carries the book icon in 16 and 32 pixels" \
    bash -c 'grep -q "Icon (16 x 16)" <<<"$1" && grep -q "Icon (32 x 32)" <<<"$1"' _ "$(property "$main" _NET_WM_ICON)"

xdotool windowfocus --sync "$main"
xdotool key alt+f
sleep 0.3
xdotool key a
about=""
wait_for has_window '^About The Tumblex$' && about=$(find_window '^About The Tumblex$')
check "File, About opens the About window" test -n "$about"
if [[ -n $about ]]; then
    check "About window is mapped" wait_for mapped "$about"
    check "About window is of a kind taskbars leave out" \
        grep -q '_NET_WM_WINDOW_TYPE_UTILITY' <<<"$(property "$about" _NET_WM_WINDOW_TYPE)"
    check "About window has no owner: not transient for any window" \
        grep -q 'not found' <<<"$(property "$about" WM_TRANSIENT_FOR)"
    check "About window carries no icon" grep -q 'not found' <<<"$(property "$about" _NET_WM_ICON)"
    check "About window has a fixed size" fixed_size "$about"
    check "About window has no minimise or maximise button" no_min_max "$about"
fi

xdotool windowfocus --sync "$main"
xdotool key alt+f
sleep 0.3
xdotool key x
status=0
exited=no
for _ in $(seq 100); do
    if ! kill -0 "$program_pid" 2>/dev/null; then exited=yes; break; fi
    sleep 0.05
done
if [[ $exited == yes ]]; then wait "$program_pid" || status=$?; fi
check "Alt+F, X ends the program" test "$exited" = yes
check "exit status is 0" test "$status" -eq 0

if [[ $failures -ne 0 ]]; then
    echo "--- program's output"; cat "$work/program.log"
    exit 1
fi
