#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds Punctavo and starts the window program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-debian.sh"
"$root/scripts/build.sh" "$root/build"
exec "$root/build/app/punctavo"
