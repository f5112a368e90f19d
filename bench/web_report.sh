#!/usr/bin/env bash
# Times the generator page in headless Chromium against the JavaScript figlet
# package doing the same page work, and writes the figures into README.md:
#   bash bench/web_report.sh [TARBALL]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tarball=$(realpath "${1:-$(bash "$root/scripts/wasm.sh" | tail -1)}")
site=$(bash "$root/scripts/web.sh" --build "$tarball" | tail -1)
work="$root/build-web/bench"
rm -rf "$work" && mkdir -p "$work"
# The peer, at the version the library report pins, and the browser's driver.
cp "$root"/bench/library/node/package{,-lock}.json "$root"/bench/web/* "$root/tests/web/server.mjs" "$work/"
(cd "$work" && npm ci --no-audit --no-fund --silent && npm install --no-save --no-audit --no-fund --silent playwright-core@1.66.0)
(cd "$work" && node web_bench.mjs "$site") >"$work/times.json"
/usr/bin/python3 "$root/bench/web_report.py" "$work/times.json" "$root/README.md"
