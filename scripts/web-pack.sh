#!/usr/bin/env bash
# Packs a built assets tree for the web page: pictures with fewer colours where the eye cannot
# tell (pngquant), sounds as Ogg Vorbis (oggenc), fonts and level designs as they are; split
# into the packs the page fetches one by one (scenes/asset-packs.txt: the first screen's files
# are those no line names, in "start").
#   bash scripts/web-pack.sh ASSETS OUT      OUT/<pack>/... for each pack
# Each packed file is cached by its content (FK_WEB_CACHE, as scripts/web-libs.sh), so only
# changed pictures and sounds are packed again. The smaller copies of held/ stay out: the page
# reads the full pictures (its window takes any size).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
assets=$(cd "$1" && pwd)
out=$2
jobs=${FK_WEB_JOBS:-6}
source "$here/web-cache-root.sh"
cache=$cache_root/packed
mkdir -p "$cache"

# Quality 70-95: the eye tells no difference at the size the pictures are drawn; a picture
# that needs more colours than that allows is kept as it is.
export FK_PNGQUANT="pngquant --speed 8 --nofs --quality 70-95 --strip --skip-if-larger --force"
export FK_OGGENC="oggenc -Q -q 3"
export FK_PACK_CACHE=$cache
export FK_PACK_KEY=$(printf '%s\n' "$FK_PNGQUANT" "$(pngquant --version)" "$FK_OGGENC" \
  "$(oggenc --version)" | sha256sum | cut -c1-16)

# One file: SRC -> DST, through the cache.
pack_one() {
  local src=$1 dst=$2 key cached
  key=$(cat "$src" | sha256sum | cut -c1-32)
  cached=$FK_PACK_CACHE/$key-$FK_PACK_KEY.${dst##*.}
  if [ ! -f "$cached" ]; then
    case "$src" in
      *.png)
        # 98: not smaller; 99: would lose too much. Either way the file stays as it is.
        $FK_PNGQUANT --output "$cached.tmp" -- "$src" || cp "$src" "$cached.tmp" ;;
      *.wav) $FK_OGGENC -o "$cached.tmp" "$src" ;;
    esac
    mv "$cached.tmp" "$cached"
  fi
  cp "$cached" "$dst"
}
export -f pack_one

# The packs' path prefixes, in the file's order.
rules=()
while read -r pack prefix; do
  case "$pack" in ''|'#'*) continue ;; esac
  rules+=("$pack" "$prefix")
done < "$here/../scenes/asset-packs.txt"
pack_of() {
  local i
  for ((i = 0; i < ${#rules[@]}; i += 2)); do
    [[ $1 == "${rules[i+1]}"* ]] && { echo "${rules[i]}"; return; }
  done
  echo start
}

rm -rf "$out"
list=$(mktemp)
trap 'rm -f "$list"' EXIT
(cd "$assets" && find . -type f \( -name '*.png' -o -name '*.wav' -o -name '*.ttf' -o -name '*.json' \) \
   -not -path './CMakeFiles/*' -not -path './held/*' | sed 's|^\./||' | LC_ALL=C sort) |
while read -r rel; do
  pack=$(pack_of "$rel")
  dst=$out/$pack/$rel
  mkdir -p "$(dirname "$dst")"
  case "$rel" in
    *.png) printf '%s\0%s\0' "$assets/$rel" "$dst" >> "$list" ;;
    *.wav) printf '%s\0%s\0' "$assets/$rel" "${dst%.wav}.ogg" >> "$list" ;;
    *) cp "$assets/$rel" "$dst" ;;
  esac
done
xargs -0 -n2 -P"$jobs" bash -c 'pack_one "$0" "$1"' < "$list"
for d in "$out"/*/; do
  echo "web-pack: $(basename "$d") $(du -sb "$d" | cut -f1) bytes, $(find "$d" -type f | wc -l) files" >&2
done
