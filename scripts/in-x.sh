#!/usr/bin/env bash
# Runs a command in a private virtual X server with the screen the window
# tests and benchmarks expect: 1920 x 1080 at 96 dpi.
#   scripts/in-x.sh COMMAND [ARGUMENTS...]
exec xvfb-run -a -s "-screen 0 1920x1080x24 -dpi 96" "$@"
