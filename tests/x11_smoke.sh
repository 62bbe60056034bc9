#!/usr/bin/env bash
# Runs the built program on a real X server (an Xvfb of its own) and checks what a
# window manager would see, then ends it through File, Exit with real keys.
#   tests/x11_smoke.sh path/to/tumblex path/to/APP_ID.desktop
set -euo pipefail
# Run on a private X server of its own.
[[ -n ${TUMBLEX_XVFB:-} ]] || exec "$(dirname "$0")/../tools/with-xvfb" "$0" "$@"
program=$1
desktop_entry=$2
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
# A command of the test itself that fails ends it: say which, and show what
# the program said.
stopped() {
    echo "FAILED: the test stopped at line $1: $2"
    echo "--- program's output"; cat "$work/program.log" 2>/dev/null || echo "(none)"
}
set -E
trap 'stopped "$LINENO" "$BASH_COMMAND"' ERR

failures=0
check() {
    local what=$1; shift
    if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}

# Polls for an event, for 30 seconds at most.
wait_for() {
    local tries=600
    until "$@"; do
        tries=$((tries - 1))
        [[ $tries -gt 0 ]] || return 1
        sleep 0.05
    done
}

"$program" 2>"$work/program.log" &
program_pid=$!
pids+=("$program_pid")

