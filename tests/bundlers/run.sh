#!/usr/bin/env bash
# The packed npm package as its users meet it: bundled by Vite (build and dev
# server), esbuild and webpack and run in headless Chromium, on a page and in
# a module worker, and the README's browser worker recipe; its types under TypeScript's module resolutions; its
# package checked by @arethetypeswrong/cli and publint. The tools come from
# npm at the versions package-lock.json pins, installed in BUILD_DIR/bundler-test:
#   tests/bundlers/run.sh TARBALL [BUILD_DIR]
# BUILD_DIR (default: build) is a native build holding punctavo-cli and the
# tests' fontconfig configuration, whose art the bundles' must equal.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
tarball=$(realpath "$1")
build=$(realpath "${2:-$root/build}")
"$root/scripts/setup-debian.sh" chromium nodejs >&2
command -v npm >/dev/null || "$root/scripts/setup-debian.sh" npm >&2
work="$build/bundler-test"
mkdir -p "$work"
cp "$here/package.json" "$here/package-lock.json" "$work/"
(cd "$work" && npm ci --no-audit --no-fund --silent)
rm -rf "$work/app" "$work/recipe" "$work/types" "$work/node_modules/punctavo"
cp -r "$here/app" "$here/recipe" "$here/types" "$work/"
cp "$here/bundlers.test.mjs" "$here/recipe.test.mjs" "$here/types.test.mjs" "$root/tests/web/server.mjs" "$root/README.md" "$work/"
# The package as npm would install it: it has no dependencies.
mkdir -p "$work/node_modules/punctavo"
tar -xzf "$tarball" -C "$work/node_modules/punctavo" --strip-components=1 package
cd "$work"
PUNCTAVO_TARBALL="$tarball" PUNCTAVO_CLI="$build/cli/punctavo-cli" FONTCONFIG_FILE="$build/tests/fonts.conf" \
  node --test --test-concurrency=1 bundlers.test.mjs recipe.test.mjs types.test.mjs
