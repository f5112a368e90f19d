#!/usr/bin/env bash
# Builds the generator page: the npm package (scripts/wasm.sh) and the page's
# files from web/, put together as a folder of static files any web server can
# serve. The last line printed is that folder's path.
#   scripts/web.sh [TARBALL]   (a package already packed by scripts/wasm.sh: no second build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tarball=${1:-$("$root/scripts/wasm.sh" | tail -1)}
site="$root/build-web/site"
rm -rf "$site"
mkdir -p "$site/punctavo"
cp "$root"/web/* "$site/"
# The package's files, as npm packed them.
tar -xzf "$tarball" -C "$site/punctavo" --strip-components=1 package
(cd "$site" && find . -type f ! -name sw.js ! -name files.txt | sed 's|^\./||' | sort >files.txt)
echo "$site"
