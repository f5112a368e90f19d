#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds the window program and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-debian.sh"
BUILD_TARGET=punctavo "$root/scripts/build.sh" "$root/build"
exec "$root/build/app/punctavo"
