#!/usr/bin/env bash
# A crash writes a local report (version, scene, last log lines) beside game.log, and the next
# start says so in the log.
set -euo pipefail
game=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# An interactive console that waits for input: the process stays in the world map until it is
# killed with a crash signal.
mkfifo "$data/in"
"$game" --headless --data-dir "$data" --script - < "$data/in" > "$data/answers.txt" 2>&1 &
pid=$!
exec 3> "$data/in"
echo "load 1" >&3
echo "print scene" >&3
for _ in $(seq 200); do grep -q "scene = HummusMenu" "$data/answers.txt" && break; sleep 0.05; done
kill -SEGV "$pid"
wait "$pid" || true
exec 3>&-
report="$data/crash-report.txt"
[ -f "$report" ] || { echo "no crash report"; ls -la "$data"; exit 1; }
cat "$report"
grep -q "^version: " "$report"
grep -q "SIGSEGV" "$report"
grep -q "^scene: HummusMenu" "$report"
# The next start mentions it once and keeps it aside.
echo "log" | "$game" --headless --data-dir "$data" --script - > "$data/out.txt" 2>&1 || true
grep -q "crash: the previous run ended in a crash" "$data/game.log"
[ -f "$data/crash-report.previous.txt" ] && [ ! -f "$report" ]
echo "crash report: ok"
