#!/usr/bin/env bash
# Keys typed during a draw that stops at the program's limit are handled
# after its message closes, in order, whether the message is closed with the
# mouse or from the keyboard: Shift+Tab six times back to the text box and
# "xy" during the draw, then "z" once the message is gone.
set -euo pipefail

program=$(realpath "$1")
source "$(dirname "$0")/common.sh"

for close in mouse Return; do
    start_draw_past_limit
    send_during_draw xdotool key --delay 10 shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab x y
    wait_long_for limit_message_shown || fail "no message once the draw passed the limit"
    case $close in
        mouse) click_message_button ;;
        Return) keys Return ;;
    esac
    wait_for progress_gone || fail "the message did not close with the $close"
    keys z
    typed=$(copy_focused_box)
    [ "$typed" = "Abxyz" ] || fail "the focused box holds '$typed' after the message, closed with the $close, not 'Abxyz'"
    keys Escape
    expect_exit_after_esc
done
echo "PASS"
