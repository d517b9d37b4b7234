#!/usr/bin/env bash
# Builds the game for the web: the page in build-web/page (index.html, the game's .js and .wasm,
# the asset packs, the manifest and offline copy). The libraries come from Debian's source
# packages (scripts/web-libs.sh, cached by version); the assets are drawn by the native build
# (build/assets) and packed for the page (scripts/web-pack.sh, engine/host/web/stage.mjs).
#   bash scripts/web.sh          build the page
#   bash scripts/web.sh serve    build it, then serve it on http://localhost:8080/
#   bash scripts/web.sh test     build it, then play it in headless Chromium (tests/web)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${FK_WEB_JOBS:-6}
bash scripts/deps.sh web
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
prefix=$(bash scripts/web-libs.sh | tail -1)

# The assets are generated natively (cairo, pango): only those targets of the native build.
cmake -S . -B build -G Ninja > /dev/null
cmake --build build -j"$jobs" --target fk_assets fk_levels

emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DFK_WEB_PREFIX="$prefix" -DFK_WEB_ASSETS="$PWD/build/assets" > /dev/null
cmake --build build-web -j"$jobs"
bash scripts/web-pack.sh build/assets build-web/packs
node engine/host/web/stage.mjs build-web build-web/packs build/assets/Icon build-web/page
echo "web: build-web/page/index.html"
case "${1:-}" in
  serve)
    exec node tests/web/serve.mjs build-web/page 8080 ;;
  test)
    # The native drawing of the views the test compares, from a fresh data folder.
    native=build-web/test/native
    rm -rf build-web/test && mkdir -p "$native"
    cmake --build build -j"$jobs" --target falafel-kebab
    (cd "$native" && "$OLDPWD/build/falafel-kebab" --headless --data-dir data \
       --script "$OLDPWD/tests/web/native_views.fk")
    (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
    FK_WEB_PAGE="$PWD/build-web/page" FK_WEB_NATIVE="$PWD/$native" FK_WEB_OUT="$PWD/build-web/test/browser" \
      node --test --test-reporter=spec tests/web/page.test.mjs ;;
esac