find_window() { xdotool search --all --pid "$program_pid" --name "$1" 2>/dev/null | head -n1 || true; }
has_window() { [[ -n $(find_window "$1") ]]; }
# Properties are read as raw numbers, not as xprop's descriptions of them.
numbers() { xprop -id "$1" -notype -f "$2" 32c ' = $0+\n' "$2" | sed -n 's/^[^=]* = //p' | tr -d ,; }
# The File menu is a popup window of its own, shown once the menu is open.
menu_open() {
    xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null \
        | grep -vxF -e "$main" -e "${about:-none}" | grep -q .
}
mapped() { xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | grep -qx "$1"; }
# WM_NORMAL_HINTS: flags, x, y, width, height, minimum width and height,
# maximum width and height, ...; 16 and 32 among the flags say that the
# minimum and maximum sizes are set.
fixed_size() {
    local -a hints
    read -r -a hints <<<"$(numbers "$1" WM_NORMAL_HINTS)"
    (( (hints[0] & 0x30) == 0x30 && hints[5] > 0 && hints[5] == hints[7] && hints[6] == hints[8] ))
}
# _MOTIF_WM_HINTS: flags, functions, decorations. Minimise is 8 and maximise
# 16 among the functions, 32 and 64 among the decorations.
no_min_max() {
    local -a hints
    read -r -a hints <<<"$(numbers "$1" _MOTIF_WM_HINTS)"
    (( (hints[1] & 0x18) == 0 && (hints[2] & 0x60) == 0 && (hints[1] & 0x20) != 0 ))
}
property() { xprop -id "$1" "$2" 2>/dev/null; }
# Whether the window has the property at all: xprop names each one it
# lists with its type, NAME(TYPE).
has_property() { xprop -id "$1" 2>/dev/null | grep -q "^$2("; }
lacks_property() { ! has_property "$@"; }
# The sizes of the pictures in _NET_WM_ICON: width, height, then the pixels
# of each picture in turn.
icon_sizes() {
    local -a icon
    read -r -a icon <<<"$(numbers "$1" _NET_WM_ICON)"
    local i=0 sizes=""
    while (( i + 1 < ${#icon[@]} )); do
        sizes+="${icon[i]}x${icon[i+1]} "
        i=$(( i + 2 + icon[i] * icon[i+1] ))
    done
    echo "$sizes"
}

main=""
running() { kill -0 "$program_pid" 2>/dev/null; }
shown_or_ended() { has_window "$1" || ! running; }
wait_for shown_or_ended '^The Tumblex$' && main=$(find_window '^The Tumblex$')
check "main window exists" test -n "$main"
if [[ -z $main ]]; then
    running || echo "    the program ended before it showed a window, on DISPLAY=$DISPLAY; its output:"
    cat "$work/program.log"
    exit 1
fi
check "main window is mapped" wait_for mapped "$main"
check "caption is The Tumblex" grep -q '= "The Tumblex"$' <<<"$(property "$main" _NET_WM_NAME)"
check "main window has a fixed size" fixed_size "$main"
check "main window has no minimise or maximise button" no_min_max "$main"
# Desktops match a window to its desktop entry, and so to its icon and
# name, by the entry's StartupWMClass and the window's WM_CLASS class.
wm_class=$(xprop -id "$main" -notype -f WM_CLASS 8s ' = $1\n' WM_CLASS | sed -n 's/^WM_CLASS = "\(.*\)"$/\1/p')
startup_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
check "WM_CLASS class ($wm_class) is the desktop entry's StartupWMClass ($startup_class)" \
    test -n "$wm_class" -a "$wm_class" = "$startup_class"
check "main window carries the book icon in 16 and 32 pixels" \
    bash -c '[[ " $1" == *" 16x16 "* && " $1" == *" 32x32 "* ]]' _ "$(icon_sizes "$main")"

# A roll by keys. Empty entries are refused with a message box, a dialog of
# its own that Enter closes; a roll of 3 dice of 6 sides is not, so the
# Alt+F typed after it reaches the main window's File menu, with no dialog
# in front.
dialog_open() {
    local window
    for window in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | grep -vxF "$main"); do
        property "$window" _NET_WM_WINDOW_TYPE | grep -q '_NET_WM_WINDOW_TYPE_DIALOG' && return 0
    done
    return 1
}
no_dialog_open() { ! dialog_open; }
menu_closed() { ! menu_open; }
xdotool windowfocus --sync "$main"
xdotool key Return
check "Enter on empty entries rolls, and the refusal's message box opens" wait_for dialog_open
xdotool key Return
check "Enter closes the message box" wait_for no_dialog_open
xdotool windowfocus --sync "$main"
xdotool type 3; xdotool key Tab; xdotool type 6; xdotool key Return
xdotool key alt+f
check "3 dice of 6 sides rolled by keys: Alt+F then opens the File menu" wait_for menu_open
check "and no message box refused that roll" no_dialog_open
xdotool key Escape
check "Escape closes the menu" wait_for menu_closed

about=""
xdotool windowfocus --sync "$main"
xdotool key alt+f
check "Alt+F opens the File menu" wait_for menu_open
xdotool key a
wait_for has_window '^About The Tumblex$' && about=$(find_window '^About The Tumblex$')
check "File, About opens the About window" test -n "$about"
if [[ -n $about ]]; then
    check "About window is mapped" wait_for mapped "$about"
    check "About window is a normal window" \
        grep -q '= _NET_WM_WINDOW_TYPE_NORMAL$' <<<"$(property "$about" _NET_WM_WINDOW_TYPE)"
    check "About window asks to be left out of taskbars and pagers" \
        bash -c 'grep -q _NET_WM_STATE_SKIP_TASKBAR <<<"$1" && grep -q _NET_WM_STATE_SKIP_PAGER <<<"$1"' \
        _ "$(property "$about" _NET_WM_STATE)"
    check "About window has no owner: not transient for any window" \
        lacks_property "$about" WM_TRANSIENT_FOR
    check "About window carries no icon" lacks_property "$about" _NET_WM_ICON
    check "About window has a fixed size" fixed_size "$about"
    check "About window has no minimise or maximise button" no_min_max "$about"
fi

xdotool windowfocus --sync "$main"
xdotool key alt+f
check "Alt+F opens the File menu again" wait_for menu_open
xdotool key x
gone() { ! kill -0 "$program_pid" 2>/dev/null; }
status=0
exited=no
if wait_for gone; then exited=yes; wait "$program_pid" || status=$?; fi
check "Alt+F, X ends the program" test "$exited" = yes
check "exit status is 0" test "$status" -eq 0

if [[ $failures -ne 0 ]]; then
    echo "--- program's output"; cat "$work/program.log"
    exit 1
fi
