# Helpers shared by the end-to-end scripts; they set `pid` to the program's process.
pid=""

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

# Waits for the program to end after Esc and checks that it ended with status 0.
expect_exit_after_esc() {
    exited() { ! kill -0 "$pid" 2>/dev/null; }
    wait_for exited || fail "Esc did not end the program"
    local status=0
    wait "$pid" || status=$?
    pid=""
    [ "$status" -eq 0 ] || fail "exit status $status"
}
