#!/usr/bin/env bash
# Builds the Debian packages punctavo, libpunctavo1, libpunctavo-dev and
# python3-punctavo (<name>_<version>_<arch>.deb) in the project folder, in place
# of any older ones, from a release build in build-package/, and prints their
# paths, one a line.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-package"
"$root/scripts/setup-debian.sh"

# Debian's hardening flags, all of them, with the project folder mapped out of
# the debug paths (dpkg-buildflags maps the current folder). CMake reads no CPPFLAGS.
cd "$root"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" \
  -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" \
  -DPUNCTAVO_WITH_UI=ON -DPUNCTAVO_WITH_TESTS=OFF -DPUNCTAVO_WITH_BENCH=OFF \
  -DPUNCTAVO_SANITIZE=OFF -DPUNCTAVO_FUZZ=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"

rm -rf "$build/deb"
(cd "$build" && cpack -G DEB -B "$build/deb" >/dev/null)
# dpkg's ldconfig trigger does what the maintainer scripts CPack writes into
# the library's package would do again, so they come out.
library=$(echo "$build"/deb/libpunctavo1_*.deb)
dpkg-deb -R "$library" "$build/deb/library"
rm "$build/deb/library/DEBIAN/postinst" "$build/deb/library/DEBIAN/postrm"
dpkg-deb --root-owner-group -b "$build/deb/library" "$library" >/dev/null

rm -f "$root"/punctavo_*.deb "$root"/libpunctavo[0-9]*_*.deb "$root"/libpunctavo-dev_*.deb "$root"/python3-punctavo_*.deb
for package in "$build"/deb/*.deb; do
  mv "$package" "$root/"
  echo "$root/$(basename "$package")"
done
