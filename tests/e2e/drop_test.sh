#!/usr/bin/env bash
# Dragging two lines from the text box onto the ink symbol box: the box takes
# the first line and the text box keeps both, although the drag was a move.
set -euo pipefail

program=$(realpath "$1")
source "$(dirname "$0")/common.sh"

start_program
xdotool type --delay 20 "Ab"
keys Return
xdotool type --delay 20 "Cd"
keys ctrl+a

# With no window manager the client area starts at the window's corner; the
# text box is at (8, 56), the ink symbol box at (176, 56), both 24 high.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + 14)) $((Y + 66)) mousedown 1
for step in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove $((X + 14 + step * 20)) $((Y + 66))
    sleep 0.05
done
xdotool mousemove $((X + 260)) $((Y + 68))
sleep 0.2
xdotool mouseup 1

sleep 0.5

# The ink symbol box is the next tab stop after the text box.
keys Tab
ink=$(copy_focused_box)
[ "$ink" = "**Ab" ] || fail "the ink symbol box holds '$ink' after the drop, not '**Ab'"
keys shift+Tab
text=$(copy_focused_box)
[ "$text" = "Ab"$'\n'"Cd" ] || fail "the text box holds '$text' after the drop"

keys Escape
expect_exit_after_esc
echo "PASS"
