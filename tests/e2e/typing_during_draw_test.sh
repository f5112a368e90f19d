#!/usr/bin/env bash
# Keys typed while a long draw runs are handled after it, in order: during a
# 10000 x 10000 draw, Shift+Tab six times from the draw button back to the
# text box and type there; once the draw has ended the text box holds the
# typed text. Then Esc during a second draw cancels it and keeps the program.
set -euo pipefail

program=$(realpath "$1")
source "$(dirname "$0")/common.sh"

start_long_draw
send_during_draw xdotool key --delay 10 shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab x y
wait_for progress_gone || fail "the draw did not end"

typed=$(copy_focused_box)
[ "$typed" = "Abxy" ] || fail "the text box holds '$typed' after the draw, not 'Abxy'"

# Tab by Tab to the draw button again; Esc ends the draw, not the program.
keys Tab Tab Tab Tab Tab Tab space
wait_for progress_shown || fail "no progress window during the second draw"
keys Escape
wait_for progress_gone || fail "Esc did not end the draw"
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "Esc during a draw ended the program"

keys Escape
expect_exit_after_esc
echo "PASS"
