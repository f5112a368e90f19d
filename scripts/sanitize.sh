#!/usr/bin/env bash
# Builds the engine, punctavo-cli and the widget tests with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs their tests, then the C API's threads test
# with ThreadSanitizer; any report fails the run.
# Run it inside an X server (scripts/test.sh does) for the widget tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-sanitize"
# The Python module is left out: an instrumented module cannot be imported by
# an uninstrumented interpreter, and its build imports it to make its stubs.
"$root/scripts/build.sh" "$build" -DPUNCTAVO_SANITIZE=ON -DPUNCTAVO_WITH_BENCH=OFF -DPUNCTAVO_WITH_PYTHON=OFF
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:suppressions="$root/tests/sanitizer/asan.supp"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The list of suppressions used would follow the one line a failing run must print.
export LSAN_OPTIONS=suppressions="$root/tests/sanitizer/lsan.supp":print_suppressions=0
cd "$build"
# The consumers are built without the sanitizers' runtime, which must load first, and the
# ABI is the normal build's to check: not here.
ctest --output-on-failure -L 'engine|form|cli|ui|api' -E '^api[.](consumers|abi)' -j "$(nproc)"

# Two contexts in two threads, under ThreadSanitizer: only the API's tests.
tsan="$root/build-tsan"
cmake -S "$root" -B "$tsan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPUNCTAVO_WITH_UI=OFF \
  -DPUNCTAVO_WITH_BENCH=OFF -DCMAKE_CXX_FLAGS=-fsanitize=thread -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread \
  -DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=thread
cmake --build "$tsan" --target api_tests -j "$(nproc)"
FONTCONFIG_FILE="$tsan/tests/fonts.conf" TSAN_OPTIONS=halt_on_error=1 "$tsan/tests/api_tests" --gtest_filter='Threads.*'
