#!/usr/bin/env bash
# Alt+F4 during a long draw cancels it and closes the window: the program
# ends with status 0, as it does when no draw is going on.
set -euo pipefail

program=$(realpath "$1")
source "$(dirname "$0")/common.sh"

start_program
type_job "Ab" 10000 10000
keys space
wait_for progress_shown || fail "no progress window during a 10000 x 10000 draw"
keys alt+F4
expect_exit_after "Alt+F4 during a draw"
echo "PASS"
