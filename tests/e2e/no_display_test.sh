#!/usr/bin/env bash
# The window program where no display can be opened (no DISPLAY or
# WAYLAND_DISPLAY, or a DISPLAY with no X server behind it): one line on
# stderr saying what is missing and how to fix it, nothing on stdout, status 1.
set -euo pipefail

program=$(realpath "$1")
expected="punctavo: no display can be opened; run it inside a desktop session, or set DISPLAY to a running X server (for example DISPLAY=:0)"
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs the program with the given environment changes and checks what it says and how it ends.
check() {
    local status=0
    env -u QT_QPA_PLATFORM "$@" "$program" >"$out" 2>"$err" </dev/null || status=$?
    [ "$status" -eq 1 ] || fail "$*: exit status $status"
    [ ! -s "$out" ] || fail "$*: wrote to stdout: $(cat "$out")"
    [ "$(cat "$err")" = "$expected" ] || fail "$*: stderr was: $(cat "$err")"
    [ "$(wc -l <"$err")" -eq 1 ] || fail "$*: stderr is not one line"
}

check -u DISPLAY -u WAYLAND_DISPLAY
check -u WAYLAND_DISPLAY DISPLAY=:4711
echo "PASS"
