#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds Punctavo and runs every test:
#  1. the normal build's unit, widget, end-to-end and memcheck tests, then the
#     Debian package built, installed into this machine, started and removed
#     (skipped where installing is not acceptable, e.g. not root),
#  2. the same engine, CLI and widget tests built with AddressSanitizer and
#     UndefinedBehaviorSanitizer,
#  3. a short run of every fuzz target.
# Window tests run in a private virtual X server of 1920 x 1080 at 96 dpi.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-debian.sh"
in_x() { xvfb-run -a -s "-screen 0 1920x1080x24 -dpi 96" "$@"; }

"$root/scripts/build.sh" "$root/build"
(cd "$root/build" && in_x ctest --output-on-failure -j "$(nproc)")
status=0
in_x "$root/tests/package/package_test.sh" || status=$?
[ "$status" -eq 0 ] || [ "$status" -eq 77 ] || exit "$status"

in_x "$root/scripts/sanitize.sh"
"$root/scripts/fuzz.sh" "${PUNCTAVO_FUZZ_SECONDS:-15}"
