#!/usr/bin/env bash
# punctavo-cli in a real 80-column terminal (tmux): the default banner fits the
# terminal's width with no blank first or last line, and -w 40 --align center
# prints several blocks, each centred in 40 columns.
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

# The lines the command prints on an 80 x 60 terminal, wrapped lines joined again.
terminal_output() {
    tmux -S "$socket" -f /dev/null new-session -d -x 80 -y 60 \
        "$(printf '%q ' "$cli" "$@"); echo '<end>'; sleep 600"
    for _ in $(seq 100); do
        tmux -S "$socket" capture-pane -p -J | grep -q '^<end>$' && break
        sleep 0.1
    done
    tmux -S "$socket" capture-pane -p -J | sed '/^<end>$/,$d'
    tmux -S "$socket" kill-server
}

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
echo "ok: the banner fits 80 columns; $blocks blocks centred in 40"
