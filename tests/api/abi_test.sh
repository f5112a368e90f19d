#!/usr/bin/env bash
# The built libpunctavo.so.1 against the ABI recorded for its release in
# tests/api/abi/: a function removed or changed fails, and so does one added,
# until the recorded file is made anew in the same commit.
#   abi_test.sh BUILD_DIR            compare
#   abi_test.sh --record BUILD_DIR   write the recorded file from the build
set -euo pipefail
record=0
if [ "${1:-}" = --record ]; then
  record=1
  shift
fi
build=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
headers=$root/engine/include/punctavo
recorded=$root/tests/api/abi/libpunctavo.so.1.abi
library=$build/engine/libpunctavo.so.1
[ -e "$library" ] || library=$(find "$build" -name libpunctavo.so.1 -print -quit)
if [ -z "$library" ] || [ ! -e "$library" ]; then
  echo "no libpunctavo.so.1 under $build" >&2
  exit 1
fi
for tool in abidw abidiff; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: install abigail-tools (scripts/setup-debian.sh)" >&2; exit 1; }
done

# The public headers' types only, named by hashes of what they are, with no
# paths or lines, so that a rebuild of the same sources writes the same file.
abi=$(abidw --headers-dir "$headers" --drop-private-types --exported-interfaces-only --no-corpus-path \
  --no-comp-dir-path --no-show-locs --no-elf-needed --type-id-style hash "$library" | sed -E "s/ path='[^']*'//")
# Without debug information abidw sees symbols alone, and abidiff passes
# whatever became of the functions' parameters and types.
if ! grep -q "<function-decl name='punctavo_version'" <<<"$abi"; then
  reason="no types in $library: build it with debug information (RelWithDebInfo or Debug)"
  if [ "$record" = 1 ]; then
    echo "$reason" >&2
    exit 1
  fi
  echo "SKIP: the ABI is not compared: $reason" >&2
  exit 77
fi

if [ "$record" = 1 ]; then
  echo "$abi" >"$recorded"
  echo "recorded ${recorded#"$root"/}"
  exit 0
fi

compare() {
  abidiff --headers-dir2 "$headers" --drop-private-types --fail-no-debug-info "$@" "$recorded" "$library"
}

status=0
report=$(compare) || status=$?
if [ "$status" = 0 ]; then
  echo "the ABI is the one recorded in ${recorded#"$root"/}"
  exit 0
fi
echo "$report"
if (( status & 1 )); then
  echo "abidiff failed (status $status)" >&2
elif (( status & 8 )); then
  echo "a function of the recorded ABI is gone: 1.x keeps every function" >&2
elif compare --no-added-syms >/dev/null; then
  echo "functions were added: record the ABI anew in the same commit with" >&2
  echo "  tests/api/abi_test.sh --record $build" >&2
else
  echo "the ABI changed from the recorded one: 1.x keeps every function's meaning; a change that keeps it" >&2
  echo "(an enumerator added at the end) is recorded anew with tests/api/abi_test.sh --record $build" >&2
fi
exit 1
