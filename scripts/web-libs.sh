#!/usr/bin/env bash
# Builds the libraries the engine uses (SDL2, SDL2_image, SDL2_ttf with FreeType, SDL2_mixer,
# SQLite, FriBidi) for WebAssembly from Debian's source packages, with Debian's emscripten.
# The result is cached outside the clone, one folder per set of versions (the emscripten
# version, every source package's version and this script's own contents), so a second run is
# a lookup. The install prefix is printed as the last line.
#
#   FK_WEB_CACHE   where the cache lives (default /var/cache/falafel-kebab-web as root,
#                  else ${XDG_CACHE_HOME:-~/.cache}/falafel-kebab-web)
#   FK_WEB_JOBS    parallel compile jobs (default 6)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
jobs=${FK_WEB_JOBS:-6}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}  # Debian's emscripten finds acorn there

# Built in this order: SDL2_ttf needs FreeType, every SDL2_* needs SDL2.
packages=(libsdl2 freetype libsdl2-image libsdl2-ttf libsdl2-mixer sqlite3 fribidi)

source "$here/web-cache-root.sh"

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

log() { echo "web-libs: $*" >&2; }

# Source package versions known to apt, newest first.
source_versions() {
  apt-cache showsrc --only-source "$1" 2>/dev/null | sed -n 's/^Version: //p' | sort -rV | uniq
}

# Adds deb-src entries for the mirrors the machine already uses, when it has none.
ensure_source_lists() {
  [ -n "$(source_versions libsdl2)" ] && return 0
  local list=/etc/apt/sources.list.d/falafel-kebab-src.sources
  if [ ! -f "$list" ]; then
    log "adding deb-src entries for the configured mirrors ($list)"
    local tmp
    tmp=$(mktemp)
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
      sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources > "$tmp"
    else
      grep -h '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' > "$tmp"
      list=/etc/apt/sources.list.d/falafel-kebab-src.list
    fi
    "${sudo_cmd[@]}" install -m 644 "$tmp" "$list"
    rm -f "$tmp"
  fi
  "${sudo_cmd[@]}" apt-get update -q >&2
}

ensure_source_lists
# First lines are taken from whole outputs, not through `| head -1`: under pipefail a head that
# exits before the writer has finished fails the pipeline (the writer gets SIGPIPE).
first_line() { local text; text=$("$@"); printf '%s' "${text%%$'\n'*}"; }
declare -A version
key_text="emcc $(first_line emcc --version)"$'\n'
for p in "${packages[@]}"; do
  version[$p]=$(first_line source_versions "$p")
  [ -n "${version[$p]}" ] || { log "apt knows no source package $p"; exit 1; }
  key_text+="$p ${version[$p]}"$'\n'
done
key_text+="script $(sha256sum "$here/web-libs.sh" | cut -c1-16)"
key=$(printf '%s' "$key_text" | sha256sum | cut -c1-16)
prefix=$cache_root/$key
if [ -f "$prefix/.complete" ]; then
  log "cached: $prefix"
  echo "$prefix"
  exit 0
fi

log "building into $prefix (a cold build takes about ten minutes)"
mkdir -p "$cache_root"
work=$(mktemp -d "$cache_root/build.XXXXXX")
trap 'rm -rf "$work"' EXIT
# Installed straight into the final folder (config files keep their paths); a build that stopped
# halfway has no .complete and is started again.
stage=$prefix
rm -rf "$stage"
mkdir -p "$stage"

# Fetches one source package, falling back to older versions when the mirror lacks the newest.
fetch() {
  local p=$1 v
  for v in $(source_versions "$p"); do
    if (cd "$work" && apt-get source -q "$p=$v" > "$work/fetch-$p.log" 2>&1); then
      find "$work" -maxdepth 1 -type d -name "$p-*" -print -quit
      return 0
    fi
    log "$p $v did not fetch; trying an older version"
  done
  log "cannot fetch the source of $p"; cat "$work/fetch-$p.log" >&2
  return 1
}

# Runs a build step quietly; shows its log when it fails.
quiet() {
  local name=$1; shift
  if ! "$@" > "$work/$name.log" 2>&1; then
    log "$name failed:"; tail -40 "$work/$name.log" >&2
    return 1
  fi
}

cmake_lib() {
  local name=$1 src=$2; shift 2
  quiet "$name-configure" emcmake cmake -S "$src" -B "$work/build-$name" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$stage" \
    -DCMAKE_PREFIX_PATH="$stage" -DCMAKE_FIND_ROOT_PATH="$stage" \
    -DBUILD_SHARED_LIBS=OFF "$@"
  quiet "$name-build" cmake --build "$work/build-$name" -j"$jobs"
  quiet "$name-install" cmake --install "$work/build-$name"
}

declare -A src
for p in "${packages[@]}"; do
  src[$p]=$(fetch "$p")
  log "fetched ${src[$p]##*/}"
done

cmake_lib sdl2 "${src[libsdl2]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
log "built SDL2"
cmake_lib freetype "${src[freetype]}" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
log "built FreeType"
# PNG through the bundled stb decoder: no libpng needed.
cmake_lib sdl2-image "${src[libsdl2-image]}" -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JPG=OFF
log "built SDL2_image"
cmake_lib sdl2-ttf "${src[libsdl2-ttf]}" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DSDL2TTF_SAMPLES=OFF
log "built SDL2_ttf"
# The game's sounds are Ogg Vorbis, decoded by SDL_mixer's bundled stb_vorbis (no libogg or
# libvorbis needed); WAV stays readable for the native build's files.
cmake_lib sdl2-mixer "${src[libsdl2-mixer]}" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB
log "built SDL2_mixer"

# SQLite: the amalgamation is generated natively, then compiled with emcc.
sq=${src[sqlite3]}
(cd "$sq" && quiet sqlite-configure ./configure --disable-tcl && quiet sqlite-amalgamation make sqlite3.c)
quiet sqlite-compile emcc -O2 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 \
  -c "$sq/sqlite3.c" -o "$work/sqlite3.o"
mkdir -p "$stage/lib" "$stage/include"
quiet sqlite-archive emar rcs "$stage/lib/libsqlite3.a" "$work/sqlite3.o"
cp "$sq/sqlite3.h" "$sq/sqlite3ext.h" "$stage/include/"
log "built SQLite"

# FriBidi: its table generators run at build time on the build machine.
fb=${src[fribidi]}
(cd "$fb" && quiet fribidi-configure emconfigure ./configure --host=i686-pc-linux-gnu \
   --prefix="$stage" --disable-shared --enable-static --disable-docs \
 && quiet fribidi-build emmake make -j"$jobs" -C lib install \
 && quiet fribidi-pc emmake make install-pkgconfigDATA)
log "built FriBidi"

{ printf '%s\n' "$key_text"; } > "$stage/VERSIONS"
touch "$stage/.complete"
log "done: $prefix"
echo "$prefix"
