#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the window need, if any are missing.
# `deps.sh web` adds what the web build and its browser test need (scripts/web.sh).
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsqlite3-dev libfribidi-dev nlohmann-json3-dev
  libcairo2-dev libpango1.0-dev fonts-dejavu-core fonts-noto-core
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev llvm-14
  xvfb xauth
  imagemagick
  desktop-file-utils appstream
)
if [ "${1:-}" = web ]; then
  # emscripten and its JavaScript parser; apt-get source (dpkg-dev) for the libraries' sources;
  # the packing of pictures and sounds; the browser the page is tested in, and its driver's client.
  packages+=(emscripten node-acorn dpkg-dev chromium python3 pngquant vorbis-tools)
  command -v npm > /dev/null || packages+=(npm)  # a node from elsewhere brings its own
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
