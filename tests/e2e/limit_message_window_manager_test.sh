#!/usr/bin/env bash
# Under a window manager, input that comes as the limit's message closes goes
# where it was aimed, ahead of the input after it. The program is stopped at
# the message, so that the message's close, a click into the rows box and "k"
# wait together in its connection, as they do while it is busy; once it runs
# again, a click into the text box and "j". The rows box gets the "k" and the
# text box the "j", whether the message was closed with Return or its button.
# The same for the font dialog confirmed with Return: a click into the rows
# box while it closes, then a click into the columns box and "7" afterwards.
set -euo pipefail

program=$(realpath "$1")
source "$(dirname "$0")/common.sh"

close_then_type_in_rows() {
    case $1 in
        Return) xdotool key Return ;;
        mouse) click_message_button ;;
    esac
    # shellcheck disable=SC2046
    xdotool mousemove $(box_point rows) click 1 key k
}

start_window_manager
for close in Return mouse; do
    start_draw_past_limit
    wait_long_for limit_message_shown || fail "no message once the draw passed the limit"
    send_while_stopped close_then_type_in_rows "$close"
    wait_for progress_gone || fail "the message did not close with the $close"
    # shellcheck disable=SC2046
    xdotool mousemove $(box_point text) click 1 key j
    boxes=$(read_boxes | grep -E '^(text|rows):')
    [ "$boxes" = $'text: Abj\nrows: 20000k' ] ||
        fail "after the message, closed with the $close, the boxes hold: $boxes"
    keys Escape
    expect_exit_after_esc
done

start_program
client_area "$window"
xdotool mousemove $((X + 690)) $((Y + 48)) click 1  # the font button
wait_for progress_shown || fail "the font button opened no dialog"
# shellcheck disable=SC2046
send_while_stopped xdotool key Return mousemove $(box_point rows) click 1
wait_for progress_gone || fail "Return did not close the font dialog"
# shellcheck disable=SC2046
xdotool mousemove $(box_point columns) click 1 key 7
typed=$(copy_focused_box)
[ "$typed" = "507" ] || fail "after the font dialog the focused box holds '$typed', not the columns box's '507'"
keys Escape
expect_exit_after_esc
echo "PASS"
