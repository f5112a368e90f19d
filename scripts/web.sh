#!/usr/bin/env bash
# Builds the generator page: the npm package (scripts/wasm.sh) and the page's
# files from web/, put together as a folder of static files any web server can
# serve. The last line printed is that folder's path.
#   scripts/web.sh [--serve] [TARBALL]
# TARBALL: a package already packed by scripts/wasm.sh, so nothing is built twice.
# --serve: then serves the folder on 127.0.0.1 with Python's http.server until stopped.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
serve=no
if [ "${1:-}" = --serve ]; then serve=yes; shift; fi
tarball=${1:-$("$root/scripts/wasm.sh" | tail -1)}
site="$root/build-web/site"
rm -rf "$site"
mkdir -p "$site/punctavo"
cp "$root"/web/* "$site/"
# The package's files, as npm packed them.
tar -xzf "$tarball" -C "$site/punctavo" --strip-components=1 package
(cd "$site" && find . -type f ! -name sw.js ! -name files.txt | sed 's|^\./||' | sort >files.txt)
if [ "$serve" = yes ]; then
  port=${PUNCTAVO_WEB_PORT:-8000}
  echo "Serving the page at http://127.0.0.1:$port/ (Ctrl-C stops)" >&2
  exec python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port" >&2
fi
echo "$site"
