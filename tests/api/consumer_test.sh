#!/usr/bin/env bash
# The library installed into a temporary prefix, used as its users use it: a C
# program built with pkg-config and a C++ program built with find_package,
# each drawing the banner the API draws in the build tree.
# consumer_test.sh BUILD_DIR CONSUMER_SOURCE_DIR EXPECTED_FILE
set -euo pipefail
build=$1 source=$2 expected=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
for component in library development; do
  cmake --install "$build" --prefix "$prefix" --component "$component" >/dev/null
done
libdir=$(dirname "$(find "$prefix" -name 'libpunctavo.so.1' -print -quit)")
export LD_LIBRARY_PATH=$libdir

flags=$(PKG_CONFIG_PATH=$libdir/pkgconfig pkg-config --define-variable=prefix="$prefix" --cflags --libs punctavo)
# shellcheck disable=SC2086 # the flags are words
cc -std=c99 -Wall -Wextra -Werror "$source/consumer.c" $flags -o "$prefix/c_consumer"
"$prefix/c_consumer" | cmp - "$expected"

# The C++ program with the default compiler, and with clang and libc++, whose
# <cxxabi.h> lacks libstdc++'s types.
cpp_consumer() {
  local name=$1
  shift
  cmake -S "$source" -B "$prefix/$name" -DCMAKE_PREFIX_PATH="$prefix" "$@" >/dev/null
  cmake --build "$prefix/$name" >/dev/null
  "$prefix/$name/consumer" | cmp - "$expected"
}
cpp_consumer cpp
cpp_consumer libcxx -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-stdlib=libc++
echo "C and C++ consumers built and drew the banner"
