#!/usr/bin/env bash
# Times the library from C and from Python: the C API's render and pack against
# a start of punctavo-cli, and the Python module against pyfiglet, then writes
# the ratios into README.md.
#   bash bench/library_report.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# Only this report needs the Python peer.
"$root/scripts/setup-debian.sh" python3-pyfiglet
build="$root/build-library-release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPUNCTAVO_WITH_UI=OFF -DPUNCTAVO_WITH_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target api_bench punctavo-cli _punctavo
/usr/bin/python3 "$root/bench/library_report.py" "$build" "$root/README.md"
