#!/usr/bin/env bash
# The library installed into a temporary prefix and moved from there, used as
# its users use it: the README's C program built with pkg-config, a C++
# program built with find_package and, given a Python, the module built by pip
# into a virtual environment, each drawing the banner the API draws in the
# build tree; and the moved punctavo-cli (which links the engine in) and the
# module finding the FIGlet fonts installed with them. /usr/share/figlet may
# hold every shipped font, so they are asked for one only the moved tree
# holds, a copy of its standard.flf.
# consumer_test.sh BUILD_DIR CONSUMER_SOURCE_DIR EXPECTED_FILE [PYTHON]
set -euo pipefail
build=$1 source=$2 expected=$3 python=${4:-}
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for component in programs library development; do
  cmake --install "$build" --prefix "$work/installed" --component "$component" >/dev/null
done
# Every file finds the others from where it is.
prefix=$work/prefix
mv "$work/installed" "$prefix"
libdir=$(dirname "$(find "$prefix" -name 'libpunctavo.so.1' -print -quit)")
export PKG_CONFIG_PATH=$libdir/pkgconfig
figlet=$prefix/share/punctavo/figlet
cp "$figlet/standard.flf" "$figlet/moved-standard.flf"
unset FIGLET_FONTDIR

fail() {
  echo "$*" >&2
  exit 1
}
"$prefix/bin/punctavo-cli" --font "$figlet/standard.flf" Hello >"$work/figlet_expected"
"$prefix/bin/punctavo-cli" --font moved-standard Hello >"$work/figlet_cli" ||
  fail "the moved punctavo-cli did not find its fonts"
cmp "$work/figlet_cli" "$work/figlet_expected"
echo "the moved punctavo-cli drew in a FIGlet font of its own tree"
[ "$(realpath "$(pkg-config --variable=libdir punctavo)")" = "$(realpath "$libdir")" ] ||
  fail "pkg-config's libdir is $(pkg-config --variable=libdir punctavo), not $libdir"
[ "$(realpath "$(pkg-config --variable=includedir punctavo)")" = "$(realpath "$prefix/include")" ] ||
  fail "pkg-config's includedir is $(pkg-config --variable=includedir punctavo), not $prefix/include"

# The README's C program is this one.
awk '/^### C, built with pkg-config/ { found = 1 } found && /^```$/ { exit } found && on { print } found && /^```c$/ { on = 1 }' \
  "$root/README.md" | cmp - "$source/consumer.c" || fail "the README's C program is not $source/consumer.c"
# shellcheck disable=SC2046 # the flags are words
cc -std=c99 -Wall -Wextra -Werror "$source/consumer.c" $(pkg-config --cflags --libs punctavo) -o "$work/c_consumer"
LD_LIBRARY_PATH=$libdir "$work/c_consumer" | cmp - "$expected"

# The C++ program with the default compiler, and with clang and libc++, whose
# <cxxabi.h> lacks libstdc++'s types.
cpp_consumer() {
  local name=$1
  shift
  cmake -S "$source" -B "$work/$name" -DCMAKE_PREFIX_PATH="$prefix" "$@" >/dev/null
  cmake --build "$work/$name" >/dev/null
  "$work/$name/consumer" | cmp - "$expected"
}
cpp_consumer cpp
cpp_consumer libcxx -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-stdlib=libc++
echo "C and C++ consumers built and drew the banner"

[ -n "$python" ] || exit 0
# pip builds the module offline from a copy of its sources, and it loads the
# prefix's library without LD_LIBRARY_PATH.
cp -r "$root/python" "$work/python"
"$python" -m venv --system-site-packages "$work/venv"
"$work/venv/bin/pip" install -q --no-index --no-build-isolation "$work/python"
loaded=$(cd / && env -u LD_LIBRARY_PATH -u PYTHONPATH "$work/venv/bin/python" -c '
import sys, punctavo
with open(sys.argv[1], "w", encoding="utf-8") as banner:
    banner.write(punctavo.render("Hi", pixels="full"))
with open(sys.argv[2], "w", encoding="utf-8") as banner:
    banner.write(punctavo.render("Hello", font="moved-standard"))
print(next(line.split()[-1] for line in open("/proc/self/maps") if "/libpunctavo.so" in line))' \
  "$work/python_banner" "$work/python_figlet")
[ "$loaded" = "$(realpath "$libdir/libpunctavo.so.1")" ] || fail "the module pip built loaded $loaded"
cmp "$work/python_banner" "$expected"
cmp "$work/python_figlet" "$work/figlet_expected"
echo "the module pip built drew the banner with the prefix's library, and in a FIGlet font of its tree"
