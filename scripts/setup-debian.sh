#!/usr/bin/env bash
# Installs everything Punctavo needs to build, run and test on Debian 12, and
# any further packages named as arguments (what a benchmark report needs).
# Safe to run again: it only calls apt when a package is missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# What the programs load at run time: the faces they draw in (a Song face with
# bitmap strikes, a broad CJK face, Latin faces), Qt's platform plugins and translations.
mapfile -t run_time <"$root/packaging/run-time-packages.txt"

packages=(
  "${run_time[@]}"
  # toolchain and test frameworks
  build-essential cmake pkg-config clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev valgrind abigail-tools
  # the C++ header built against libc++ too, in the consumer test
  libc++-14-dev libc++abi-14-dev
  # the fuzz targets' coverage report (llvm-profdata-14, llvm-cov-14)
  llvm-14
  # text rendering engine
  libfontconfig-dev libfreetype-dev libharfbuzz-dev libfribidi-dev
  # punctavo-cli's terminal columns
  libunistring-dev
  # punctavo-cli's option parser (header-only); the terminal and the browser its
  # tests show its art in, the PNG reader for the browser's screenshots, and xmllint for its pages
  libcli11-dev tmux chromium libpng-dev libxml2-utils
  # the tests' reader of punctavo-cli's golden table, a JSON file (header-only)
  nlohmann-json3-dev
  # window program
  qt6-base-dev qt6-base-dev-tools fontconfig
  # faces whose full names are no family and style words (DejaVu Sans ExtraLight), for the face name tests
  fonts-dejavu-extra
  # virtual X server and the tools the end-to-end tests drive it with
  xvfb xauth xdotool xclip x11-utils openbox
  # xmodmap, which maps a spare key to a character for the key map test
  x11-xserver-utils
  # the Python module: its binding, Debian's Python and the test tools
  pybind11-dev python3-dev python3-pytest python3-numpy
  # the reader of the X bitmaps and netpbm bitmaps the display formats' tests read back
  python3-pil
  # mypy's stubtest and mypy, which check the module's type stubs
  mypy
  # pip building the module into a virtual environment, offline, in the package test
  python3-venv python3-setuptools python3-pybind11
  # the Debian package: its build, its run-time needs, and the checks its test runs
  dpkg-dev fakeroot file bash-completion man-db
  lintian desktop-file-utils appstream
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
