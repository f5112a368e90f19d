#!/usr/bin/env bash
# Builds the generator page: the npm package (scripts/wasm.sh) and the page's
# files from web/, put together in build-web/site, a folder of static files any
# web server can serve.
#   scripts/web.sh [--build|--serve] [TARBALL]
# --serve (the default): then serves the folder on 127.0.0.1 with Python's
#   http.server until stopped; the last line printed is the page's address.
# --build: only builds; the last line printed is the folder's path.
# TARBALL: a package already packed by scripts/wasm.sh, so nothing is built twice.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
serve=yes
case "${1:-}" in
  --build) serve=no; shift ;;
  --serve) shift ;;
esac
tarball=${1:-$("$root/scripts/wasm.sh" | tail -1)}
"$root/scripts/setup-debian.sh" fonts-wqy-zenhei >&2
site="$root/build-web/site"
rm -rf "$site"
mkdir -p "$site/punctavo"
cp "$root"/web/* "$site/"
# The package's files, as npm packed them.
tar -xzf "$tarball" -C "$site/punctavo" --strip-components=1 package
# The CJK face and its licence. The page fetches the face the first time the
# text needs it; files.txt, the list the service worker keeps at once, leaves it out.
mkdir -p "$site/fonts"
cp /usr/share/fonts/truetype/wqy/wqy-zenhei.ttc "$site/fonts/"
cp /usr/share/doc/fonts-wqy-zenhei/copyright "$site/fonts/LICENSE-WenQuanYi"
(cd "$site" && find . -type f ! -name sw.js ! -name files.txt ! -name '*.ttc' | sed 's|^\./||' | sort >files.txt)
if [ "$serve" = no ]; then
  echo "$site"
  exit
fi
port=${PUNCTAVO_WEB_PORT:-8000}
echo "Serving the page until Ctrl-C at" >&2
echo "http://127.0.0.1:$port/"
exec python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port" >&2
