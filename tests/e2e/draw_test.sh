#!/usr/bin/env bash
# The real program in the test run's X server (no window manager), driven by
# keyboard only: type a text, Tab to the draw button and press Space, copy the
# art out of the output box and compare it with punctavo-cli's art of the same
# text; open the font chooser, leave it with Esc, draw again, same art.
set -euo pipefail

program=$(realpath "$1")
cli=$(realpath "$2")
text="Ab"
source "$(dirname "$0")/common.sh"

check_art() {
    local art=$1
    [ "$(wc -l <<<"$art")" -eq 30 ] || fail "art has $(wc -l <<<"$art") lines"
    local widths
    widths=$(awk '{ print length($0) }' <<<"$art" | sort -u)
    [ "$widths" = "100" ] || fail "art line widths: $widths"
    grep -q '\*\*' <<<"$art" || fail "art holds no ink"
    [ "$art" = "$expected" ] || fail "art differs from punctavo-cli's"
}

expected=$("$cli" --panel --crlf "$text" | tr -d '\r')
[ -n "$expected" ] || fail "punctavo-cli gave no art"

start_program

# The focus starts in the text box; six Tabs lead to the draw button, one more to the output box.
xdotool type --delay 50 "$text"
keys Tab Tab Tab Tab Tab Tab space Tab
first=$(copy_focused_box)
check_art "$first"

# Back to the font button, open the chooser with Space and leave it with Esc.
keys shift+Tab shift+Tab space
chooser_open() { [ "$(visible_windows | wc -l)" -eq 2 ] && ! window_has_focus && [ -n "$(focused_window)" ]; }
wait_for chooser_open || fail "the font chooser did not open with the focus"
keys Escape
chooser_closed() { [ "$(visible_windows | wc -l)" -eq 1 ]; }
wait_for chooser_closed || fail "Esc did not close the font chooser"
kill -0 "$pid" 2>/dev/null || fail "Esc in the font chooser ended the program"
wait_for window_has_focus || fail "the window did not get the focus back"

# The focus is back on the font button: draw again and copy.
keys Tab space Tab
second=$(copy_focused_box)
[ "$second" = "$first" ] || fail "the art changed after a cancelled font choice"

keys Escape
expect_exit_after_esc
echo "PASS"
