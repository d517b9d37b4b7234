#!/usr/bin/env bash
# Builds the game and plays it in a window. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja
cmake --build build -j"$(nproc)" --target falafel-kebab
exec build/falafel-kebab "$@"
