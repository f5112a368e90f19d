#!/usr/bin/env bash
# Takes the page's screenshots in docs/ (tests/web/screenshots.mjs) in headless Chromium:
#   tests/web/screenshots.sh TARBALL
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
tarball=$(realpath "$1")
"$root/scripts/setup-debian.sh" chromium >&2
site=$("$root/scripts/web.sh" --build "$tarball" | tail -1)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
echo '{ "name": "punctavo-page-screenshots", "private": true, "type": "module" }' >package.json
npm install --no-audit --no-fund --silent playwright-core@1.66.0
cp "$root"/tests/web/{screenshots,server}.mjs .
node screenshots.mjs "$site" "$root/docs"
