#!/usr/bin/env bash
# Characters that no key of the keyboard has, typed during a long draw:
# xdotool maps each for a moment to a spare key, sends the key and maps it
# back, so the window gets keys whose meaning is gone by the time the draw
# lets it read them. After the draw the text box holds them, in order with
# the ASCII typed around them. (With the program stopped, as send_during_draw
# does, nothing could note them: the key map changes back unseen.)
set -euo pipefail

program=$(realpath "$1")
source "$(dirname "$0")/common.sh"

start_program
# Rows without end: the draw goes on until Esc (or the program's limit).
type_job "Ab" 2147483647 1000
keys space
wait_for progress_shown || fail "no progress window during a long draw"
xdotool key --delay 10 shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
# xdotool keeps a character's key mapped for half the delay, 10 ms here:
# the window, which reads input only every few hundredths of a second during
# a draw, misses that; the program's watch of the key map notes it.
xdotool type --delay 20 "x世界y"
progress_shown || fail "the draw ended before the input came: nothing was tested"
keys Escape
wait_for progress_gone || fail "Esc did not end the draw"

typed=$(copy_focused_box)
[ "$typed" = "Abx世界y" ] || fail "the text box holds '$typed' after the draw, not 'Abx世界y'"
keys Escape
expect_exit_after_esc
echo "PASS"
