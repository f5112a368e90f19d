#!/usr/bin/env bash
# The real program in the test run's X server (1920 x 1080, no window manager):
# window rectangle, title and icon, current directory, typing into the text box at
# start, and Esc ending the process with status 0.
set -euo pipefail

program=$(realpath "$1")
caption="$(printf '%135s' '')Punctavo$(printf '%61s' '')"
source "$(dirname "$0")/common.sh"

# The property's value between its first and last double quote.
quoted_property() {
    xprop -id "$window" "$1" | sed -n 's/^[^"]*"\(.*\)"$/\1/p'
}

# Started from another folder, which the program leaves for its own.
cd /
"$program" &
pid=$!
wait_for find_window || fail "no window appeared"

geometry=$(xwininfo -id "$window")
x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$geometry")
y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$geometry")
width=$(sed -n 's/.*Width: *//p' <<<"$geometry")
height=$(sed -n 's/.*Height: *//p' <<<"$geometry")
[ "$x,$y,$width,$height" = "360,165,1199,750" ] || fail "window at $x,$y,$width,$height"

[ "$(quoted_property _NET_WM_NAME)" = "$caption" ] || fail "_NET_WM_NAME is '$(quoted_property _NET_WM_NAME)'"
[ "$(quoted_property WM_NAME)" = "$caption" ] || fail "WM_NAME is '$(quoted_property WM_NAME)'"

# The application icon in all five sizes, for the title bar and the taskbar.
icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
[ "$icons" = "Icon (16 x 16) Icon (32 x 32) Icon (48 x 48) Icon (64 x 64) Icon (128 x 128) " ] ||
    fail "window icons: $icons"

[ "$(readlink "/proc/$pid/cwd")" = "$(dirname "$program")" ] || fail "current directory is $(readlink "/proc/$pid/cwd")"

has_focus() { [ "$(xdotool getwindowfocus)" = "$window" ]; }
wait_for has_focus || fail "the window never got the keyboard focus"

# Typing lands in the text box: select all of it, copy, read the clipboard.
xdotool type --delay 20 "dots 1"
xdotool key --delay 20 ctrl+a ctrl+c
clipboard_holds_text() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "dots 1" ]; }
wait_for clipboard_holds_text || fail "clipboard holds '$(xclip -o -selection clipboard 2>/dev/null || true)'"

xdotool key Escape
expect_exit_after_esc
echo "PASS"
