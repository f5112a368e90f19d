#!/usr/bin/env bash
# abi_test.sh against a copy of the library without its debug information: it
# cannot compare the types there, so it skips (status 77) and says why.
# abi_stripped_test.sh LIBRARY
set -euo pipefail
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
mkdir "$build/engine"
objcopy --strip-debug "$1" "$build/engine/libpunctavo.so.1"
status=0
said=$(bash "$(dirname "$0")/abi_test.sh" "$build" 2>&1) || status=$?
if [ "$status" != 77 ] || [[ $said != "SKIP: "* ]]; then
  echo "abi_test.sh gave status $status for a library without debug information: $said" >&2
  exit 1
fi
echo "$said"
