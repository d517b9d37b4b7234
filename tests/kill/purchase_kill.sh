#!/usr/bin/env bash
# A purchase survives the game being killed (kill -9) between crediting the pack and telling the
# store it is done: the store delivers it again at the next start and it is credited once.
#   purchase_kill.sh GAME WORKDIR
set -euo pipefail
game=$1
work=$2
rm -rf "$work"
mkdir -p "$work"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs the game on an interactive console; ask LINE prints the game's one-line answer.
start() {
    coproc GAME { exec "$game" --headless --data-dir "$work" --script - 2>>"$work/stderr.log"; }
    pid=$GAME_PID
}
send() { echo "$1" >&"${GAME[1]}"; }
ask() {
    send "$1"
    local answer
    IFS= read -r -t 30 answer <&"${GAME[0]}" || fail "no answer to: $1"
    echo "$answer"
}

# Run 1: buy a 5000-gold pack; the store is held back from finishing it; killed right after the
# frame that saved the credit.
start
send "pref set string Language English"
send "pref set int WorldTut1 1"
send "load 0"
send "wait 1"
send "store finish hold"
send "click OpenCoinsShop"
send "click Buy5KGold"
send "store confirm"
send "frames 3"
[[ $(ask "print pref TotalGameMoney") == "pref TotalGameMoney = 5000" ]] || fail "the pack was not credited"
[[ $(ask "store pending") == "store pending = 1" ]] || fail "the store should still hold the purchase"
kill -9 "$pid"
wait "$pid" 2>/dev/null || true

# Run 2: the store delivers the purchase again; it is completed, not credited a second time.
start
send "wait 1"
[[ $(ask "print pref TotalGameMoney") == "pref TotalGameMoney = 5000" ]] || fail "credited again after the restart"
[[ $(ask "store pending") == "store pending = 0" ]] || fail "the redelivered purchase was not completed"
# And the shop goes on working: the next purchase is credited.
send "click OpenCoinsShop"
send "click Buy5KGold"
send "store confirm"
send "frames 3"
[[ $(ask "print pref TotalGameMoney") == "pref TotalGameMoney = 10000" ]] || fail "the next purchase was not credited"
kill -9 "$pid"
wait "$pid" 2>/dev/null || true

# Run 3: nothing left over to deliver.
out=$("$game" --headless --data-dir "$work" --script - 2>/dev/null <<'SCRIPT'
wait 1
print pref TotalGameMoney
store pending
SCRIPT
)
[[ $out == $'pref TotalGameMoney = 10000\nstore pending = 0' ]] || fail "after the second restart: $out"
grep -q "was credited before; completing it again" "$work/stderr.log" || fail "the redelivery was not logged"
echo "purchase crediting survived kill -9"
