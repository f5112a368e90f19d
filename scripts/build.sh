#!/usr/bin/env bash
# Configures and builds one build tree: scripts/build.sh [BUILD_DIR] [extra cmake options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
shift || true
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPUNCTAVO_WITH_UI=ON -DPUNCTAVO_WITH_BENCH=ON -DPUNCTAVO_SANITIZE=OFF -DPUNCTAVO_FUZZ=OFF "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"
