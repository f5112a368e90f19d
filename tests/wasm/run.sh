#!/usr/bin/env bash
# Installs the packed npm package into an empty folder, offline, and runs its
# tests there with Node's own test runner:
#   tests/wasm/run.sh TARBALL [BUILD_DIR]
# BUILD_DIR (default: build) is a native build holding the golden rows as the
# library sees them (tests/golden_calls.json), which the golden tests call.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
tarball=$(realpath "$1")
build=$(realpath "${2:-$root/build}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
echo '{ "name": "punctavo-package-test", "private": true, "type": "module" }' >package.json
npm install --offline --no-audit --no-fund --silent "$tarball"
cp "$root"/tests/wasm/*.mjs .
PUNCTAVO_SOURCE_DIR="$root" PUNCTAVO_GOLDEN_CALLS="$build/tests/golden_calls.json" node --test
