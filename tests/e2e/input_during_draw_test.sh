#!/usr/bin/env bash
# Mixed input during a 10000 x 10000 draw (keys, Tab, a click, keys; wheel
# turns and a middle click; a double click) leaves every box as the same input
# does with no draw going on. (A right click opens a menu, which during a draw
# comes after the draw like any click; Esc, which would close the menu,
# cancels the draw instead.)
set -euo pipefail

program=$(realpath "$1")
source "$(dirname "$0")/common.sh"

back_to_text=(shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab)
# Each sequence as xdotool arguments, with a box's name where the pointer goes
# to that box; the focus starts on the draw button.
sequences=(
    "key --delay 10 ${back_to_text[*]} h i Tab k mousemove background click 1 key Z"
    "key --delay 10 ${back_to_text[*]} h mousemove ink click 4 click 5 key i mousemove ink click 2 key Z"
    "key --delay 10 ${back_to_text[*]} h i mousemove columns click --repeat 2 1 key 7"
)

# Runs a sequence, the box names turned into their points.
run_sequence() {
    local -a words=()
    for word in $1; do
        case $word in
            text | ink | background | columns | rows) read -r -a point < <(box_point "$word"); words+=("${point[@]}") ;;
            *) words+=("$word") ;;
        esac
    done
    xdotool "${words[@]}"
}

for sequence in "${sequences[@]}"; do
    start_program
    type_job "Ab" 10000 10000
    run_sequence "$sequence"
    without_draw=$(read_boxes)
    keys Escape
    expect_exit_after_esc

    start_long_draw
    send_during_draw run_sequence "$sequence"
    wait_for progress_gone || fail "the draw did not end"
    during_draw=$(read_boxes)
    keys Escape
    expect_exit_after_esc

    [ "$during_draw" = "$without_draw" ] ||
        fail "'$sequence' during a draw leaves
$during_draw
not as with no draw
$without_draw"
done
echo "PASS"
