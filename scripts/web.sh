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
# The catalogue's faces come from Debian's packages that web/faces.tsv names.
faces="$root/web/faces.tsv"
mapfile -t face_packages < <(grep -v '^#' "$faces" | cut -f4 | sort -u)
# Debian's fonttools makes the parts of the default face and of the art's face.
"$root/scripts/setup-debian.sh" "${face_packages[@]}" python3-fonttools >&2
site="$root/build-web/site"
rm -rf "$site"
mkdir -p "$site/punctavo"
cp "$root"/web/*.{html,js,css} "$site/"
# The package's files, as npm packed them.
tar -xzf "$tarball" -C "$site/punctavo" --strip-components=1 package
# Each face under fonts/PACKAGE/ with the package's copyright file beside it; the site's faces.tsv names
# the face's file in the site instead of on this machine.
: >"$site/faces.tsv"
while IFS=$'\t' read -r group family pixel_size package licence file others; do
  case "$group" in '#'*) continue ;; esac
  mkdir -p "$site/fonts/$package"
  cp "$file" "$site/fonts/$package/"
  cp "/usr/share/doc/$package/copyright" "$site/fonts/$package/copyright"
  printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$group" "$family" "$pixel_size" "$package" "$licence" \
    "fonts/$package/$(basename "$file")" "$others" >>"$site/faces.tsv"
done <"$faces"
# The FIGlet and TOIlet fonts' copyright files, the package's copy of each under fonts/PACKAGE/ likewise.
for file in "$site"/punctavo/figlet/copyright.*; do
  mkdir -p "$site/fonts/${file##*.}"
  cp "$file" "$site/fonts/${file##*.}/copyright"
done
# A part of a face's file: the characters given, with its hinting, names and every table that draws kept, so
# that it draws them as the whole file does.
#   part FILE CHARACTERS PART   (CHARACTERS: U+0000-00FF,U+2500-257F)
part() {
  /usr/bin/python3 -m fontTools.subset "$site/$1" --output-file="$site/$3" --unicodes="$2" \
    --layout-features='*' --glyph-names --legacy-kern --name-IDs='*' --name-languages='*' --name-legacy \
    --notdef-glyph --notdef-outline --recommended-glyphs --no-prune-unicode-ranges --drop-tables= --passthrough-tables --hinting
}
# The default face (the first) draws the first art from its first characters.
default_face=$(head -1 "$site/faces.tsv" | cut -f6)
first_face="${default_face%.*}.first.${default_face##*.}"
first_characters=U+0000-00FF
part "$default_face" "$first_characters" "$first_face"
sed -i "s|@FIRST_FACE@|$first_face|g; s|@FIRST_CHARACTERS@|$first_characters|" "$site/index.html"
# The art shows in the package's DejaVu Sans Mono: its letters, box drawing and blocks from a part of it.
art_characters=U+0000-00FF,U+2500-259F
part punctavo/fonts/DejaVuSansMono.ttf "$art_characters" DejaVuSansMono.art.ttf
sed -i "s|@ART_CHARACTERS@|$art_characters|" "$site/style.css"
# files.txt, the list the service worker keeps at once: every file but the faces, which it keeps as they are
# fetched, and the default face and its part, which the first art needs.
(cd "$site" && { find . -type f ! -name sw.js ! -name files.txt ! -path './fonts/*' | sed 's|^\./||'; echo "$default_face"; echo "$first_face"; } | sort >files.txt)
if [ "$serve" = no ]; then
  echo "$site"
  exit
fi
port=${PUNCTAVO_WEB_PORT:-8000}
echo "Serving the page until Ctrl-C at" >&2
echo "http://127.0.0.1:$port/"
exec python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port" >&2
