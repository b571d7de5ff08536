#!/usr/bin/env bash
# Builds the release game and opens its window. Extra arguments go to the game. The screens
# are laid out for wide displays, so the window is 1366 x 768 unless the arguments name a size.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
size=(--window 1366x768)
for argument in "$@"; do
    if [[ "$argument" == "--window" ]]; then
        size=()
    fi
done
exec ./build/release/kickbounce "${size[@]}" "$@"
