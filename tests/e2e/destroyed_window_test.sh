#!/usr/bin/env bash
# The window destroyed by another client (xdotool windowclose), as a crashed
# window manager or the end of a session can do: the program ends with status
# 0, idle and during a long draw, which it cancels.
set -euo pipefail

program=$(realpath "$1")
source "$(dirname "$0")/common.sh"

for when in idle drawing; do
    case $when in
        idle) start_program ;;
        drawing) start_long_draw ;;
    esac
    xdotool windowclose "$window"
    expect_exit_after "the window destroyed from outside ($when)"
done
echo "PASS"
