#!/usr/bin/env bash
# Tests the generator page in headless Chromium: installs the packed npm
# package and playwright-core (which drives the installed browser) into an
# empty folder, builds the site from the same package and runs the tests:
#   tests/web/run.sh TARBALL [BUILD_DIR]
# BUILD_DIR (default: build) is a native build holding punctavo-cli and the
# tests' fontconfig configuration, whose art the page's must equal.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
tarball=$(realpath "$1")
build=$(realpath "${2:-$root/build}")
"$root/scripts/setup-debian.sh" chromium fonts-dejavu-core >&2
site=$("$root/scripts/web.sh" --build "$tarball" | tail -1)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
echo '{ "name": "punctavo-page-test", "private": true, "type": "module" }' >package.json
npm install --no-audit --no-fund --silent "$tarball" playwright-core@1.66.0
cp "$root"/tests/web/*.mjs .
PUNCTAVO_SITE="$site" PUNCTAVO_TARBALL="$tarball" PUNCTAVO_WEB_SCRIPT="$root/scripts/web.sh" \
  PUNCTAVO_CLI="$build/cli/punctavo-cli" FONTCONFIG_FILE="$build/tests/fonts.conf" \
  node --test --test-concurrency=1
