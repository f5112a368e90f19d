#!/usr/bin/env bash
# The stubs against the module as built: stubtest compares every name, its
# kind and its parameters with what the module has, and mypy checks what a
# program typed against them reads (typed_use.py). The stubs are read from a
# copy of their own: the .py files beside them in the package are no stubs.
# typing_test.sh BUILD_DIR/python
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/punctavo"
cp "$1/punctavo/__init__.pyi" "$work/punctavo/"
cd "$work"  # where mypy keeps its cache
export MYPYPATH=$work PYTHONPATH=$1
stubtest --allowlist "$here/stubtest_allowlist.txt" punctavo
mypy --strict "$here/typed_use.py"
