#!/usr/bin/env bash
# A click during a long draw waits with the keys and comes after those typed
# before it: Shift+Tab back to the text box, "hi", a click at the end of the
# ink symbol box, "Z". After the draw the text box ends in "hi", the ink
# symbol box in "Z", and x轴 and y轴 are as they were.
set -euo pipefail

program=$(realpath "$1")
source "$(dirname "$0")/common.sh"

start_long_draw
ink=$(box_point ink)
# shellcheck disable=SC2086
send_during_draw xdotool key --delay 10 shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab h i \
    mousemove $ink click 1 key Z
wait_for progress_gone || fail "the draw did not end"

boxes=$(read_boxes)
expected="text: Abhi
ink: **Z
background:   
columns: 10000
rows: 10000"
[ "$boxes" = "$expected" ] || fail "after the draw the boxes hold
$boxes
not
$expected"

keys Escape
expect_exit_after_esc
echo "PASS"
