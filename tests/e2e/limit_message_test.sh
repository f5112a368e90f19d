#!/usr/bin/env bash
# The message of a draw stopped at the program's limit: centred on the window,
# with the progress window gone; Return, Space and Esc close it, and the key
# that closed it is not handed to the window afterwards (Space would start
# another draw, Esc would close the window).
set -euo pipefail

program=$(realpath "$1")
source "$(dirname "$0")/common.sh"

centre() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$((X + WIDTH / 2)) $((Y + HEIGHT / 2))"
}

for key in Return space Escape; do
    start_draw_past_limit
    wait_long_for limit_message_shown || fail "no message once the draw passed the limit"
    ! visible_windows | grep -qx "$progress" || fail "the progress window is still up with the message"
    read -r window_x window_y < <(centre "$window")
    read -r message_x message_y < <(centre "$(focused_window)")
    [ $((message_x - window_x)) -ge -1 ] && [ $((message_x - window_x)) -le 1 ] &&
        [ $((message_y - window_y)) -ge -1 ] && [ $((message_y - window_y)) -le 1 ] ||
        fail "the message is centred at ($message_x, $message_y), the window at ($window_x, $window_y)"

    keys "$key"
    wait_for progress_gone || fail "$key did not close the message"
    wait_for window_has_focus || fail "the window did not get the keyboard back after $key"
    # Back to the text box and type: held behind another draw, or lost with the window, this finds nothing.
    keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab k
    typed=$(copy_focused_box)
    [ "$typed" = "Abk" ] || fail "the text box holds '$typed' after $key closed the message, not 'Abk'"
    keys Escape
    expect_exit_after_esc
done
echo "PASS"
