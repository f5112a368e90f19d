# Helpers shared by the end-to-end scripts; they set `pid` to the program's
# process, and find_window sets `window` to its main window.
pid=""
window=""

fail() {
    echo "FAIL: $*" >&2
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; fi
    exit 1
}

# Waits up to about thirty seconds for `condition` (a command) to succeed: a
# busy machine can take that long to start a program and show its window.
wait_for() {
    for _ in $(seq 300); do
        if "$@"; then return 0; fi
        sleep 0.1
    done
    return 1
}

# The program's visible top-level windows, one id a line.
visible_windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true; }

find_window() {
    window=$(visible_windows | head -n 1)
    [ -n "$window" ]
}

focused_window() { xdotool getwindowfocus 2>/dev/null || true; }
has_focus() { [ "$(focused_window)" = "$window" ]; }

clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }

# Waits for the program to end after Esc and checks that it ended with status 0.
expect_exit_after_esc() {
    exited() { ! kill -0 "$pid" 2>/dev/null; }
    wait_for exited || fail "Esc did not end the program"
    local status=0
    wait "$pid" || status=$?
    pid=""
    [ "$status" -eq 0 ] || fail "exit status $status"
}
