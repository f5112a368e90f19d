#!/usr/bin/env bash
# Times the npm package against the JavaScript FIGlet library in Node and
# writes the ratios into README.md:
#   bash bench/wasm_report.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tarball=$(bash "$root/scripts/wasm.sh" | tail -1)
work="$root/build-wasm/bench"
rm -rf "$work" && mkdir -p "$work"
# The peer, at the version the library report pins, then the package.
cp "$root"/bench/library/node/package{,-lock}.json "$root/bench/wasm/wasm_bench.mjs" "$work/"
(cd "$work" && npm ci --no-audit --no-fund --silent && npm install --no-save --no-audit --no-fund --silent "$tarball")
(cd "$work" && node wasm_bench.mjs) >"$work/times.json"
/usr/bin/python3 "$root/bench/wasm_report.py" "$work/times.json" "$root/README.md"
