#!/usr/bin/env bash
# The real program under a window manager that draws a frame and a title bar:
# the frame's outer rectangle is still 1199 x 750, centred at (360, 165) on the
# 1920 x 1080 screen, and Esc still ends the program with status 0. The
# manager's close request (what its close button sends, here through its
# Alt+F4) during a long draw ends the program with status 0 too.
set -euo pipefail

program=$(realpath "$1")
source "$(dirname "$0")/common.sh"

# The window manager runs only for this test: the other tests expect a bare X
# server, so the root window properties it leaves behind go with it (the
# server no longer resets between programs to clear them).
root_properties() { xprop -root | sed -n 's/^\([A-Za-z0-9_]*\)(.*/\1/p' | sort -u; }
properties_before=$(root_properties)
stop_window_manager() {
    [ -z "$wm" ] || kill "$wm" 2>/dev/null
    wait 2>/dev/null || true
    comm -13 <(echo "$properties_before") <(root_properties) | while read -r name; do
        xprop -root -remove "$name"
    done
}
wm=""
trap stop_window_manager EXIT
# Ready once its check window, which dies with it, names it.
wm_ready() {
    local check
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
    [ -n "$check" ] && xprop -id "$check" _NET_WM_NAME 2>/dev/null | grep -q Openbox
}
for _ in 1 2 3; do
    openbox --sm-disable &
    wm=$!
    if wait_for wm_ready; then break; fi
    kill "$wm" 2>/dev/null || true
    wm=""
done
if [ -z "$wm" ]; then
    echo "SKIP: the window manager could not start in this X server" >&2
    exit 77
fi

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
