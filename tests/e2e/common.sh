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

# As wait_for, for up to about three minutes: for a draw to reach the program's limit.
wait_long_for() {
    for _ in $(seq 6); do
        if wait_for "$@"; then return 0; fi
    done
    return 1
}

# Waits for the program to end after `what` and checks that it ended with status 0.
expect_exit_after() {
    exited() { ! kill -0 "$pid" 2>/dev/null; }
    wait_for exited || fail "$1 did not end the program"
    local status=0
    wait "$pid" || status=$?
    pid=""
    [ "$status" -eq 0 ] || fail "exit status $status after $1"
}

expect_exit_after_esc() { expect_exit_after Esc; }

# The program's visible top-level windows, one id a line.
visible_windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true; }

find_window() {
    window=$(visible_windows | head -n 1)
    [ -n "$window" ]
}

focused_window() { xdotool getwindowfocus 2>/dev/null || true; }
window_has_focus() { [ "$(focused_window)" = "$window" ]; }

keys() { xdotool key --delay 50 "$@"; }

clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }
clipboard_changed() { [ "$(clipboard)" != "stale" ]; }

# Copies the whole content of the box that has the focus and prints it.
copy_focused_box() {
    # xclip stays behind until another program owns the clipboard: not with
    # the output of $(...), which would wait for it when nothing is copied.
    printf 'stale' | xclip -i -selection clipboard >/dev/null 2>&1
    keys ctrl+a ctrl+c
    wait_for clipboard_changed || fail "nothing was copied from the box"
    # The copy may end with a line break, which $(...) drops.
    clipboard
}

# Starts the program from another folder and waits for its window to have the focus.
start_program() {
    cd /
    "$program" &
    pid=$!
    wait_for find_window || fail "no window appeared"
    wait_for window_has_focus || fail "the window never got the keyboard focus"
}

# With the focus in the text box at start: types `text` there, the grid into
# the columns and rows boxes, and leaves the focus on the draw button.
type_job() {
    xdotool type --delay 20 "$1"
    keys Tab Tab Tab ctrl+a
    xdotool type --delay 20 "$3"
    keys Tab ctrl+a
    xdotool type --delay 20 "$2"
    keys Tab Tab
}

# The progress window of a long draw is up (the main window's is the other).
progress_shown() { [ "$(visible_windows | wc -l)" -eq 2 ]; }
progress_gone() { [ "$(visible_windows | wc -l)" -eq 1 ]; }

# Starts the program and a 10000 x 10000 draw of "Ab", and waits for its
# progress window; the focus stays on the draw button.
start_long_draw() {
    start_program
    type_job "Ab" 10000 10000
    keys space
    wait_for progress_shown || fail "no progress window during a 10000 x 10000 draw"
}

# Runs `command` (input) with the program stopped, so that the input waits in
# the program's connection to the X server, as input made while it is busy does.
send_while_stopped() {
    kill -STOP "$pid"
    local status=0
    "$@" || status=$?
    kill -CONT "$pid"
    [ "$status" -eq 0 ] || fail "sending the input failed (status $status)"
}

# Runs `command` (input for a long draw) with the program stopped, so that the
# input reaches it during the draw however soon this machine would end the
# draw. Fails when the draw has ended.
send_during_draw() { send_while_stopped send_if_drawing "$@"; }
send_if_drawing() {
    if ! progress_shown; then
        kill -CONT "$pid"
        fail "the draw ended before the input came: nothing was tested"
    fi
    "$@"
}

# Starts the program and a 20000 x 20000 draw of "Ab", which passes the
# program's limit, and waits for its progress window; sets `progress` to it.
start_draw_past_limit() {
    start_program
    type_job "Ab" 20000 20000
    keys space
    wait_for progress_shown || fail "no progress window during a 20000 x 20000 draw"
    progress=$(visible_windows | grep -vx "$window")
}

# The message of a draw stopped at the limit is up: a second window, with the keyboard.
limit_message_shown() { [ "$(visible_windows | wc -l)" -eq 2 ] && ! window_has_focus && [ -n "$(focused_window)" ]; }

# Sets X, Y, WIDTH and HEIGHT to a window's client area on the screen. (Under
# a window manager xdotool's getwindowgeometry puts it lower and further right
# by its offset in the frame.)
client_area() {
    local info
    info=$(xwininfo -id "$1")
    X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    WIDTH=$(sed -n 's/.*Width: *//p' <<<"$info")
    HEIGHT=$(sed -n 's/.*Height: *//p' <<<"$info")
}

# The screen point, as "x y", near the right end of an input box (past its
# text): text, ink, background, columns or rows.
box_point() {
    local left width
    case $1 in
        text) left=8 width=144 ;;
        ink) left=176 width=104 ;;
        background) left=304 width=104 ;;
        columns) left=424 width=80 ;;
        rows) left=528 width=80 ;;
        *) fail "no box named $1" ;;
    esac
    client_area "$window"
    echo "$((X + left + width - 8)) $((Y + 68))"
}

# Clicks the limit message's only button, at its bottom right.
click_message_button() {
    client_area "$(focused_window)"
    xdotool mousemove $((X + WIDTH - 50)) $((Y + HEIGHT - 25)) click 1
}

# Starts a window manager that draws frames and title bars, for the rest of
# the test; sets `wm`. Exits with 77 (skipped) when it cannot start. The other
# tests expect a bare X server, so the root window properties it leaves behind
# go with it (the server no longer resets between programs to clear them).
start_window_manager() {
    properties_before=$(root_properties)
    wm=""
    trap stop_window_manager EXIT
    for _ in 1 2 3; do
        openbox --sm-disable &
        wm=$!
        if wait_for wm_ready; then return 0; fi
        kill "$wm" 2>/dev/null || true
        wm=""
    done
    echo "SKIP: the window manager could not start in this X server" >&2
    exit 77
}
root_properties() { xprop -root | sed -n 's/^\([A-Za-z0-9_]*\)(.*/\1/p' | sort -u; }
stop_window_manager() {
    [ -z "$wm" ] || kill "$wm" 2>/dev/null
    wait 2>/dev/null || true
    comm -13 <(echo "$properties_before") <(root_properties) | while read -r name; do
        xprop -root -remove "$name"
    done
}
# Ready once its check window, which dies with it, names it.
wm_ready() {
    local check
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
    [ -n "$check" ] && xprop -id "$check" _NET_WM_NAME 2>/dev/null | grep -q Openbox
}

# Prints every input box as "name: content", clicking into the text box
# first and going on by Tab.
read_boxes() {
    # shellcheck disable=SC2046
    xdotool mousemove $(box_point text) click 1
    for name in text ink background columns rows; do
        [ "$name" = text ] || keys Tab
        printf '%s: %s\n' "$name" "$(copy_focused_box)"
    done
}
