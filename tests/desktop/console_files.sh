#!/usr/bin/env bash
# The files a console script names: `screenshot` makes a new .png or replaces a PNG picture (an
# earlier screenshot), never anything else and never through a link; `design` reads a regular
# file of a data file's size, and turns away a FIFO or a device without waiting on it. Each
# refusal is an error line, the script goes on, and the run exits 2.
set -euo pipefail
game=$(realpath "$1")
src=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
echo "keep me" > victim.txt
echo "not a picture" > notes.png
mkdir folder.png folder.json
mkfifo fifo.png fifo.json
ln -s victim.txt link.png
ln -s missing.png dangling.png
ln -s new.png piclink.png
head -c 2000000 /dev/zero | tr '\0' ' ' > big.json
echo '{}' >> big.json
cp "$src/scenes/levels/grill/level01.json" grill.json

cat > files.fk <<'FK'
screenshot new.png
screenshot new.png
screenshot link.png
screenshot notes.png
screenshot folder.png
screenshot fifo.png
screenshot dangling.png
screenshot shot.txt
screenshot new.png
design /dev/zero
design fifo.json
design folder.json
design big.json
design grill.json
print scene
screenshot piclink.png
FK
# Under the sanitizers the game starts slowly; a FIFO that blocks would never end.
status=0
timeout 120 "$game" --headless --data-dir data --script files.fk > out.txt 2>err.txt || status=$?
cat out.txt
fail() { echo "FAIL: $*"; exit 1; }
[ "$status" -eq 2 ] || fail "exit code $status, not 2"
expected=$(printf 'error line %s: \n' 3 4 5 6 7 8 10 11 12 13 16)
got=$(grep -o '^error line [0-9]*: ' out.txt || true)
[ "$got" = "$expected" ] || fail "error lines: $(echo $got)"
grep -q "^scene = MashawiRestLevel1$" out.txt || fail "the grill design did not load"
[ "$(head -c 8 new.png | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "new.png is no PNG"
[ "$(cat victim.txt)" = "keep me" ] || fail "written through the link"
[ -L link.png ] && [ -L dangling.png ] && [ -L piclink.png ] && [ ! -e missing.png ] || fail "a link was replaced or followed"
[ "$(cat notes.png)" = "not a picture" ] || fail "notes.png was replaced"
[ -p fifo.png ] && [ -d folder.png ] && [ ! -e shot.txt ] || fail "a refused target changed"
[ -z "$(ls -A | grep -v -e '^data$' -e '\.\(png\|json\|txt\|fk\)$')" ] || fail "left behind: $(ls -A)"
echo "console files: ok"
