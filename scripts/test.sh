#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds Punctavo and runs every test:
#  1. the normal build's unit, widget, end-to-end and memcheck tests, then the
#     Debian package built, installed into this machine, started and removed
#     (skipped where installing is not acceptable, e.g. not root),
#  2. the npm package built for WebAssembly, installed and tested with Node,
#     and the generator page made from it, tested in headless Chromium,
#  3. the same engine, CLI and widget tests built with AddressSanitizer and
#     UndefinedBehaviorSanitizer,
#  4. a short run of every fuzz target.
# Window tests run in a private virtual X server (scripts/in-x.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# Two font packages that change fontconfig's generic names (monospace, serif,
# sans-serif) on an ordinary machine: the tests must not notice them.
"$root/scripts/setup-debian.sh" fonts-noto-mono fonts-liberation2
in_x() { "$root/scripts/in-x.sh" "$@"; }

"$root/scripts/build.sh" "$root/build"
(cd "$root/build" && in_x ctest --output-on-failure -j "$(nproc)")
status=0
in_x "$root/tests/package/package_test.sh" || status=$?
[ "$status" -eq 0 ] || [ "$status" -eq 77 ] || exit "$status"

# The npm package: the engine built for WebAssembly, packed, installed into an
# empty folder and tested there with Node's test runner; then the page on it,
# and the package in bundlers and under TypeScript.
tarball=$("$root/scripts/wasm.sh" | tail -1)
"$root/tests/wasm/run.sh" "$tarball" "$root/build"
"$root/tests/web/run.sh" "$tarball" "$root/build"
"$root/tests/bundlers/run.sh" "$tarball" "$root/build"

in_x "$root/scripts/sanitize.sh"
"$root/scripts/fuzz.sh" "${PUNCTAVO_FUZZ_SECONDS:-15}"
