#!/usr/bin/env bash
# Makes the performance report: builds an optimised tree, runs the engine and
# window benchmarks and times punctavo-cli against a Python Pillow script doing
# the same job, then writes the figures into README.md.
#   bash bench/report.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# Only the report needs the yardstick script's imaging library and GNU time.
"$root/scripts/setup-debian.sh" python3-pil time
build="$root/build-release"
"$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DPUNCTAVO_WITH_UI=ON -DPUNCTAVO_WITH_BENCH=ON
"$root/scripts/in-x.sh" /usr/bin/python3 "$root/bench/report.py" "$build" "$root/README.md"
