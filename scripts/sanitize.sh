#!/usr/bin/env bash
# Builds the engine, punctavo-cli and the widget tests with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs their tests; any report fails the run.
# Run it inside an X server (scripts/test.sh does) for the widget tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-sanitize"
"$root/scripts/build.sh" "$build" -DPUNCTAVO_SANITIZE=ON -DPUNCTAVO_WITH_BENCH=OFF
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The list of suppressions used would follow the one line a failing run must print.
export LSAN_OPTIONS=suppressions="$root/tests/sanitizer/lsan.supp":print_suppressions=0
cd "$build"
ctest --output-on-failure -L 'engine|form|cli|ui' -j "$(nproc)"
