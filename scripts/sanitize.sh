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
export LSAN_OPTIONS=suppressions="$root/tests/sanitizer/lsan.supp"
cd "$build"
ctest --output-on-failure -L 'engine|cli|ui' -j "$(nproc)"
