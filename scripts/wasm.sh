#!/usr/bin/env bash
# Builds the engine for WebAssembly and packs the npm package:
#   scripts/wasm.sh [BUILD_DIR]      (default: build-wasm)
# FreeType, HarfBuzz, FriBidi, libpng, zlib and libunistring are built from
# Debian's source packages into BUILD_DIR/deps/<package>-<version>, once per
# version; the last line printed is the packed tarball's path.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build-wasm}")
"$root/scripts/setup-debian.sh" emscripten dpkg-dev nodejs fonts-dejavu-core >&2
command -v npm >/dev/null || "$root/scripts/setup-debian.sh" npm >&2

# Node 20 makes the compiler's test programs fetch() their .wasm by path: keep the file system way.
export NODE_OPTIONS=--no-experimental-fetch
# The compiler's JavaScript optimiser needs Debian's acorn, where Debian keeps Node modules.
export NODE_PATH=/usr/share/nodejs
# Parallel jobs: $PUNCTAVO_JOBS, or one for each processor.
jobs=${PUNCTAVO_JOBS:-$(nproc)}
deps="$build/deps"
prefix="$deps/prefix"
mkdir -p "$deps" "$prefix/include" "$prefix/lib"

# Debian's source lists, in an apt state of our own so the machine's is left alone.
apt_state="$deps/apt"
apt_options=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt_state/sources"
  -o "Dir::State::Lists=$apt_state/lists" -o "Dir::Cache=$apt_state/cache" -o "APT::Sandbox::User=root")
apt_ready=no
source_tree() {  # source_tree PACKAGE: unpacks Debian's source of PACKAGE (patches applied), prints its folder
  local package=$1
  if [ "$apt_ready" = no ]; then
    mkdir -p "$apt_state/sources" "$apt_state/lists/partial" "$apt_state/cache/archives/partial"
    # Debian's main archive, as the machine's own list names it (deb822 or one-line form).
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
      awk 'BEGIN { RS = ""; ORS = "\n\n" } /debian-security/ { next } { sub(/^Types: deb\n/, "Types: deb-src\n"); print }' \
        /etc/apt/sources.list.d/debian.sources >"$apt_state/sources/debian-src.sources"
    else
      sed -n '/debian-security/d; s/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list >"$apt_state/sources/debian-src.list"
    fi
    apt-get "${apt_options[@]}" update -qq >&2
    apt_ready=yes
  fi
  (cd "$deps" && apt-get "${apt_options[@]}" source -qq "$package" >/dev/null)
  find "$deps" -maxdepth 1 -type d -name "$package-[0-9]*" | sort | tail -1
}

# The libraries are built small and for link-time optimisation: the time goes in the engine's own code,
# which is built for speed (wasm/CMakeLists.txt).
library_flags="-Oz -flto"
# Each library is built once for these flags; its stamp names them and the source (and so the Debian
# version) it was built from. A stamp of other flags is rebuilt.
built() { [ "$(sed -n 2p "$prefix/$1.built" 2>/dev/null)" = "$library_flags" ]; }
stamp() { printf '%s\n%s\n' "$(basename "$src")" "$library_flags" >"$prefix/$1.built"; }
emcc_objects() {  # emcc_objects OUT_DIR FLAGS... -- SOURCES...: compiles in parallel
  local out=$1; shift
  local flags=()
  while [ "$1" != -- ]; do flags+=("$1"); shift; done; shift
  mkdir -p "$out"
  printf '%s\n' "$@" |
    xargs -P "$jobs" -I{} sh -c 'source=$0 out=$1; shift; emcc "$@" -c "$source" -o "$out/$(basename "$source" .c).o"' \
      {} "$out" "${flags[@]}"
}

