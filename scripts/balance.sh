#!/usr/bin/env bash
# Retunes the level designs of both restaurants with the level bot and rewrites docs/balance.md:
# the generators make the customers and a first fit, three_players.py fits the goals and clocks
# to the skilled, casual and slow players (and the slow one with Relaxed on), the report plays
# the whole campaign of all four.
# Run it after changing a rule, a price or a design generator (tools/levels/). The hummus levels
# come first: the grill's run starts from the save the hummus levels left.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DFK_TESTS=ON -DFK_BENCH=ON >/dev/null
cmake --build build --target fk_bot fk_levels
python3 tools/levels/hummus_levels.py --build build
python3 tools/levels/grill_levels.py --build build
python3 tools/levels/three_players.py hummus --build build
python3 tools/levels/three_players.py grill --build build
cmake --build build --target fk_levels
build/tools/fk_bot report docs/balance.md
echo "docs/balance.md written"
