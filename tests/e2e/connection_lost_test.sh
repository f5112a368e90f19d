#!/usr/bin/env bash
# The program's connection to the display cut by another client (xkill), idle
# and during a long draw: the program ends with the status, and says the
# line on stderr, that README's "How the window behaves" gives for it.
set -euo pipefail

program=$(realpath "$1")
readme=$(dirname "$(realpath "$0")")/../../README.md
source "$(dirname "$0")/common.sh"

# README's sentence on a cut connection, on one line.
sentence=$(tr '\n' ' ' <"$readme" | tr -s ' ' | grep -o 'If its connection to the display is cut[^.]*\.' || true)
[ -n "$sentence" ] || fail "README does not say what happens when the connection to the display is cut"
expected_status=$(sed -n 's/.* with status \([0-9]*\).*/\1/p' <<<"$sentence")
expected_line=$(sed -n 's/.*“\([^”]*\)”.*/\1/p' <<<"$sentence")
[ -n "$expected_status" ] && [ -n "$expected_line" ] || fail "README's sentence names no status or no line: $sentence"

errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
for when in idle drawing; do
    cd /
    "$program" 2>"$errors" &
    pid=$!
    wait_for find_window || fail "no window appeared"
    wait_for window_has_focus || fail "the window never got the keyboard focus"
    if [ "$when" = drawing ]; then
        type_job "Ab" 10000 10000
        keys space
        wait_for progress_shown || fail "no progress window during a 10000 x 10000 draw"
    fi
    xkill -id "$window" >/dev/null
    status=0
    wait "$pid" || status=$?
    pid=""
    [ "$status" -eq "$expected_status" ] || fail "status $status once the connection was cut ($when), README says $expected_status"
    grep -qF "$expected_line" "$errors" || fail "stderr once the connection was cut ($when) lacks '$expected_line': $(cat "$errors")"
done
echo "PASS"
