#!/usr/bin/env bash
# punctavo-cli in a real 80-column terminal (tmux): the default banner fits the
# terminal's width with no blank first or last line, -w 40 --align center
# prints several blocks, each centred in 40 columns, narrow symbols, tabs,
# blank lines, mixed directions and wide ambiguous symbols keep the art in line.
#   terminal_test.sh PUNCTAVO_CLI
set -euo pipefail
cli=$(realpath "$1")
export LC_ALL=C.UTF-8
work=$(mktemp -d)
socket="$work/tmux"
trap 'tmux -S "$socket" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
columns() { printf '%s' "$1" | wc -L; }
leading_spaces() { local line=$1; local trimmed=${line#"${line%%[! ]*}"}; echo $((${#line} - ${#trimmed})); }

# The lines a shell command prints on an 80 x 60 terminal, wrapped lines joined again.
terminal_shows() {
    tmux -S "$socket" -f /dev/null new-session -d -x 80 -y 60 "$1; echo '<end>'; sleep 600"
    for _ in $(seq 100); do
        tmux -S "$socket" capture-pane -p -J | grep -q '^<end>$' && break
        sleep 0.1
    done
    tmux -S "$socket" capture-pane -p -J | sed '/^<end>$/,$d'
    tmux -S "$socket" kill-server
}

# The lines punctavo-cli prints with these arguments.
terminal_output() { terminal_shows "$(printf '%q ' "$cli" "$@")"; }

mapfile -t art < <(terminal_output "Hello, world")
[ ${#art[@]} -gt 0 ] || fail "no banner"
[ -n "${art[0]// /}" ] || fail "the first line is blank"
[ -n "${art[-1]// /}" ] || fail "the last line is blank"
for line in "${art[@]}"; do
    [ "$(columns "$line")" -le 80 ] || fail "a line is wider than 80 columns: $line"
done

# Blocks are runs of lines between blank lines; each one's left margin (its
# fewest leading spaces) and right margin (40 less its widest line) differ by
# at most the one column that cannot be split.
mapfile -t art < <(terminal_output -w 40 --align center "Hello world again")
blocks=0
check_block() {
    [ "$right" -ge 0 ] || return 0
    blocks=$((blocks + 1))
    [ $((right - left)) -ge 0 ] && [ $((right - left)) -le 1 ] ||
        fail "block $blocks is not centred: $left columns left, $right right"
}
left=99 right=-1
for line in "${art[@]}" ""; do
    if [ -z "${line// /}" ]; then
        check_block
        left=99 right=-1
        continue
    fi
    [ "$(columns "$line")" -le 40 ] || fail "a line is wider than 40 columns: $line"
    spaces=$(leading_spaces "$line")
    [ "$spaces" -lt "$left" ] && left=$spaces
    margin=$((40 - $(columns "$line")))
    if [ "$right" -lt 0 ] || [ "$margin" -lt "$right" ]; then right=$margin; fi
done
[ "$blocks" -ge 2 ] || fail "$blocks block(s), expected several"

# Every line of every block as wide as the others, counted by `count`.
same_widths() {
    local count=$1 width=-1 line columns
    shift
    for line in "$@"; do
        if [ -z "${line// /}" ]; then width=-1; continue; fi
        columns=$($count "$line")
        [ "$columns" -le 80 ] || fail "a line is wider than 80 columns: $line"
        [ "$width" -lt 0 ] && width=$columns
        [ "$columns" -eq "$width" ] || fail "lines of one block differ in width: $line"
    done
}
# Where ▀ ▄ █ take two columns: every symbol but a space counts 2.
ambiguous_columns() { local ink=${1// /}; echo $((${#1} + ${#ink})); }

mapfile -t art < <(terminal_output -i '#' 'Hello world')
[ ${#art[@]} -gt 0 ] || fail "no banner for -i '#'"
same_widths columns "${art[@]}"

# A tab leaves a wide gap between a and b; the blank line is one more blank row before c.
mapfile -t art < <(terminal_shows "printf 'a\\tb\\n\\nc\\n' | $(printf '%q' "$cli")")
blank_run=0 longest_blank_run=0 widest_gap=0
for line in "${art[@]}"; do
    if [ -z "${line// /}" ]; then blank_run=$((blank_run + 1)); continue; fi
    [ "$blank_run" -gt "$longest_blank_run" ] && longest_blank_run=$blank_run
    blank_run=0
    gap=$(sed 's/^ *//; s/ *$//' <<<"$line" | grep -o ' *' | awk '{ if (length > w) w = length } END { print w + 0 }')
    [ "$gap" -gt "$widest_gap" ] && widest_gap=$gap
done
[ "$longest_blank_run" -eq 2 ] || fail "a blank line gave $longest_blank_run blank rows between banners, expected 2"
[ "$widest_gap" -ge 20 ] || fail "the tab left a gap of only $widest_gap columns"

# The Hebrew word beside x looks as it does alone, at the right end of the art.
# The terminal drops the spaces that end a line: they are put back first.
padded() {
    local line widest=0
    for line in "$@"; do [ "$(columns "$line")" -gt "$widest" ] && widest=$(columns "$line"); done
    for line in "$@"; do printf "%s%$((widest - $(columns "$line")))s\n" "$line" ""; done
}
check_hebrew_beside_x() {
    mapfile -t word < <(terminal_output "$@" 'שם')
    mapfile -t word < <(padded "${word[@]}")
    mapfile -t mixed < <(terminal_output "$@" 'x שם')
    mapfile -t mixed < <(padded "${mixed[@]}")
    local word_width line tail right_end=()
    word_width=$(columns "${word[0]}")
    for line in "${mixed[@]}"; do
        tail=${line: -word_width}
        [ -n "${tail// /}" ] && right_end+=("$tail")
    done
    [ "${right_end[*]}" = "${word[*]}" ] || fail "the Hebrew word is not drawn right to left beside x ($*)"
}
check_hebrew_beside_x
check_hebrew_beside_x --font 'DejaVu Sans'

mapfile -t art < <(terminal_output --ambiguous-width 2 Hi)
[ ${#art[@]} -gt 0 ] || fail "no banner for --ambiguous-width 2"
same_widths ambiguous_columns "${art[@]}"
echo "ok: the banner fits 80 columns; $blocks blocks centred in 40; symbols, tabs, blank lines, directions and wide symbols in line"
