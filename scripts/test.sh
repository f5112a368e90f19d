#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds Punctavo and runs every test.
# Window tests run in a private virtual X server of 1920 x 1080.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-debian.sh"
"$root/scripts/build.sh" "$root/build"
cd "$root/build"
xvfb-run -a -s "-screen 0 1920x1080x24 -dpi 96" ctest --output-on-failure -j "$(nproc)"
