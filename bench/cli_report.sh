#!/usr/bin/env bash
# Times punctavo-cli's banner against the classic banner tools and fontconfig's
# own fc-match, and a 200-line standard input line by line, then writes the
# ratios into README.md.
#   bash bench/cli_report.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-debian.sh"
# Only this report needs these: the peers, the timer and GNU time for peak memory.
missing=()
for p in figlet toilet hyperfine time; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
build="$root/build-cli-release"
"$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DPUNCTAVO_WITH_UI=OFF -DPUNCTAVO_WITH_BENCH=OFF
/usr/bin/python3 "$root/bench/cli_report.py" "$build/cli/punctavo-cli" "$root/README.md"
