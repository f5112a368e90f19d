#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
#   scripts/fuzz.sh [SECONDS_PER_TARGET]   (default 15; e.g. 3600 for a long run)
# Findings are written to build-fuzz/findings/; the run fails on the first crash.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-15}
build="$root/build-fuzz"
targets=(numbers_fuzz records_fuzz write_text_fuzz font_spec_fuzz cli_args_fuzz api_fuzz)
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DPUNCTAVO_FUZZ=ON -DPUNCTAVO_SANITIZE=ON -DPUNCTAVO_WITH_UI=OFF -DPUNCTAVO_WITH_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"
mkdir -p "$build/findings"
export LSAN_OPTIONS=suppressions="$root/tests/sanitizer/lsan.supp"
for name in "${targets[@]}"; do
  target="$build/tests/fuzz/$name"
  seeds="$root/tests/fuzz/corpus/$name"
  work="$build/corpus/$name"
  mkdir -p "$work"
  echo "fuzzing $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=0 \
    -artifact_prefix="$build/findings/$name-" "$work" "$seeds" 2>"$build/findings/$name.log" \
    || { tail -n 40 "$build/findings/$name.log"; echo "fuzz target $name failed"; exit 1; }
done
echo "fuzzing: all targets ran ${seconds}s without a finding"
