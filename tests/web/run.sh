#!/usr/bin/env bash
# Tests the generator page in headless Chromium: installs the packed npm
# package and playwright-core (which drives the installed browser) into an
# empty folder, builds the site from the same package and runs the tests:
#   tests/web/run.sh TARBALL
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
tarball=$(realpath "$1")
"$root/scripts/setup-debian.sh" chromium fonts-dejavu-core >&2
site=$("$root/scripts/web.sh" "$tarball" | tail -1)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
echo '{ "name": "punctavo-page-test", "private": true, "type": "module" }' >package.json
npm install --no-audit --no-fund --silent "$tarball" playwright-core@1.66.0
cp "$root"/tests/web/*.mjs .
PUNCTAVO_SITE="$site" node --test --test-concurrency=1
