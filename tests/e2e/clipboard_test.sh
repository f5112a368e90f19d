#!/usr/bin/env bash
# The art copied out of the output box reaches the clipboard with a line feed
# ending every row, as an editor or a terminal takes a pasted text, although
# the box holds the art's CR LF: both the UTF8_STRING and the text/plain
# targets hold exactly punctavo-cli's art of the same text with LF line ends.
set -euo pipefail

program=$(realpath "$1")
cli=$(realpath "$2")
source "$(dirname "$0")/common.sh"

expected=$(mktemp)
copied=$(mktemp)
trap 'rm -f "$expected" "$copied"' EXIT
"$cli" --panel "Ab" >"$expected"

start_program
xdotool type --delay 50 "Ab"
# Six Tabs to the draw button, one more to the output box.
keys Tab Tab Tab Tab Tab Tab space Tab
copy_focused_box >/dev/null
for target in UTF8_STRING text/plain; do
    xclip -o -selection clipboard -t "$target" >"$copied"
    cmp -s "$copied" "$expected" ||
        fail "the clipboard's $target holds $(wc -c <"$copied") bytes ($(tr -cd '\r' <"$copied" | wc -c) CR), not punctavo-cli's $(wc -c <"$expected") with LF line ends"
done

keys Escape
expect_exit_after_esc
echo "PASS"
