#!/usr/bin/env bash
# The real program under a window manager that draws a frame and a title bar:
# the frame's outer rectangle is still 1199 x 750, centred at (360, 165) on the
# 1920 x 1080 screen, and Esc still ends the program with status 0. The
# manager's close request (what its close button sends, here through its
# Alt+F4) during a long draw ends the program with status 0 too.
set -euo pipefail

program=$(realpath "$1")
source "$(dirname "$0")/common.sh"

start_window_manager

"$program" &
pid=$!
wait_for find_window || fail "no window appeared"

# The frame: the client rectangle grown by the frame extents the manager reports.
# Polled, since the window settles its size once the frame is known.
frame() {
    local info extents
    info=$(xwininfo -id "$window")
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ' ')
    [ -n "$extents" ] || return 1
    IFS=, read -r left right top bottom <<<"$extents"
    local x y width height
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    width=$(sed -n 's/.*Width: *//p' <<<"$info")
    height=$(sed -n 's/.*Height: *//p' <<<"$info")
    echo "$((x - left)),$((y - top)),$((width + left + right)),$((height + top + bottom)),$top"
}
# A frame with a title bar (a top extent above 0) whose outer rectangle is the window's.
framed() {
    local now
    now=$(frame) || return 1
    [[ "$now" == 360,165,1199,750,* ]] && [ "${now##*,}" -gt 0 ]
}
wait_for framed || fail "frame is $(frame || echo unknown)"

wait_for window_has_focus || fail "the window never got the keyboard focus"
xdotool key Escape
expect_exit_after_esc
# Started again: a close request from the manager during a long draw.
start_long_draw
keys alt+F4
expect_exit_after "the window manager's close request during a draw"
echo "PASS"
