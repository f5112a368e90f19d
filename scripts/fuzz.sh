#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each from its kept corpus
# (tests/fuzz/corpus/<target>/) for a bounded time.
#   scripts/fuzz.sh [SECONDS_PER_TARGET]          default 15; e.g. 3600 for a long run
#   scripts/fuzz.sh --keep [SECONDS_PER_TARGET]   then minimises (-merge=1) what the run found
#                                                 together with the kept corpus into the kept corpus
#   scripts/fuzz.sh --coverage                    line coverage the kept corpora reach, by folder
# Target names after the seconds run only those targets, e.g. one run per core:
#   scripts/fuzz.sh --keep 3600 api_fuzz & scripts/fuzz.sh --keep 3600 write_text_fuzz
# Findings are written to build-fuzz/findings/; the run fails on the first crash.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mapfile -t targets <"$root/tests/fuzz/targets.txt"
keep=0 coverage=0
case "${1:-}" in
  --keep) keep=1; shift ;;
  --coverage) coverage=1; shift ;;
esac
seconds=${1:-15}
[ $# -gt 1 ] && targets=("${@:2}")

configure() {
  cmake -S "$root" -B "$1" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DPUNCTAVO_FUZZ=ON \
    -DPUNCTAVO_WITH_UI=OFF -DPUNCTAVO_WITH_BENCH=OFF -DPUNCTAVO_WITH_PYTHON=OFF "${@:2}" >/dev/null
  cmake --build "$1" -j "$(nproc)" --target "${targets[@]}"
  # The faces the tests draw with, and no others: every machine fuzzes alike.
  export FONTCONFIG_FILE="$1/tests/fonts.conf"
}

if [ "$coverage" -eq 1 ]; then
  build="$root/build-cov"
  flags="-fprofile-instr-generate -fcoverage-mapping"
  configure "$build" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags"
  rm -rf "$build/profiles"
  mkdir -p "$build/profiles"
  objects=()
  for name in "${targets[@]}"; do
    echo "running the kept corpus of $name"
    LLVM_PROFILE_FILE="$build/profiles/$name.profraw" "$build/tests/fuzz/$name" -runs=0 \
      "$root/tests/fuzz/corpus/$name" 2>"$build/profiles/$name.log" \
      || { tail -n 40 "$build/profiles/$name.log"; echo "fuzz target $name failed on its kept corpus"; exit 1; }
    objects+=(-object "$build/tests/fuzz/$name")
  done
  llvm-profdata-14 merge -sparse "$build"/profiles/*.profraw -o "$build/profiles/all.profdata"
  printf '%-14s %8s %8s %7s\n' folder lines missed cover
  for folder in engine engine/banner engine/api engine/figlet cli form; do
    llvm-cov-14 report "${objects[@]:1}" -instr-profile="$build/profiles/all.profdata" "$root/$folder" \
      2>>"$build/profiles/report.log" |
      awk -v folder="$folder/" '/^TOTAL/ { printf "%-14s %8s %8s %7s\n", folder, $8, $9, $10 }'
  done
  exit 0
fi

build="$root/build-fuzz"
mkdir -p "$build"
# Runs started side by side take turns at building.
{ flock 9; configure "$build" -DPUNCTAVO_SANITIZE=ON; } 9>"$build/.lock"
mkdir -p "$build/findings"
export ASAN_OPTIONS=suppressions="$root/tests/sanitizer/asan.supp"
export LSAN_OPTIONS=suppressions="$root/tests/sanitizer/lsan.supp"
for name in "${targets[@]}"; do
  target="$build/tests/fuzz/$name"
  kept="$root/tests/fuzz/corpus/$name"
  work="$build/corpus/$name"
  dictionary="$build/tests/fuzz/$name.dict"
  # A font file may draw a banner of tens of megabytes (one of the kept corpus
  # draws 50 MB), which takes over ten seconds under the sanitizers: it counts
  # as a hang only past a minute.
  timeout=10
  [ "$name" = font_file_fuzz ] && timeout=60
  options=(-timeout="$timeout" -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$build/findings/$name-")
  [ -f "$dictionary" ] && options+=(-dict="$dictionary")
  rm -rf "$work" "$build/findings/$name"[-.]*
  mkdir -p "$work"
  echo "fuzzing $name for ${seconds}s"
  "$target" "${options[@]}" -max_total_time="$seconds" "$work" "$kept" 2>"$build/findings/$name.log" \
    || { tail -n 40 "$build/findings/$name.log"; echo "fuzz target $name failed"; exit 1; }
  echo "  $(grep -o 'cov: [0-9]*' "$build/findings/$name.log" | tail -n 1)" \
    "$(grep -e number_of_executed_units -e average_exec_per_sec "$build/findings/$name.log" | tr -s ' \n' ' ')"
  if [ "$keep" -eq 1 ]; then
    merged="$build/corpus/$name.merged"
    rm -rf "$merged"
    mkdir -p "$merged"
    "$target" "${options[@]}" -merge=1 "$merged" "$kept" "$work" 2>"$build/findings/$name.merge.log"
    rm -rf "$kept"
    mv "$merged" "$kept"
    echo "kept corpus of $name: $(find "$kept" -type f | wc -l) inputs"
  fi
done
echo "fuzzing: all targets ran ${seconds}s without a finding"
