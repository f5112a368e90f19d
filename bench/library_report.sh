#!/usr/bin/env bash
# Times the library from C and from Python: the C API's render and pack against
# a start of punctavo-cli, and the Python module against pyfiglet and (through
# Node) the JavaScript FIGlet library, then writes the ratios into README.md.
#   bash bench/library_report.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# Only this report needs the peers (pyfiglet draws with the figlet package's fonts).
"$root/scripts/setup-debian.sh" python3-pyfiglet figlet nodejs
# Debian's npm, unless the machine's Node brought its own.
command -v npm >/dev/null || "$root/scripts/setup-debian.sh" npm
build="$root/build-library-release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPUNCTAVO_WITH_UI=OFF -DPUNCTAVO_WITH_TESTS=OFF >/dev/null
cmake --build "$build" -j "${PUNCTAVO_JOBS:-$(nproc)}" --target api_bench punctavo-cli _punctavo
/usr/bin/python3 "$root/bench/library_report.py" "$build" "$root/README.md"