if ! built zlib; then
  src=$(source_tree zlib)
  emcc_objects "$deps/zlib-objects" $library_flags -- \
    "$src"/{adler32,compress,crc32,deflate,infback,inffast,inflate,inftrees,trees,uncompr,zutil}.c
  emar rcs "$prefix/lib/libz.a" "$deps"/zlib-objects/*.o
  cp "$src/zlib.h" "$src/zconf.h" "$prefix/include/"
  stamp zlib
fi

if ! built libpng; then
  src=$(source_tree libpng1.6)
  mkdir -p "$deps/png-objects"
  cp "$src/scripts/pnglibconf.h.prebuilt" "$deps/png-objects/pnglibconf.h"
  emcc_objects "$deps/png-objects" $library_flags -I"$deps/png-objects" -I"$prefix/include" -- \
    "$src"/{png,pngerror,pngget,pngmem,pngpread,pngread,pngrio,pngrtran,pngrutil,pngset,pngtrans,pngwio,pngwrite,pngwtran,pngwutil}.c
  emar rcs "$prefix/lib/libpng.a" "$deps"/png-objects/*.o
  cp "$src/png.h" "$src/pngconf.h" "$deps/png-objects/pnglibconf.h" "$prefix/include/"
  stamp libpng
fi

# With the zlib above: its own copy of zlib's inflate would clash with it.
if ! built freetype; then
  src=$(source_tree freetype)
  rm -rf "$deps/freetype-build"
  emcmake cmake -S "$src" -B "$deps/freetype-build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE="$library_flags -DNDEBUG" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON \
    -DFT_REQUIRE_ZLIB=ON -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a" >/dev/null
  cmake --build "$deps/freetype-build" -j "$jobs" >/dev/null
  cmake --install "$deps/freetype-build" >/dev/null
  stamp freetype
fi

if ! built harfbuzz; then
  src=$(source_tree harfbuzz)
  mkdir -p "$deps/harfbuzz-objects" "$prefix/include/harfbuzz"
  em++ -std=c++11 $library_flags -fno-exceptions -fno-rtti -DHAVE_FREETYPE=1 -I"$prefix/include/freetype2" \
    -c "$src/src/harfbuzz.cc" -o "$deps/harfbuzz-objects/harfbuzz.o"
  emar rcs "$prefix/lib/libharfbuzz.a" "$deps/harfbuzz-objects/harfbuzz.o"
  cp "$src"/src/hb*.h "$prefix/include/harfbuzz/"
  stamp harfbuzz
fi

if ! built fribidi; then
  src=$(source_tree fribidi)
  rm -rf "$deps/fribidi-build"
  mkdir -p "$deps/fribidi-build"
  # Its config.sub predates WebAssembly: configure as for this machine, with emcc.
  (cd "$deps/fribidi-build" &&
    CFLAGS="$library_flags" emconfigure "$src/configure" --prefix="$prefix" --disable-shared --enable-static --disable-docs >/dev/null &&
    emmake make -j "$jobs" -C lib >/dev/null && emmake make -C lib install >/dev/null)
  stamp fribidi
fi

# Of libunistring, the modules the engine calls (terminal columns, grapheme
# breaks) and what they need: its configure takes a quarter of an hour under
# emcc, and its headers ask only for the standard types and no DLL markers.
if ! built libunistring; then
  src=$(source_tree libunistring)
  headers="$deps/libunistring-headers"
  mkdir -p "$headers/unistring"
  for name in unitypes uniwidth unigbrk unictype unistr; do cp "$src/lib/$name.in.h" "$headers/$name.h"; done
  cp "$src/lib/unistring/inline.h" "$src/lib/unistring/cdefs.h" "$headers/unistring/"
  sed 's/@DLL_VARIABLE@//' "$src/lib/unistring/woe32dll.in.h" >"$headers/unistring/woe32dll.h"
  echo '#include <stdint.h>' >"$headers/unistring/stdint.h"
  echo '#include <stdbool.h>' >"$headers/unistring/stdbool.h"
  echo 'extern const char *locale_charset (void);' >"$headers/unistring/localcharset.h"
  : >"$headers/config.h"
  emcc_objects "$deps/libunistring-objects" $library_flags -I"$headers" -I"$src/lib" -- \
    "$src"/lib/{uniwidth/width,unigbrk/u32-grapheme-breaks,unigbrk/uc-gbrk-prop,unigbrk/uc-is-grapheme-break}.c \
    "$src/lib/unictype/pr_extended_pictographic.c"
  emar rcs "$prefix/lib/libunistring.a" "$deps"/libunistring-objects/*.o
  cp -r "$headers"/{unitypes,uniwidth,unigbrk}.h "$headers/unistring" "$prefix/include/"
  stamp libunistring
fi

# The engine and its JavaScript module.
emcmake cmake -S "$root" -B "$build/engine" -DCMAKE_BUILD_TYPE=Release -DPUNCTAVO_WASM_DEPENDENCIES="$prefix" >/dev/null
cmake --build "$build/engine" -j "$jobs" --target punctavo_web >&2

# The npm package: its sources, the module, the faces it ships, their licence and the project's README.
package="$build/package"
rm -rf "$package"
cp -r "$root/wasm/package" "$package"
cp "$build"/engine/wasm/{punctavo_web.mjs,punctavo_web.wasm,package.json} "$package/"
mkdir -p "$package/fonts"
cp /usr/share/fonts/truetype/dejavu/{DejaVuSans,DejaVuSans-Bold,DejaVuSansMono}.ttf "$package/fonts/"
cp /usr/share/doc/fonts-dejavu-core/copyright "$package/fonts/LICENSE-DejaVu"
# The FIGlet and TOIlet fonts with their copyright files, and their list as a module of each kind, which the
# entries import so that a bundler sees it.
mkdir -p "$package/figlet"
cp "$root"/fonts/figlet/*.flf "$root"/fonts/figlet/*.tlf "$root"/fonts/figlet/copyright.* "$package/figlet/"
(cd "$package/figlet" && ls -- *.flf *.tlf | node -e '
  const fs = require("fs");
  const files = JSON.stringify(fs.readFileSync(0, "utf8").split("\n").filter(Boolean));
  fs.writeFileSync("fonts.js", `export default ${files};\n`);
  fs.writeFileSync("fonts.cjs", `module.exports = ${files};\n`);')
cp "$root/LICENSE" "$root/README.md" "$package/"
node "$root/wasm/make_commonjs.mjs" "$package" >&2
node "$root/wasm/make_types.mjs" "$package" >&2
(cd "$package" && npm pack --silent --pack-destination "$build" >&2)
ls -t "$build"/punctavo-*.tgz | head -1
