#!/usr/bin/env bash
# The programs and the library installed into a temporary prefix and moved
# from there find the FIGlet fonts installed with them: punctavo-cli, which
# links the engine in, and, given a Python, the build's module loading the
# moved library. /usr/share/figlet may hold every shipped font, so they are
# asked for one only the moved tree holds, a copy of its standard.flf.
# relocated_test.sh BUILD_DIR [PYTHON]
set -euo pipefail
build=$1 python=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for component in programs library; do
  cmake --install "$build" --prefix "$work/installed" --component "$component" >/dev/null
done
prefix=$work/moved
mv "$work/installed" "$prefix"
folder=$prefix/share/punctavo/figlet
cp "$folder/standard.flf" "$folder/moved-standard.flf"
unset FIGLET_FONTDIR

fail() {
  echo "$*" >&2
  exit 1
}
"$prefix/bin/punctavo-cli" --font "$folder/standard.flf" Hello >"$work/expected"
"$prefix/bin/punctavo-cli" --font moved-standard Hello >"$work/cli" || fail "the moved punctavo-cli did not find its fonts"
cmp "$work/cli" "$work/expected"
echo "the moved punctavo-cli drew in a font of its own tree"

[ -n "$python" ] || exit 0
libdir=$(dirname "$(find "$prefix" -name 'libpunctavo.so.1' -print -quit)")
loaded=$(LD_LIBRARY_PATH=$libdir PYTHONPATH=$build/python "$python" -c '
import sys, punctavo
with open(sys.argv[1], "w", encoding="utf-8") as banner:
    banner.write(punctavo.render("Hello", font="moved-standard"))
print(next(line.split()[-1] for line in open("/proc/self/maps") if "/libpunctavo.so" in line))' "$work/python") ||
  fail "the module on the moved library did not find its fonts"
[ "$loaded" = "$(realpath "$libdir/libpunctavo.so.1")" ] || fail "the module loaded $loaded"
cmp "$work/python" "$work/expected"
echo "the module on the moved library drew in a font of its tree"
