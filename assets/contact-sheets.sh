#!/bin/sh
# Renders one contact sheet per sprite folder of a built assets tree, to look at the art:
#   assets/contact-sheets.sh build/assets /tmp/sheets
set -e
src=${1:-build/assets}
out=${2:-/tmp/fk-sheets}
mkdir -p "$out"
montage -background '#7aa391' -geometry 200x200+4+4 -tile 12x "$src"/*.png "$out/Looks.png"
for dir in "$src"/*/; do
    name=$(basename "$dir")
    ls "$dir"*.png >/dev/null 2>&1 || continue
    montage -background '#7aa391' -geometry 240x240+4+4 -tile 10x "$dir"*.png "$out/$name.png"
done
echo "contact sheets in $out"
