#!/usr/bin/env bash
# Builds the Debian package punctavo_<version>_<arch>.deb in the project folder
# (in place of any older one) from a release build in build-package/, and
# prints the package's path.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-package"
"$root/scripts/setup-debian.sh"

# Debian's hardening flags, all of them, with the project folder mapped out of
# the debug paths (dpkg-buildflags maps the current folder). CMake reads no CPPFLAGS.
cd "$root"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DPUNCTAVO_WITH_UI=ON -DPUNCTAVO_WITH_TESTS=OFF -DPUNCTAVO_WITH_BENCH=OFF \
  -DPUNCTAVO_SANITIZE=OFF -DPUNCTAVO_FUZZ=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"

rm -rf "$build/deb"
(cd "$build" && cpack -G DEB -B "$build/deb" >/dev/null)
package=$(basename "$build"/deb/*.deb)
rm -f "$root"/punctavo_*.deb
mv "$build/deb/$package" "$root/$package"
echo "$root/$package"
