#!/usr/bin/env bash
# Makes the performance report: builds an optimised tree, runs the engine and
# window benchmarks and times punctavo-cli against a Python Pillow script doing
# the same job, then writes the figures into README.md.
#   bash bench/report.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-debian.sh"
# Only the report needs these: the yardstick script's imaging library and GNU time.
missing=()
for p in python3-pil time; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
build="$root/build-release"
"$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DPUNCTAVO_WITH_UI=ON -DPUNCTAVO_WITH_BENCH=ON
xvfb-run -a -s "-screen 0 1920x1080x24 -dpi 96" /usr/bin/python3 "$root/bench/report.py" "$build" "$root/README.md"
