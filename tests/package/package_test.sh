#!/usr/bin/env bash
# The Debian packages on this machine: build them with scripts/package.sh, check
# them with lintian, install all four with apt-get, check what they installed
# (the tools, the man pages, the completion, the desktop entry's program and
# icon, the desktop's validators, the window starting from the entry and closing
# with Esc, a C program built with pkg-config against the library, the Python
# module, and the module built by pip into a virtual environment), remove them
# and check that nothing of them is left. Run it as root inside an X server.
# It installs into the running system, so it is skipped (status 77) where that
# would touch what the user has: not root, or one of the packages already there.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/e2e/common.sh"

skip() {
    echo "SKIP: package test: $*" >&2
    exit 77
}
[ "$(id -u)" -eq 0 ] || skip "installing the package into this machine needs root"
names=(punctavo libpunctavo1 libpunctavo-dev python3-punctavo)
not_installed() {
    local state
    state=$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null || true)
    [ -z "$state" ] || [ "$state" = not-installed ]
}
for name in "${names[@]}"; do
    not_installed "$name" || skip "a $name package is on this machine; it is left alone"
done

# -a: a log file on stderr is not cut
mapfile -t packages < <("$root/scripts/package.sh" | tee -a /dev/stderr | grep '\.deb$')
[ "$(for p in "${packages[@]}"; do dpkg-deb -f "$p" Package; done | sort)" = "$(printf '%s\n' "${names[@]}" | sort)" ] ||
    fail "scripts/package.sh made ${packages[*]}"
version=$(dpkg-deb -f "${packages[0]}" Version)
lintian --fail-on error,warning "${packages[@]}" || fail "lintian found errors or warnings"

# Everything the packages hold, as absolute paths.
package_paths=$(for p in "${packages[@]}"; do dpkg-deb --fsys-tarfile "$p" | tar -t; done |
    sed -n 's|^\./\(.\)|/\1|p' | sed 's|/$||' | sort -u)
existing_paths() {
    while IFS= read -r path; do
        if [ -e "$path" ]; then echo "$path"; fi
    done <<<"$package_paths" | sort
}
paths_before=$(existing_paths)
while IFS= read -r path; do
    [ -z "$path" ] || [ -d "$path" ] || skip "$path is on this machine already; the package would replace it"
done <<<"$paths_before"

installed_packages() {
    dpkg-query -W -f='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort
}
packages_before=$(installed_packages)
apt_get() { DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 -y -qq "$@"; }

# Removes the packages and whatever apt installed for them (marked automatic),
# so the machine is left as it was, even when a check fails.
remove_package() {
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
    local added
    added=$(comm -13 <(echo "$packages_before") <(installed_packages) |
        grep -Fx -f <(printf '%s\n' "${names[@]}"; apt-mark showauto) || true)
    if [ -n "$added" ]; then
        # shellcheck disable=SC2086 # package names, one a word
        apt_get purge $added >/dev/null
    fi
}
trap remove_package EXIT
apt_get install --no-install-recommends "${packages[@]}" >/dev/null

[ "$(/usr/bin/punctavo-cli --version)" = "punctavo-cli $version" ] ||
    fail "punctavo-cli --version says '$(/usr/bin/punctavo-cli --version)', the package is $version"
for page in punctavo punctavo-cli; do
    [ "$(man -w "$page")" = "/usr/share/man/man1/$page.1.gz" ] || fail "man -w $page gives '$(man -w "$page")'"
done
completion=$(bash -c 'source /usr/share/bash-completion/bash_completion
    _completion_loader punctavo-cli; complete -p punctavo-cli')
[ "$completion" = "complete -F _punctavo_cli punctavo-cli" ] || fail "bash completion: '$completion'"

# A file of the package, where the package put it.
owned() { [ "$(dpkg-query -S "$1" 2>/dev/null)" = "punctavo: $1" ]; }

entry=/usr/share/applications/punctavo.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate: $entry"
metainfo=$(dpkg-query -L punctavo | grep '^/usr/share/metainfo/.*\.metainfo\.xml$')
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate: $metainfo"
launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
[ "/usr/share/applications/$launchable" = "$entry" ] || fail "the metainfo launches '$launchable'"

program=$(command -v "$(sed -n 's/^Exec=//p' "$entry")") || fail "the entry's Exec is not on the path"
owned "$program" || fail "the entry's Exec resolves to $program, not the package's program"
icon=$(sed -n 's/^Icon=//p' "$entry")
for size in 16 32 48 64 128; do
    file="/usr/share/icons/hicolor/${size}x$size/apps/$icon.png"
    owned "$file" || fail "no icon $file from the package"
    file "$file" | grep -q "PNG image data, $size x $size," || fail "$file: $(file -b "$file")"
done

# Started the way the menu starts it, from another folder.
cd /
"$program" &
pid=$!
find_window() {
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
    [ -n "$window" ]
}
wait_for find_window || fail "no window appeared"
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ]; }
wait_for has_focus || fail "the window never got the keyboard focus"
xdotool key Escape
expect_exit_after_esc

# The library as its users use it, from a folder of their own.
work=$(mktemp -d)
# shellcheck disable=SC2046 # the flags are words
cc -std=c99 -Wall -Wextra -Werror "$root/tests/api/consumer/consumer.c" $(pkg-config --cflags --libs punctavo) \
    -o "$work/consumer" || fail "a C program does not build with pkg-config --cflags --libs punctavo"
# Against the installed tool on the same machine: which face the system's
# fontconfig picks is the machine's affair.
"$work/consumer" | cmp - <(/usr/bin/punctavo-cli --pixels full Hi) ||
    fail "the C program drew another banner than punctavo-cli"
rm -r "$work"
python=$(cd / && /usr/bin/python3 -c 'import punctavo; print(punctavo.render("Hi"))') ||
    fail "the Python module does not import or draw"
[ "$python" = "$(/usr/bin/punctavo-cli Hi)" ] || fail "the Python module drew another banner than punctavo-cli"
# pip builds the module from its sources into a virtual environment, offline,
# against the installed library, and the environment imports its own copy.
work=$(mktemp -d)
cp -r "$root/python" "$work/source"
/usr/bin/python3 -m venv --system-site-packages "$work/venv"
"$work/venv/bin/pip" install -q --no-index --no-build-isolation "$work/source" ||
    fail "pip could not build the module against the installed library"
module=$(cd / && "$work/venv/bin/python" -c 'import punctavo; print(punctavo.__file__)')
[[ $module == "$work/venv/"* ]] || fail "the virtual environment imported $module"
[ "$(cd / && "$work/venv/bin/python" -c 'import punctavo; print(punctavo.render("Hi"))')" = "$python" ] ||
    fail "the module pip built drew another banner"
rm -r "$work"

trap - EXIT
remove_package
for name in "${names[@]}"; do
    not_installed "$name" || fail "$name is still there after the purge"
done
[ "$(installed_packages)" = "$packages_before" ] || fail "the installed packages changed"
[ "$(existing_paths)" = "$paths_before" ] ||
    fail "left behind: $(comm -13 <(echo "$paths_before") <(existing_paths) | tr '\n' ' ')"
echo "PASS"
