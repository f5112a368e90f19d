#!/usr/bin/env bash
# Runs a command in a private virtual X server with the screen the window
# tests and benchmarks expect: 1920 x 1080 at 96 dpi.
#   scripts/in-x.sh COMMAND [ARGUMENTS...]
# -noreset: by default the server resets whenever its last client leaves, and
# a client that connects during that reset is dropped; the tests start one
# program after another, so one of them now and then found no display.
exec xvfb-run -a -s "-screen 0 1920x1080x24 -dpi 96 -noreset" "$@"
