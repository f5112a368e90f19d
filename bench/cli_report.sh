#!/usr/bin/env bash
# Times punctavo-cli's banner against the classic banner tools and fontconfig's
# own fc-match: start-up, standard input line by line, long lines wrapped,
# huge widths, colours and a large panel, then writes the ratios and the goals
# they meet or miss into README.md. Takes a few minutes.
#   bash bench/cli_report.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# Only this report needs the peers, the timer and GNU time for peak memory.
"$root/scripts/setup-debian.sh" figlet toilet hyperfine time
build="$root/build-cli-release"
BUILD_TARGET=punctavo-cli "$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DPUNCTAVO_WITH_UI=OFF -DPUNCTAVO_WITH_BENCH=OFF
/usr/bin/python3 "$root/bench/cli_report.py" "$build/cli/punctavo-cli" "$root/README.md"
