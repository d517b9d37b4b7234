#!/bin/bash
# Screenshots of every screen of the game in Arabic and English, headless, at 1920x1080, and a
# contact sheet of them all.
#   tools/screens/contact_sheet.sh [BUILD_DIR] [OUT_DIR]    (defaults: build, /tmp/screens/now)
# Writes OUT_DIR/<Ar|En>-NN-<screen>.png, OUT_DIR/small/ (960x540 copies) and
# OUT_DIR/contact.png with contact-Ar.png and contact-En.png, one language each (needs
# ImageMagick's convert and montage). Each *.fk here is one run of the game on a fresh data
# folder; @OUT@, @L@ and @LANG@ in them stand for OUT_DIR, Ar or En and Arabic or English.
# The game runs from its own source tree's tests/e2e (the one BUILD_DIR was configured from), so
# an older build is shown with its own level plays; a line an older game does not know fails
# alone and the run goes on.
set -u
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
BUILD=$(cd "${1:-$ROOT/build}" && pwd)
OUT=${2:-/tmp/screens/now}
GAME=$BUILD/falafel-kebab
[ -x "$GAME" ] || { echo "no game at $GAME (build it first)" >&2; exit 2; }
SRC=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$BUILD/CMakeCache.txt" 2>/dev/null)
[ -d "$SRC/tests/e2e" ] || SRC=$ROOT
mkdir -p "$OUT/small" "$OUT/run"
OUT=$(cd "$OUT" && pwd)

status=0
for LANGNAME in Arabic English; do
  L=${LANGNAME:0:2}
  for FK in "$HERE"/*.fk; do
    NAME=$(basename "$FK" .fk)
    SCRIPT=$OUT/run/$L-$NAME.fk
    {
      echo "pref clear"
      echo "pref set string Language $LANGNAME"
      echo "pref set int WorldTut1 1"
      # The won results follow the kitchen's own whole-level play, without its checks.
      [ "$NAME" = results_won ] && grep -v -e '^expect' -e '^pref clear' "$SRC/tests/e2e/kitchen_serve_all.fk"
      sed -e "s|@OUT@|$OUT|g" -e "s|@L@|$L|g" -e "s|@LANG@|$LANGNAME|g" "$FK"
    } > "$SCRIPT"
    DATA=$OUT/run/data-$L-$NAME
    rm -rf "$DATA"; mkdir -p "$DATA"
    ( cd "$SRC/tests/e2e" && timeout 300 "$GAME" --headless --data-dir "$DATA" --script "$SCRIPT" \
        > "$OUT/run/$L-$NAME.out" 2>&1
      rc=$?; [ $rc -eq 0 ] || echo "$L $NAME: exit $rc (see $OUT/run/$L-$NAME.out)" >&2; exit $rc ) &
  done
done
for job in $(jobs -p); do wait "$job" || status=1; done

for f in "$OUT"/[AE][rn]-*.png; do
  convert "$f" -resize 960x540 "$OUT/small/$(basename "$f")"
done
sheet() { montage -font DejaVu-Sans -background '#333' -fill white -pointsize 14 -label '%t' -geometry 480x270+4+14 -tile 6x "$@"; }
sheet "$OUT"/[AE][rn]-*.png "$OUT/contact.png"
for L in Ar En; do sheet "$OUT/$L"-*.png "$OUT/contact-$L.png"; done
echo "$(ls "$OUT"/[AE][rn]-*.png | wc -l) screens, sheets $OUT/contact.png, contact-Ar.png, contact-En.png"
exit $status
