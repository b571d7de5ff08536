#!/usr/bin/env bash
# Builds the release game, and nothing else, then opens its window. Extra arguments go to the
# game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake --preset release >/dev/null
if [ ! -x build/release/kickbounce ]; then
    echo "play.sh: the first run compiles the game (about half a minute);" \
        "later runs build only what changed."
fi
cmake --build --preset release --target kickbounce -j "$(nproc)"
exec ./build/release/kickbounce "$@"
