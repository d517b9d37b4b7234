#!/usr/bin/env bash
# The window opens where and as big as the player left it, and the screen saver is held off
# only while a level runs. Needs a virtual display (xvfb-run).
set -euo pipefail
game=$1
xvfb=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
cat > "$data/first.fk" <<'SCRIPT'
pref set string Language English
resize 1000 560
frames 3
load HummusRestLevel1
frames 3
load 0
frames 3
SCRIPT
echo "frames 3" > "$data/second.fk"
"$xvfb" -a -s "-screen 0 1280x720x24" "$game" --data-dir "$data" --script "$data/first.fk"
grep -q "window: screen saver held off" "$data/game.log"
grep -q "window: screen saver allowed" "$data/game.log"
"$xvfb" -a -s "-screen 0 1280x720x24" "$game" --data-dir "$data" --script "$data/second.fk"
grep -q "window: opening at the remembered 1000x560" "$data/game.log"
echo "window memory: ok"
