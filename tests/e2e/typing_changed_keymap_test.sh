#!/usr/bin/env bash
# Characters that no key of the keyboard has, typed during a long draw as a
# program that types them does (xdotool type): a spare key mapped to the
# character for a moment, pressed, and mapped back at once, so the window
# gets keys whose meaning is gone by the time the draw lets it read them.
# After the draw the text box holds them, in order with the ASCII typed
# around them. Each mapping is held for a while before the press, so that
# the program's watch of the key map sees it however busy the machine is
# (xdotool holds it for only half its delay). (With the program stopped, as
# send_during_draw does, nothing could note them: the key map changes back
# unseen.)
set -euo pipefail

program=$(realpath "$1")
source "$(dirname "$0")/common.sh"

start_program
# Rows without end: the draw goes on until Esc (or the program's limit).
type_job "Ab" 2147483647 1000
keys space
wait_for progress_shown || fail "no progress window during a long draw"
xdotool key --delay 10 shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
# The last key no symbol is mapped to, as xdotool takes for a character no key
# has. (Remapping the first, keycode 8, during a draw broke the window's X
# connection in about four runs in ten under Xvfb.)
spare=$(xmodmap -pke | awk '$1 == "keycode" && NF == 3 { last = $2 } END { print last }')
[ -n "$spare" ] || fail "the key map has no spare key"
type_through_spare_key() {
  xmodmap -e "keycode $spare = $1"
  sleep 0.3
  xdotool key "$1"
  xmodmap -e "keycode $spare ="
}
keys x
type_through_spare_key U4E16  # 世
type_through_spare_key U754C  # 界
keys y
progress_shown || fail "the draw ended before the input came: nothing was tested"
keys Escape
wait_for progress_gone || fail "Esc did not end the draw"

typed=$(copy_focused_box)
[ "$typed" = "Abx世界y" ] || fail "the text box holds '$typed' after the draw, not 'Abx世界y'"
keys Escape
expect_exit_after_esc
echo "PASS"
